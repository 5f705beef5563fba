/*
 * These tests follow named lists, the printer/paper configurations and the label sheets, through
 * creating, saving and reopening a database. Each test fills or alters a list in one document,
 * saves it to the fixture's folder, and reads it back in a second document, so that nothing can
 * pass from one to the other except through the file. They check that the standard entries are
 * supplied when absent, that the user's own entries and changes survive, and that supplying the
 * standard ones does not mark a new database as changed.
 */
#include "persist/GlobalMemory.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/LabelSheetType.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/namedlists/PrinterPaperConfigKind.h"
#include "tests/store/document/DatabaseFolderFixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class DatabasePrinterPaperConfigs : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        // The installer returns the maker that was in place, and TearDown puts it back so that
        // later tests do not get these collections.
        m_previousMaker = InstallNamedListCollections();
    }
    void TearDown() override
    {
        CDocumentCollection::SetMaker(m_previousMaker);
        DatabaseFolderFixture::TearDown();
    }

    // The static_cast holds only while the maker installed in SetUp is the one that built the
    // document's collections. The list is returned by reference, so edits go straight into the
    // document, and the reference must not outlive it.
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
    // Filling in the standard configurations is not an edit by the user.
    EXPECT_FALSE(database.IsModified());
}

TEST_F(DatabasePrinterPaperConfigs, ADatabaseSavedWithoutThemGetsThemWhenOpened)
{
    CDatabaseDocument saved;
    ASSERT_TRUE(saved.OnNewDocument());
    // The file is left with "Mine" alone. Opening it adds the four standard ones beside it, which
    // gives the five counted below.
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
    // This sheet is changed but still readable, while the next one gets a text that is not a
    // proper sheet. On opening, the first must be kept and the second replaced.
    sheet.m_nRows = 6;
    const CString changed = sheet.ToText();
    sheets.SetItem("Avery L7160", changed, CLabelSheetType::kSheetPicture);
    sheets.SetItem("Avery L7161", "a1,1,x", CLabelSheetType::kSheetPicture);
    ASSERT_TRUE(saved.OnSaveDocument(m_folder.Path("herd.cav")));

    CDatabaseDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(m_folder.Path("herd.cav")));
    CNamedItemType& read = Configs(loaded, CDocumentCollection::kLabelSheetTypes);
    // The damaged sheet is replaced under its own name, so the count stays at 41.
    EXPECT_EQ(read.GetCount(), 41);
    // A stock name alone is no reason to restore the stock text; the changed one wins.
    EXPECT_EQ(read.m_items["Avery L7160"], changed) << "byte for byte";
    EXPECT_EQ(read.GetPicture("Avery L7160"), CLabelSheetType::kSheetPicture);
    ASSERT_TRUE(sheet.Lookup(read.m_items, "Avery L7161")) << "a damaged stock sheet comes back";
    EXPECT_EQ(sheet.m_nRows, 6);
}

// The user's own configuration, added through the Configure list, survives saving, closing and
// opening the database: name, property text (printer names and the driver's settings block) and
// picture, which the list keeps in two maps that must agree when read back.
TEST_F(DatabasePrinterPaperConfigs, AConfigurationAddedThroughTheConfigureListComesBackWhenReopened)
{
    // The second byte is zero, so code that took the block for a C string would keep only one of
    // the five bytes.
    const BYTE settings[] = {0x9C, 0x00, 0x01, 0x04, 0xFF};
    // GHND gives a movable, zeroed block, which has to be locked to get an address for the copy
    // and unlocked afterwards.
    const HGLOBAL block = GlobalAlloc(GHND, sizeof settings);
    std::memcpy(GlobalLock(block), settings, sizeof settings);
    GlobalUnlock(block);
    CPrinterPaperConfig office;
    office.Reset();
    office.SetPrinter("CUPS", "Office", "CUPS:", block);
    office.m_bLandscape = TRUE;
    office.SetLabelSheetName("Avery L7160");
    const CString text = office.ToText();

    CDatabaseDocument saved;
    ASSERT_TRUE(saved.OnNewDocument());
    // What the Configure dialog does on OK after New: the working maps go back into the list, which
    // marks its document changed.
    const auto previous =
        SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument& document, CString& selected) {
            // The text and the picture go in together under one name, as the list has to give both
            // back after loading.
            list.SetItem("Office", text, office.m_nPictureKind);
            list.SetModified(DocumentContext(&document));
            selected = "Office";
            return TRUE;
        });
    CString selected;
    const BOOL configured = saved.ConfigurePrinterPaperConfigs(selected);
    // The configurer refers to locals of this test, so it is removed as soon as it has run, and
    // before the ASSERT, which would leave the function early on a failure.
    SetNamedListConfigurer(previous);
    ASSERT_TRUE(configured);
    EXPECT_TRUE(saved.IsModified()) << "closing would not offer to save it";
    ASSERT_TRUE(saved.OnSaveDocument(m_folder.Path("herd.cav")));
    // The first document is closed before the file is opened again.
    saved.OnCloseDocument();

    CDatabaseDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(m_folder.Path("herd.cav")));
    CNamedItemType& configs = Configs(loaded);
    EXPECT_EQ(configs.GetCount(), 5) << "the four standard ones and the user's";
    CString kept;
    ASSERT_TRUE(configs.m_items.Lookup("Office", kept));
    EXPECT_EQ(kept, text) << "byte for byte, the settings block with it";
    EXPECT_EQ(configs.GetPicture("Office"), CPrinterPaperConfig::kConfigPicture);
    CPrinterPaperConfig read;
    ASSERT_TRUE(read.Lookup(configs.m_items, "Office"));
    // Beyond the equal texts, the parsed fields are compared, so the stored form is also shown to
    // be readable.
    EXPECT_STREQ("Office", read.m_strPrinter);
    EXPECT_TRUE(read.m_bLandscape);
    EXPECT_STREQ("Avery L7160", read.m_strLabelSheet);
}

} // namespace
