/*
 * Checks how preferences travel between the stored profile, the global variables and the
 * preference pages, with ExchangePreferences doing the work in each direction. With a null page, 1
 * loads the globals from the store and 0 saves them; with a page, 1 copies the globals into its
 * fields and 0 copies the fields back and reports whether something changed. A test therefore
 * prepares regional or stored values first, then loads, then looks at the globals. Those globals
 * outlive a test, so the fixture resets the regional and settings state around it, and a hook
 * collects the notices shown.
 */
#include "ui/prefs/Preferences.h"

#include "persist/PreferenceValues.h"
#include "persist/SettingsGroups.h"
#include "persist/UserPrompts.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Object.h"
#include "platform/base/WinIni.h"
#include "store/document/LookupDatabaseFiles.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"
#include "text/RegionalSettings.h"
#include "text/ShellValues.h"
#include "ui/prefs/PreferenceFields.h"
#include "values/NamedColours.h"

#include <gtest/gtest.h>
#include <filesystem>

#include <string>
#include <vector>

namespace {

// Kept outside the fixture because RecordNotice is a free function with no fixture to write to.
std::vector<std::string> g_notices;

void RecordNotice(LPCTSTR text)
{
    g_notices.push_back(text);
}

// Every test starts from an empty registry on a machine without regional settings.
class Preferences : public ::testing::Test
{
protected:
    // Loads nothing itself: defaults are worked out at load, so a test must set its regional or
    // stored values before it calls ExchangePreferences(nullptr, 1).
    void SetUp() override
    {
        ResetWinIniForTests();
        SetWinIniLocaleForTests("C");
        ResetRegionalSettingsForTests();
        ResetSettingsGroupsForTests();
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        g_notices.clear();
        SetShowInfoHook(RecordNotice);
    }
    void TearDown() override
    {
        // The hook goes first, so nothing done in the rest of the teardown lands in g_notices.
        SetShowInfoHook(nullptr);
        ResetWinIniForTests();
        ResetRegionalSettingsForTests();
        ResetSettingsGroupsForTests();
        ExchangePreferences(nullptr, 1);
    }
    static void Intl(LPCTSTR key, LPCTSTR value) { SetWinIniValueForTests("intl", key, value); }
    static void Store(LPCTSTR key, LPCTSTR text)
    {
        AfxGetAppProfile().WriteProfileString("Preferences", key, text);
    }
    static void StoreInt(LPCTSTR key, int value)
    {
        AfxGetAppProfile().WriteProfileInt("Preferences", key, value);
    }
    // The "?" tells a value that was never stored from one stored as empty text.
    static std::string Stored(LPCTSTR key)
    {
        return AfxGetAppProfile().GetProfileString("Preferences", key, "?").ToUtf8();
    }

    CTempSettingsFolder m_settings;
};

TEST_F(Preferences, BritishRegionalSettingsGiveBritishDefaults)
{
    Intl("sLanguage", "ENG");
    Intl("iCountry", "44");
    // Date order 1 is day, month, year. Currency position 0 puts the symbol directly before the
    // amount and negative style 1 puts the minus before the symbol, hence SX.Y and -SX.Y below.
    Intl("iDate", "1");
    Intl("iCurrency", "0");
    Intl("iNegCurr", "1");
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(AmericanEnglish, 0);
    EXPECT_EQ(TaxIsVAT, 1);
    EXPECT_EQ(DataEntryDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(ExportDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(OutputDateFormat, "(dd(/mm/yyyy");
    for (const CString* format :
         {&PositiveDataEntryCurrencyFormat, &PositiveListCurrencyFormat, &PositiveOutputCurrencyFormat,
          &PositiveExportCurrencyFormat, &PositiveImportTextCurrencyFormat})
        EXPECT_EQ(*format, "SX.Y");
    for (const CString* format :
         {&NegativeDataEntryCurrencyFormat, &NegativeListCurrencyFormat, &NegativeOutputCurrencyFormat,
          &NegativeExportCurrencyFormat, &NegativeImportTextCurrencyFormat})
        EXPECT_EQ(*format, "-SX.Y");
}

// The pictures and the logo belong to the user's data folder, not to the program's, and the folder is
// there to be chosen from (Preferences takes only an existing one); a folder the user chose is not made.
TEST_F(Preferences, ThePictureFolderAndLogoDefaultToTheUsersDataFolderWhichIsMade)
{
    CScratchFolder data;
    SetLookupDataFolderForTests(data.Path());
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(DefaultPictureFolder, data.Path() + "/Pictures");
    EXPECT_EQ(DefaultLogoPath, data.Path() + "/Pictures/DemoLogo.pvg");
    EXPECT_TRUE(std::filesystem::is_directory(DefaultPictureFolder.ToUtf8()));

    Store("DefaultPictureFolder", data.Path() + "/Chosen");
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(DefaultPictureFolder, data.Path() + "/Chosen");
    EXPECT_FALSE(std::filesystem::exists(DefaultPictureFolder.ToUtf8()));
    SetLookupDataFolderForTests(nullptr);
}

TEST_F(Preferences, WithoutRegionalSettingsTheSymbolsAreBritish)
{
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(TaxIsVAT, 1);
    EXPECT_EQ(DataEntryDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(CurrencySymbol, "\xA3");
    EXPECT_EQ(CurrencyFractionalSymbol, ".");
    EXPECT_EQ(CurrencyGroupSymbol, ",");
    EXPECT_EQ(CurrencyGroupDigitsCount, 3);
    EXPECT_EQ(InbreedingGens, 10);
    EXPECT_EQ(NextAutoName, "A0001");
    // A COLORREF holds blue, green and red from the higher byte down, so this is red 255, green
    // 104, blue 32.
    EXPECT_EQ(TaggedEntColour, COLORREF(0x002068FF));
    EXPECT_EQ(EntBg, kStandardColour);
    EXPECT_EQ(LastBreedSel, kNoLastSelection);
    EXPECT_FALSE(BackupDeviceDir.IsEmpty());
    EXPECT_EQ(WinTrevannePath, "");
}

TEST_F(Preferences, AmericanSettingsWithoutDateOrderGiveMonthFirst)
{
    Intl("sLanguage", "ENU");
    Intl("iCountry", "1");
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(AmericanEnglish, 1);
    EXPECT_EQ(TaxIsVAT, 0);
    EXPECT_EQ(DataEntryDateFormat, "mm/dd/yyyy");
}

TEST_F(Preferences, MeasurementUnitsOutOfRangeLoadAsStoredAndAreClampedWhenShownAndSaved)
{
    StoreInt("MeasurementUnits", 7);
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(MeasurementUnits, 7);

    // The page is nothing but a CObject with one group of preference fields; that group decides
    // which rows the exchange fills.
    struct CPage : CObject, CUserInterfacePreferenceFields
    {
    } page;
    ExchangePreferences(&page, 1);
    EXPECT_EQ(page.m_nMeasurementUnits, 3);

    // The page is not copied back, so the stored 3 comes from the exchange itself and not from the
    // page's fields.
    ExchangePreferences(nullptr, 0);
    EXPECT_EQ(AfxGetAppProfile().GetProfileInt("Preferences", "MeasurementUnits", -1), 3);
}

TEST_F(Preferences, ColoursLoadFromDecimalTextOrFallBackToTheDefault)
{
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "12
    // 34" gives 12. Text without a leading number, empty text included, gives the standard colour.
    const struct
    {
        LPCTSTR stored;
        COLORREF loaded;
    } cases[] = {{"4278190080", kStandardColour},
                 {"12 34", 12},
                 {"  5", 5},
                 {"x1", kStandardColour},
                 {"", kStandardColour}};
    for (const auto& c : cases) {
        Store("EntBg", c.stored);
        ExchangePreferences(nullptr, 1);
        EXPECT_EQ(EntBg, c.loaded) << c.stored;
    }
    // The standard colour is 4278190080, above the largest signed 32-bit number, 2147483647, and
    // has to come out as positive decimal text.
    EntBg = kStandardColour;
    ExchangePreferences(nullptr, 0);
    EXPECT_EQ(Stored("EntBg"), "4278190080");
}

TEST_F(Preferences, FormatsOutsideTheirListsFallBackToTheDefault)
{
    Store("OutputDateFormat", "dd/mm/yyyy"); // an entry format
    Store("DataEntryDateFormat", "yyyy/mm/dd");
    Store("PositiveListCurrencyFormat", "sx.y"); // the case counts
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(OutputDateFormat, "(dd(/mm/yyyy");
    EXPECT_EQ(DataEntryDateFormat, "yyyy/mm/dd");
    EXPECT_EQ(PositiveListCurrencyFormat, "SX.Y");
}

TEST_F(Preferences, UndecodableCustomColoursResetToWhite)
{
    // One slot is made non-white first; otherwise a load that left the array alone could pass as a
    // reset.
    GetCustomColours()[3] = 0x123456;
    Store("Colours", "not colours");
    ExchangePreferences(nullptr, 1);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(GetCustomColours()[i], COLORREF(0xFFFFFF));
}

TEST_F(Preferences, SavedPreferencesLoadBackUnchanged)
{
    ExchangePreferences(nullptr, 1);
    NextAutoName = "Z0100";
    InbreedingGens = 22;
    EntBgSelected = 0x00123456;
    GetCustomColours()[0] = 0x00ABCDEF;
    LastTitleSel = 17;
    ExchangePreferences(nullptr, 0);
    // The globals are overwritten with other values after the save, so what the last load shows
    // can only have come from the store.
    NextAutoName = "";
    InbreedingGens = 0;
    EntBgSelected = 0;
    ResetCustomColours();
    LastTitleSel = 0;
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(NextAutoName, "Z0100");
    EXPECT_EQ(InbreedingGens, 22);
    EXPECT_EQ(EntBgSelected, COLORREF(0x00123456));
    EXPECT_EQ(GetCustomColours()[0], COLORREF(0x00ABCDEF));
    EXPECT_EQ(LastTitleSel, 17);
}

// Declared at namespace scope because two tests use it.
struct CMiscFieldsPage : CObject, CMiscPreferenceFields
{
};

TEST_F(Preferences, APageGetsOnlyItsOwnRowsAndAnUnchangedCopyBackChangesNothing)
{
    ExchangePreferences(nullptr, 1);
    CMiscFieldsPage misc;
    ExchangePreferences(&misc, 1);
    EXPECT_EQ(misc.m_strNextAutoName, "A0001");
    EXPECT_EQ(misc.m_nDefaultDaysGestation, 68);
    EXPECT_EQ(ExchangePreferences(&misc, 0), 0);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_TRUE(g_notices.empty());

    // A page without a group of preference fields matches no rows, so copying it back reports no
    // change.
    struct COther : CObject
    {
    } other;
    EXPECT_EQ(ExchangePreferences(&other, 0), 0);
}

TEST_F(Preferences, ChangedRestartSettingsShowTheirNoticesInOrder)
{
    ExchangePreferences(nullptr, 1);
    CMiscFieldsPage misc;
    ExchangePreferences(&misc, 1);
    // Three fields change but just two notices follow: the backup count takes effect without one.
    // The result is 1 and not 3, so it is a flag and no count.
    misc.m_nTaxIsVAT = 0;
    misc.m_nMaxCacheSize = 100;
    misc.m_nBackupCount = 5;
    EXPECT_EQ(ExchangePreferences(&misc, 0), 1);
    EXPECT_TRUE(SettingsChanged);
    EXPECT_EQ(BackupCount, 5);
    // An assertion rather than an expectation, since the next lines index into the vector.
    ASSERT_EQ(g_notices.size(), 2u);
    EXPECT_NE(g_notices[0].find("VAT setting"), std::string::npos);
    EXPECT_NE(g_notices[1].find("cache size setting"), std::string::npos);

    g_notices.clear();
    struct CPage : CObject, CUserInterfacePreferenceFields
    {
    } ui;
    ExchangePreferences(&ui, 1);
    ui.m_nAmericanEnglish = 1;
    ExchangePreferences(&ui, 0);
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_NE(g_notices[0].find("American English setting"), std::string::npos);
    EXPECT_EQ(g_notices[0].find('~'), std::string::npos);
}

TEST_F(Preferences, ShortAdditionalTitlesChoiceIsSavedAtExit)
{
    // SetUp emptied the settings groups, so this has to run before ConfirmSaveSettings has
    // preferences to write.
    InitPreferences();
    // Cleared here so that the TRUE checked below can only come from the setter.
    SettingsChanged = FALSE;
    SetAnimalDetailsUseShortAdditionalTitles(FALSE);
    EXPECT_TRUE(SettingsChanged);
    // The default of -1 in the check below tells a stored 0 from a value that was not written.
    EXPECT_TRUE(ConfirmSaveSettings(FALSE));
    EXPECT_EQ(AfxGetAppProfile().GetProfileInt("Preferences", "AnimalDetailsUseShortAdditionalTitles", -1),
              0);
}

} // namespace
