#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/LabelSheetType.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tests/store/document/DatabaseFolderFixture.h"

#include <gtest/gtest.h>

namespace {

class DatabasePrinterPaperConfigs : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        m_previousMaker = InstallNamedListCollections();
    }
    void TearDown() override
    {
        CDocumentCollection::SetMaker(m_previousMaker);
        DatabaseFolderFixture::TearDown();
    }

    static CNamedItemType&
    Configs(CRegistersDocument& database,
            CDocumentCollection::EOwnCollection kind = CDocumentCollection::kPrinterPaperConfigs)
    {
        return static_cast<CNamedListCollection*>(database.GetOwnItemType(kind))->GetList();
    }

    CDocumentCollection::Maker m_previousMaker;
};

TEST_F(DatabasePrinterPaperConfigs, ANewDatabaseHoldsTheFourStandardConfigurations)
{
    CDatabaseDocument database;
    ASSERT_TRUE(database.OnNewDocument());
    CNamedItemType& configs = Configs(database);
    EXPECT_NE(dynamic_cast<CPrinterPaperConfigKind*>(&configs), nullptr);
    EXPECT_EQ(configs.GetCount(), 4);
    for (LPCTSTR name : {"Default-Portrait", "Default-Landscape", "Default-Labels", "Default-Envelope"})
        EXPECT_NE(configs.m_items.PLookup(name), nullptr) << name;
    EXPECT_FALSE(database.IsModified());
}

TEST_F(DatabasePrinterPaperConfigs, ADatabaseSavedWithoutThemGetsThemWhenOpened)
{
    CDatabaseDocument saved;
    ASSERT_TRUE(saved.OnNewDocument());
    Configs(saved).RemoveAll();
    Configs(saved).SetItem("Mine", "a1,1,a", 53);
    ASSERT_TRUE(saved.OnSaveDocument(m_folder.Path("herd.cav")));

    CDatabaseDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(m_folder.Path("herd.cav")));
    CNamedItemType& configs = Configs(loaded);
    EXPECT_EQ(configs.GetCount(), 5);
    EXPECT_NE(configs.m_items.PLookup("Default-Labels"), nullptr);
    EXPECT_NE(configs.m_items.PLookup("Mine"), nullptr);
}

// The label configuration prints on a sheet every database holds.
TEST_F(DatabasePrinterPaperConfigs, LabelSheetsComeWithANewDatabaseAndKeepTheirStoredTextsWhenSaved)
{
    CDatabaseDocument saved;
    ASSERT_TRUE(saved.OnNewDocument());
    CNamedItemType& sheets = Configs(saved, CDocumentCollection::kLabelSheetTypes);
    EXPECT_EQ(sheets.GetCount(), 41);
    EXPECT_FALSE(saved.IsModified());
    CLabelSheetType sheet;
    ASSERT_TRUE(sheet.Lookup(sheets.m_items, "Avery L7160"));
    sheet.m_nRows = 6;
    const CString changed = sheet.ToText();
    sheets.SetItem("Avery L7160", changed, CLabelSheetType::kSheetPicture);
    sheets.SetItem("Avery L7161", "a1,1,x", CLabelSheetType::kSheetPicture);
    ASSERT_TRUE(saved.OnSaveDocument(m_folder.Path("herd.cav")));

    CDatabaseDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(m_folder.Path("herd.cav")));
    CNamedItemType& read = Configs(loaded, CDocumentCollection::kLabelSheetTypes);
    EXPECT_EQ(read.GetCount(), 41);
    EXPECT_EQ(read.m_items["Avery L7160"], changed) << "byte for byte";
    EXPECT_EQ(read.GetPicture("Avery L7160"), CLabelSheetType::kSheetPicture);
    ASSERT_TRUE(sheet.Lookup(read.m_items, "Avery L7161")) << "a damaged stock sheet comes back";
    EXPECT_EQ(sheet.m_nRows, 6);
}

} // namespace
