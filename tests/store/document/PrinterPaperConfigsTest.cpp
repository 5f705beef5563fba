#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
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

    static CNamedItemType& Configs(CRegistersDocument& database)
    {
        return static_cast<CNamedListCollection*>(
                   database.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs))
            ->GetList();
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

} // namespace
