/*
 * Drives the real Preferences sheet as a user would and checks what its OK and Cancel leave
 * behind. A test sets the preference globals, then Run opens the modal sheet and hands it to a
 * callback, which changes controls or page fields and has to end the sheet; afterwards the test
 * looks at the globals, the recorded messages and the settings file. Dialogs opened from a page
 * need a callback of their own, registered before the click that opens them. The globals, the term
 * table and the drawing hooks are shared by the whole program, so the fixture or the test itself
 * puts them back.
 */
#include "ui/prefs/PrefsSheet.h"

#include "forms/render/gui/CentredMarkup.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/WindowPicture.h"
#include "persist/SettingsGroups.h"
#include "platform/base/AppProfile.h"
#include "platform/base/WinIni.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Static.h"
#include "platform/gui/SysColors.h"
#include "resources/asks.h"
#include "resources/preferences.h"
#include "tests/support/ScratchFolder.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "text/RegionalSettings.h"
#include "text/ShellValues.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/EditTextDlg.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/prefs/LogoPreview.h"
#include "ui/prefs/LogoTextPreview.h"
#include "ui/prefs/Preferences.h"
#include "ui/prefs/RarelyChangedOptionsDlg.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "persist/CommaText.h"
#include "values/CurrencyAmount.h"
#include "values/CurrencyFormats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the Preferences sheet over freshly loaded preferences; `act` works on the open sheet and ends it.
class PrefsSheet : public ::testing::Test
{
protected:
    // The order matters: regional settings and groups are reset before the load that works out the
    // defaults, and the profile is named before that load reads from it.
    void SetUp() override
    {
        ResetWinIniForTests();
        SetWinIniLocaleForTests("C");
        ResetRegionalSettingsForTests();
        ResetSettingsGroupsForTests();
        // The groups have just been emptied, so the exchange is registered by hand;
        // ConfirmSaveSettings in the tests needs it to write the preferences.
        RegisterSettingsGroup(ExchangePreferences);
        InstallDialogControls();
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
        // Copied before InstDir is added below, so that restoring the copy in TearDown also
        // removes that term.
        m_savedTerms = GetTermTable();
        // The program makes the shared button images and reads the system colours at start-up.
        CreateButtonImages();
        RefreshSystemColours();
        AddTerm("InstDir", m_programFolder.Path(), 0);
        ExchangePreferences(nullptr, 1);
        // Cleared after the load, so that a TRUE seen later comes from what the test did.
        SettingsChanged = FALSE;
    }
    void TearDown() override
    {
        GetTermTable() = m_savedTerms;
        ResetWinIniForTests();
        ResetRegionalSettingsForTests();
        // What OK saved goes, so that the next test starts from the defaults.
        std::filesystem::remove(m_settings.FilePath());
        // The file is deleted before the folder is set again and the preferences are reloaded, so
        // that the reload finds no saved values. The regional settings were reset earlier because
        // the defaults depend on them.
        SetSettingsFolderForTests(m_settings.Folder());
        ExchangePreferences(nullptr, 1);
        ResetSettingsGroupsForTests();
    }

    // Opens the sheet modally and returns the id of the button that ended it. DoModal does not
    // return until the sheet is closed, so `act` must click OK or Cancel on each path. Globals
    // that the pages are to show have to be set before the call.
    INT_PTR Run(const std::function<void(CPrefsSheet&)>& act)
    {
        CPrefsSheet sheet;
        // Registered before DoModal, which blocks. The result of the cast is used at once, so the
        // first dialog to appear must be the sheet itself.
        WhenDialogShows([&](CDialog* dialog) { act(*dynamic_cast<CPrefsSheet*>(dialog)); });
        return sheet.DoModal();
    }
    // Shows the page, sets the control's text and presses OK; answers whether the sheet closed.
    static bool OkWithText(CPrefsSheet& sheet, CPropertyPage& page, int id, LPCTSTR text)
    {
        // The page is activated first, because its controls must exist before text can be put into
        // one.
        sheet.SetActivePage(&page);
        page.SetDlgItemText(id, text);
        ClickButton(&sheet, IDOK);
        // A refused OK leaves the sheet visible. It is then cancelled, so that DoModal returns and
        // the test can go on to judge the refusal.
        const bool closed = !sheet.IsWindowVisible();
        if (!closed) ClickButton(&sheet, IDCANCEL);
        return closed;
    }
    // The hint that the page's hint control holds for the control.
    static CString HintOf(CMyPropertyPage& page, int id)
    {
        // When the page has no hint control, the text returned instead makes a failed comparison
        // explain itself.
        auto* hints = dynamic_cast<CHintCtrl*>(page.GetHints());
        return hints ? hints->GetHintForItem(&page, id) : CString("(no hint control)");
    }
    // Whether OK saved the changed preferences at once, leaving nothing for the exit.
    bool SavedAtOnce() const { return !SettingsChanged && !m_settings.FileText().empty(); }
    // Joins the recorded messages with a "|" after each one, so that a comparison with "" proves
    // there were none and a failure prints what was said.
    static CString Texts(const CMessageRecorder& recorder)
    {
        CString all;
        for (const std::string& text : recorder.Texts())
            all += CString::FromUtf8(text) + "|";
        return all;
    }

    CTempSettingsFolder m_settings;
    CScratchFolder m_programFolder;
    // The term table as it was before the test, written back in TearDown.
    CNamedStringMap m_savedTerms;
};

TEST_F(PrefsSheet, OpensOnTheLogoPageWithTheSevenPagesInOrder)
{
    CMessageRecorder recorder;
    std::vector<UINT> ids;
    // Starts at an impossible index, so the check for page 0 fails if the callback did not run.
    int active = -1;
    EXPECT_EQ(Run([&](CPrefsSheet& sheet) {
                  for (int i = 0; i < sheet.GetPageCount(); ++i)
                      ids.push_back(dynamic_cast<CMyPropertyPage*>(sheet.GetPage(i))->GetTemplateId());
                  active = sheet.GetActiveIndex();
                  SaveShot(&sheet, "preferences_sheet");
                  ClickButton(&sheet, IDOK);
              }),
              IDOK);
    EXPECT_EQ(ids,
              (std::vector<UINT>{IDD_PREFS_LOGO, IDD_PREFS_DATE, IDD_PREFS_CURRENCY, IDD_PREFS_USER_INTERFACE,
                                 IDD_PREFS_MISC, IDD_PREFS_INBREEDING, IDD_PREFS_PDF}));
    EXPECT_EQ(active, 0);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_TRUE(recorder.Texts().empty());
}

TEST_F(PrefsSheet, OkAfterVisitingEveryPageChangesNothing)
{
    CMessageRecorder recorder;
    const CString nextName = NextAutoName;
    EXPECT_EQ(Run([&](CPrefsSheet& sheet) {
                  // Showing a page fills its controls, and leaving it reads them back. A value
                  // that does not survive this round trip would count as a change on OK.
                  for (int i = 0; i < sheet.GetPageCount(); ++i)
                      sheet.SetActivePage(i);
                  ClickButton(&sheet, IDOK);
                  // If a page refuses its own unchanged values, the sheet is cancelled; the result
                  // is then IDCANCEL and the test fails instead of waiting for ever.
                  if (sheet.IsWindowVisible()) ClickButton(&sheet, IDCANCEL);
              }),
              IDOK);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(NextAutoName, nextName);
    EXPECT_EQ(Texts(recorder), "");
}

TEST_F(PrefsSheet, RestartNoticesFollowTheirSettingsInOrder)
{
    CMessageRecorder recorder;
    Run([&](CPrefsSheet& sheet) {
        // The fields are set directly and their pages are not shown, so no control overwrites them
        // before OK. American English is changed last but its notice comes first: the order
        // follows the settings, not the changes.
        sheet.m_misc.m_nTaxIsVAT = !TaxIsVAT;
        sheet.m_misc.m_nMaxCacheSize = 7;
        sheet.m_userInterface.m_nAmericanEnglish = !AmericanEnglish;
        ClickButton(&sheet, IDOK);
    });
    // An assertion, because the next lines index into the texts.
    ASSERT_EQ(recorder.Texts().size(), 3u);
    EXPECT_NE(recorder.Texts()[0].find("American English setting"), std::string::npos);
    EXPECT_NE(recorder.Texts()[1].find("VAT setting"), std::string::npos);
    EXPECT_NE(recorder.Texts()[2].find("cache size setting"), std::string::npos);
    EXPECT_TRUE(SavedAtOnce());
    EXPECT_EQ(MaxCacheSize, 7);
}

TEST_F(PrefsSheet, OkWritesThePreferencesToTheSettingsFileAtOnce)
{
    // The new value must differ from the loaded one, or OK would have nothing to save.
    ASSERT_NE(InbreedingGens, 12);
    Run([&](CPrefsSheet& sheet) { OkWithText(sheet, sheet.m_inbreeding, IDC_PREF_INBREEDING_GENS, "12"); });
    // Nothing waits for the program's exit: a program killed now keeps the new value.
    EXPECT_FALSE(SettingsChanged);
    const std::string onDisk = m_settings.FileText();
    // 12 is c in hexadecimal, written with eight digits. The line breaks on both sides make sure
    // that a whole line matches.
    EXPECT_NE(onDisk.find("\n\"InbreedingGens\"=dword:0000000c\n"), std::string::npos) << onDisk;
    // The very bytes the save at exit would write.
    SettingsChanged = TRUE;
    // OK left SettingsChanged FALSE, so it was set by hand above to give this call something to
    // save.
    ConfirmSaveSettings(FALSE);
    EXPECT_EQ(m_settings.FileText(), onDisk);
    // Overwritten in memory, so that the 12 checked after the load can only come from the saved
    // settings.
    InbreedingGens = 10;
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(InbreedingGens, 12);
}

TEST_F(PrefsSheet, CancelDiscardsRarelyChangedOptionsTakenWithOk)
{
    CMessageRecorder recorder;
    const BOOL vat = TaxIsVAT;
    EXPECT_EQ(Run([&](CPrefsSheet& sheet) {
                  sheet.SetActivePage(&sheet.m_misc);
                  // Must be registered before the button is clicked: the click opens a modal
                  // dialog and does not return until that dialog has closed.
                  WhenDialogShows([](CDialog* options) {
                      // Toggles the box rather than setting it, so that the value changes whatever
                      // it was before.
                      options->CheckDlgButton(IDC_PREF_TAX_IS_VAT,
                                              !options->IsDlgButtonChecked(IDC_PREF_TAX_IS_VAT));
                      options->SetDlgItemText(IDC_PREF_MISSING_AS, "Unknown");
                      SaveShot(options, "rarely_changed_options");
                      ClickButton(options, IDOK);
                  });
                  ClickButton(&sheet.m_misc, IDC_PREF_RARELY_CHANGED);
                  // The inner OK has reached the page's field but not the global. The sheet's
                  // Cancel then drops the field, which is why TaxIsVAT is unchanged below.
                  EXPECT_EQ(sheet.m_misc.m_nTaxIsVAT, !vat);
                  ClickButton(&sheet, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(TaxIsVAT, vat);
    EXPECT_EQ(DefaultMissingAs, "");
    EXPECT_FALSE(SettingsChanged);
    // The dialog's own OK already said that the missing ancestor text waits for a restart.
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_NE(recorder.Texts()[0].find("default 'Missing Ancestor' field"), std::string::npos);
}

// "Your Names..." edits the names the user goes by in the list entries editor; the sheet's OK keeps them.
TEST_F(PrefsSheet, YourNamesAreEditedAsAListAndKeptWithOk)
{
    CStringArray start;
    // The commas belong to the name, so the encoded list must keep them apart from its own
    // separators. The two entries checked at the end show that it does.
    start.Add("Mr, John, Smith");
    OwnNames = EncodeStringList(start);
    // Stays at -1 if the editor did not open, which the check for one row then reports.
    int shownRows = -1;
    EXPECT_EQ(Run([&](CPrefsSheet& sheet) {
                  sheet.SetActivePage(&sheet.m_misc);
                  WhenDialogShows([&](CDialog* dialog) {
                      auto* names = dynamic_cast<CListEntriesDlg*>(dialog);
                      ASSERT_NE(names, nullptr);
                      shownRows = names->m_list.GetCount();
                      // Added straight to the editor's list, next to the row that came from
                      // OwnNames; the editor's OK passes both rows back to the page.
                      names->m_list.AddString("Mrs, Helen, Ashworth");
                      SaveShot(dialog, "your_names");
                      ClickButton(dialog, IDOK);
                  });
                  ClickButton(&sheet.m_misc, IDC_PREF_OWN_NAMES);
                  ClickButton(&sheet, IDOK);
              }),
              IDOK);
    EXPECT_EQ(shownRows, 1);
    CStringArray kept;
    ASSERT_TRUE(DecodeStringList(OwnNames, kept));
    ASSERT_EQ(kept.GetSize(), 2);
    EXPECT_EQ(kept[0], "Mr, John, Smith");
    EXPECT_EQ(kept[1], "Mrs, Helen, Ashworth");
    // Saved with the other preferences, a fresh load reads them back.
    ExchangePreferences(nullptr, 0);
    // Emptied first, so that the load has to bring the names back from the store.
    OwnNames.Empty();
    ExchangePreferences(nullptr, 1);
    EXPECT_EQ(OwnNames, EncodeStringList(kept));
}

// The left edge of a control in its dialog's client area.
int LeftOf(CWnd* dialog, int id)
{
    CRect rect;
    // GetWindowRect answers in screen coordinates, so the result is turned into client coordinates
    // before it is compared. The control must exist, since the pointer is used directly.
    dialog->GetDlgItem(id)->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return rect.left;
}

TEST_F(PrefsSheet, ValuesStartInOneColumn)
{
    std::vector<int> options;
    int labels = -1;
    int leftTextBox = -1;
    int gens = -1;
    int optimisation = -1;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_inbreeding);
        // Measured while its own page is active. The two inbreeding controls are compared with
        // each other and not with those of the options dialog, because a left edge has meaning
        // just within its own dialog.
        gens = LeftOf(&sheet.m_inbreeding, IDC_PREF_INBREEDING_GENS);
        optimisation = LeftOf(&sheet.m_inbreeding, IDC_PREF_INBREEDING_OPTIMISATION);
        sheet.SetActivePage(&sheet.m_misc);
        WhenDialogShows([&](CDialog* dialog) {
            // Controls that the dialog does not have are skipped, as LeftOf needs an existing one.
            // The check for at least five of the six further down keeps the comparison from
            // passing on an almost empty list.
            for (const int id : {IDC_PREF_MIN_GEN_GAP, IDC_PREF_MAX_GEN_GAP, IDC_PREF_MISSING_AS,
                                 IDC_PREF_MAX_CACHE_SIZE, IDC_PREF_BACKUP_COUNT, IDC_PREF_AUTO_SAVE_MINUTES})
                if (dialog->GetDlgItem(id)) options.push_back(LeftOf(dialog, id));
            labels = LeftOf(dialog, IDC_PREF_COALESCE_SPACES);
            leftTextBox = LeftOf(dialog, IDC_PREF_LOAD_LAST_FILE);
            ClickButton(dialog, IDCANCEL);
        });
        ClickButton(&sheet.m_misc, IDC_PREF_RARELY_CHANGED);
        ClickButton(&sheet, IDCANCEL);
    });
    ASSERT_GE(options.size(), 5u);
    for (const int left : options)
        EXPECT_EQ(left, options.front());
    EXPECT_EQ(leftTextBox, labels);
    EXPECT_EQ(optimisation, gens);
}

TEST_F(PrefsSheet, ManyGenerationsAskFirstAndNoKeepsThePage)
{
    // Going from 10 to 16 asks and to 15 does not, which puts the limit between them. Going from
    // 20 to 18 does not ask although 18 is above it, because the value is being lowered.
    const struct
    {
        int from, to;
        bool asks;
    } cases[] = {{10, 16, true}, {10, 15, false}, {20, 18, false}};
    for (const auto& c : cases) {
        InbreedingGens = c.from;
        // Message boxes are answered with No. The page then stays open, OkWithText cancels the
        // sheet and the old value survives: 10 is still 10 after 16 was typed.
        CMessageRecorder recorder(IDNO);
        bool closed = false;
        Run([&](CPrefsSheet& sheet) {
            closed =
                OkWithText(sheet, sheet.m_inbreeding, IDC_PREF_INBREEDING_GENS, std::to_string(c.to).c_str());
        });
        EXPECT_EQ(recorder.Texts().size(), c.asks ? 1u : 0u) << c.from << " to " << c.to;
        EXPECT_EQ(closed, !c.asks);
        if (c.asks) {
            EXPECT_NE(recorder.Texts()[0].find("high value for the #generations"), std::string::npos);
            // The second button of a Yes/No box is No, so pressing Enter without reading does not
            // accept the high value.
            EXPECT_EQ(recorder.Messages()[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2));
        }
        EXPECT_EQ(InbreedingGens, c.asks ? c.from : c.to);
    }
}

TEST_F(PrefsSheet, NumbersAndNamesOutsideTheirLimitsAreRefused)
{
    // The page is given by its index in the sheet: 2 is currency, 3 the user interface and 4 the
    // miscellaneous page. The pairs sit on both sides of a limit: a name of two characters is
    // refused and one of three accepted, six group digits are refused and five accepted.
    const struct
    {
        int page, id;
        LPCTSTR text;
        bool accepted;
    } cases[] = {
        {4, IDC_PREF_NEXT_AUTO_NAME, "AB", false}, {4, IDC_PREF_NEXT_AUTO_NAME, "", false},
        {4, IDC_PREF_NEXT_AUTO_NAME, "ABC", true}, {2, IDC_PREF_GROUP_DIGITS, "1", false},
        {2, IDC_PREF_GROUP_DIGITS, "6", false},    {2, IDC_PREF_GROUP_DIGITS, "5", true},
        {2, IDC_PREF_CURRENCY_SYMBOL, "", true},   {3, IDC_PREF_LIST_FONT_SIZE, "51", false},
    };
    for (const auto& c : cases) {
        CMessageRecorder recorder;
        bool closed = false;
        Run([&](CPrefsSheet& sheet) { closed = OkWithText(sheet, *sheet.GetPage(c.page), c.id, c.text); });
        EXPECT_EQ(closed, c.accepted) << c.id << " " << c.text;
        // A refusal must explain itself and an accepted value must stay silent, so having no
        // messages has to agree with being accepted.
        EXPECT_EQ(recorder.Texts().empty(), c.accepted) << c.id << " " << c.text;
    }
}

TEST_F(PrefsSheet, TheCacheSizeIsHeldWithinItsLimits)
{
    for (const auto& [typed, accepted] : {std::pair<LPCTSTR, bool>{"251", false}, {"0", true}}) {
        const LPCTSTR text = typed; // the lambdas capture a variable: clang 14 cannot capture a binding
        CMessageRecorder recorder;
        bool closed = false;
        Run([&](CPrefsSheet& sheet) {
            sheet.SetActivePage(&sheet.m_misc);
            // The limits are enforced by the options dialog's own OK, so it is this dialog whose
            // closing is watched. A refused one is cancelled to let the button click below return.
            WhenDialogShows([&](CDialog* options) {
                options->SetDlgItemText(IDC_PREF_MAX_CACHE_SIZE, text);
                ClickButton(options, IDOK);
                closed = !options->IsWindowVisible();
                if (!closed) ClickButton(options, IDCANCEL);
            });
            ClickButton(&sheet.m_misc, IDC_PREF_RARELY_CHANGED);
            // The sheet is cancelled in both cases, so the accepted 0 does not reach the globals.
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(closed, accepted) << text;
    }
}

TEST_F(PrefsSheet, ThePicturesFolderMustBeAnExistingFolderWhenGiven)
{
    CScratchFolder scratch;
    // The stream is a temporary, so the file is written and closed by the end of this statement
    // and exists before the sheet looks at it.
    std::ofstream(scratch.Path("file").ToUtf8()) << "x";
    // An ordinary file and a missing path are refused. An empty name counts as no folder given and
    // is accepted, like an existing folder.
    const struct
    {
        CString folder;
        bool accepted;
    } cases[] = {
        {scratch.Path("file"), false}, {scratch.Path("missing"), false}, {"", true}, {scratch.Path(), true}};
    for (const auto& c : cases) {
        CMessageRecorder recorder;
        bool closed = false;
        Run([&](CPrefsSheet& sheet) {
            closed = OkWithText(sheet, sheet.m_misc, IDC_PREF_PICTURE_FOLDER, c.folder);
        });
        EXPECT_EQ(closed, c.accepted) << c.folder.ToUtf8();
        if (!c.accepted) {
            ASSERT_EQ(recorder.Texts().size(), 1u);
            EXPECT_NE(recorder.Texts()[0].find("Default Picture Folder"), std::string::npos)
                << recorder.Texts()[0];
            // A path that exists but is a file gets a more exact reason than the general message,
            // which just has to name the field.
            if (c.folder == scratch.Path("file")) {
                EXPECT_NE(recorder.Texts()[0].find("is not a folder"), std::string::npos)
                    << recorder.Texts()[0];
            }
        }
        if (c.accepted) {
            EXPECT_EQ(DefaultPictureFolder, c.folder);
        }
    }
    // Checked after the loop, whose last case is an accepted folder.
    EXPECT_TRUE(SavedAtOnce());
}

TEST_F(PrefsSheet, ASmallerListFontAsksForARestart)
{
    CMessageRecorder recorder;
    Run([&](CPrefsSheet& sheet) { OkWithText(sheet, sheet.m_userInterface, IDC_PREF_LIST_FONT_SIZE, "12"); });
    // A refusal would also leave one message. The wording and the new size checked below show that
    // this one is a notice about an accepted change.
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_NE(recorder.Texts()[0].find("new list font size"), std::string::npos);
    EXPECT_EQ(ListFontPtSize, 12);
}

TEST_F(PrefsSheet, AdvancedRecordBoxesShowTheSimplifiedFlagsInverted)
{
    UseSimplifiedAnimalEntSheet = 0;
    UseSimplifiedContactEntSheet = 1;
    UseSimplifiedShowingEntSheet = 0;
    // 9 is no state a check box can have, so a box that was not read fails its check.
    UINT animals = 9, contacts = 9, shows = 9;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_misc);
        animals = sheet.m_misc.IsDlgButtonChecked(IDC_PREF_ADVANCED_ANIMALS);
        contacts = sheet.m_misc.IsDlgButtonChecked(IDC_PREF_ADVANCED_CONTACTS);
        shows = sheet.m_misc.IsDlgButtonChecked(IDC_PREF_ADVANCED_SHOWS);
        SaveShot(&sheet, "preferences_misc");
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(animals, 1u);
    EXPECT_EQ(contacts, 0u);
    EXPECT_EQ(shows, 1u);
}

TEST_F(PrefsSheet, FormatListsShowEachFormatWithAnExample)
{
    // The rows show the symbols in force when the page is filled.
    CurrencySymbol = "$";
    // With "$" and a blank as group symbol the sample amount 1234567.89 shows as $1 234 567.89,
    // which is the text expected below.
    CurrencyGroupSymbol = " ";
    CString positive, negative, date;
    int positives = 0, negatives = 0;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_currency);
        // The first list holds the positive formats and the second the negative ones. Both are
        // read while the page is active and copied out, because the sheet is gone when the checks
        // run.
        positives = sheet.m_currency.m_formats[0].GetCount();
        negatives = sheet.m_currency.m_formats[1].GetCount();
        sheet.m_currency.m_formats[0].GetItemText(0, positive);
        sheet.m_currency.m_formats[1].GetItemText(0, negative);
        SaveShot(&sheet, "preferences_currency");
        sheet.SetActivePage(&sheet.m_date);
        sheet.m_date.m_entry.GetItemText(0, date);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(positives, 24);
    EXPECT_EQ(negatives, 84);
    EXPECT_EQ(positive, FormatDisplayText(GetPositiveCurrencyFormats()[0], PreferredCurrencySettings()) +
                            ", e.g. $1 234 567.89");
    // The example must begin exactly where the format's own display text ends, so the position
    // found equals the length of that text.
    EXPECT_EQ(negative.Find(", e.g. "),
              FormatDisplayText(GetNegativeCurrencyFormats()[0], PreferredCurrencySettings()).GetLength());
    EXPECT_GT(date.Find(", e.g. "), 0);
}

TEST_F(PrefsSheet, EnablingFollowsTheBoxesFromTheStart)
{
    AlternatingIndexBackgroundColours = FALSE;
    DefaultLogoIsPath = FALSE;
    DefaultLogoIsText = FALSE;
    // The results start as TRUE, the opposite of what is expected, so a state that was not read
    // cannot pass.
    BOOL alternateButton = TRUE, alternateEdit = TRUE, logoText = TRUE, logoPicture = TRUE, logoButton = TRUE;
    CString taggedHint, folderHint, logoHint;
    Run([&](CPrefsSheet& sheet) {
        // Read without a click beforehand: the enabling has to be right as soon as the page opens,
        // not just after a box changes. The logo page needs no activating, as the sheet opens on
        // it.
        logoText = sheet.m_logo.m_text.IsWindowEnabled();
        logoPicture = sheet.m_logo.m_picture.IsWindowEnabled();
        logoButton = sheet.m_logo.m_pictureButton.IsWindowEnabled();
        logoHint = HintOf(sheet.m_logo, IDC_PREF_LOGO_PATH);
        sheet.SetActivePage(&sheet.m_userInterface);
        // Index 5 is the button for the alternate background, and the edit field read next belongs
        // to it; both depend on the same box.
        alternateButton = sheet.m_userInterface.m_colours[5].IsWindowEnabled();
        alternateEdit = sheet.m_userInterface.GetDlgItem(IDC_PREF_ALTERNATE_BACKGROUND)->IsWindowEnabled();
        taggedHint = HintOf(sheet.m_userInterface, IDC_PREF_TAGGED_COLOUR);
        SaveShot(&sheet, "preferences_user_interface");
        sheet.SetActivePage(&sheet.m_misc);
        folderHint = HintOf(sheet.m_misc, IDC_PREF_PICTURE_FOLDER);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_FALSE(logoText);
    EXPECT_FALSE(logoPicture);
    EXPECT_FALSE(logoButton);
    EXPECT_FALSE(alternateButton);
    EXPECT_FALSE(alternateEdit);
    EXPECT_EQ(taggedHint,
              "This is the colour with which tagged records are displayed in the record list. By "
              "default this is orange.\r\n\r\nClick the button on the right to change the colour.");
    EXPECT_GE(
        folderHint.Find("search for pictures when a full filename is not given.\r\n\r\nTo change it, either "
                        "type in the required folder name"),
        0)
        << folderHint.ToUtf8();
    EXPECT_EQ(folderHint.Find('~'), -1);
    EXPECT_EQ(logoHint.Find("This is the picture that will be used as the default logo"), 0)
        << logoHint.ToUtf8();
}

TEST_F(PrefsSheet, ColourFieldsKeepTheirHintsAndSaveTheChosenColour)
{
    // In the order of the page's colour buttons.
    const int edits[7] = {IDC_PREF_PRINT_TEXT_COLOUR,  IDC_PREF_TAGGED_COLOUR, IDC_PREF_NOT_DONE_COLOUR,
                          IDC_PREF_TEXT_COLOUR,        IDC_PREF_BACKGROUND,    IDC_PREF_ALTERNATE_BACKGROUND,
                          IDC_PREF_SELECTED_BACKGROUND};
    const CString advice = "\r\n\r\nClick the button on the right to change the colour.";
    CString hints[7], defaults[7], buttonHint;
    CString backgroundText;
    Run([&](CPrefsSheet& sheet) {
        CPrefsUserInterfacePage& page = sheet.m_userInterface;
        sheet.SetActivePage(&page);
        // Index 4 belongs to the background field, which is the entry at the same place in `edits`
        // and ends up in EntBg.
        page.m_colours[4].SetColour(RGB(1, 2, 3));
        page.GetDlgItemText(IDC_PREF_BACKGROUND, backgroundText);
        // Leaving the page and coming back exchanges it twice more.
        sheet.SetActivePage(&sheet.m_misc);
        sheet.SetActivePage(&page);
        for (int i = 0; i < 7; ++i) {
            hints[i] = HintOf(page, edits[i]);
            defaults[i] = page.m_colours[i].m_strDefault;
        }
        auto* hintCtrl = dynamic_cast<CHintCtrl*>(page.GetHints());
        // The button has a hint of its own, looked up by its window and not by the id of the edit
        // field beside it.
        if (hintCtrl) buttonHint = hintCtrl->GetHint(&page.m_colours[0]);
        ClickButton(&sheet, IDOK);
    });
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(hints[i].Find("This is the "), 0) << hints[i].ToUtf8();
        // The advice must be the end of the hint and appear once. If coming back to the page added
        // it again, the first match would lie before the last stretch of the text and the two
        // positions would differ.
        EXPECT_EQ(hints[i].Find(advice), hints[i].GetLength() - advice.GetLength()) << hints[i].ToUtf8();
        // The first blank line is the one that opens the advice, so the description before it is a
        // single paragraph.
        EXPECT_EQ(hints[i].Find("\r\n\r\n"), hints[i].Find(advice)) << hints[i].ToUtf8();
        // Every colour but the tagged one offers the standard colour as "Default".
        EXPECT_EQ(defaults[i], i == 1 ? CString() : CString("Default"));
    }
    EXPECT_EQ(buttonHint, "Click this button to select a colour.");
    EXPECT_FALSE(backgroundText.IsEmpty());
    EXPECT_NE(backgroundText, "Default");
    EXPECT_EQ(EntBg, RGB(1, 2, 3));
    // The neighbouring colour keeps the standard value, which shows that the change went to the
    // one chosen field.
    EXPECT_EQ(EntBgAlternate, kStandardColour);
    EXPECT_TRUE(SavedAtOnce());
}

// Kept outside the preview class because the test reads it after the sheet, and the preview with
// it, has closed. The test clears it before use.
std::vector<std::string> g_previewed;

// Stands in for the pictures subsystem's preview box: a static that records the pictures it is shown.
class CRecordingLogoPreview : public CLogoPreview
{
public:
    CWnd* GetWindow() override { return &m_window; }
    BOOL IsPreviewWindow() override { return m_window.m_hWnd != nullptr; }
    // Reports success without opening the picture, so the names used in the test need not exist on
    // disk.
    BOOL SetPreview(LPCTSTR text, int, int, double, COLORREF, double, int) override
    {
        g_previewed.push_back(text);
        return TRUE;
    }
    CStatic m_window;
};

std::unique_ptr<CLogoPreview> MakeRecordingLogoPreview(CWnd* pParent, const CRect& rect, LPCTSTR windowName)
{
    auto preview = std::make_unique<CRecordingLogoPreview>();
    // Created with the name and place the page asks for, which lets the test read the window name
    // back. The caller owns the returned preview, and the static lives inside it.
    preview->m_window.Create(windowName, WS_CHILD | WS_VISIBLE, rect, pParent);
    return preview;
}

TEST_F(PrefsSheet, TheLogoPreviewFollowsThePictureName)
{
    CMessageRecorder recorder;
    g_previewed.clear();
    // Set before the sheet opens, because the logo page makes its preview from this factory; it is
    // taken out again once the sheet has closed.
    SetLogoPreviewFactory(MakeRecordingLogoPreview);
    DefaultLogoIsPath = TRUE;
    DefaultLogoPath = "/nowhere/logo.png";
    CString windowName;
    BOOL enabled = FALSE;
    Run([&](CPrefsSheet& sheet) {
        sheet.m_logo.m_preview->GetWindow()->GetWindowText(windowName);
        enabled = sheet.m_logo.m_preview->GetWindow()->IsWindowEnabled();
        sheet.m_logo.SetDlgItemText(IDC_PREF_LOGO_PATH, "/nowhere/other.png");
        ClickButton(&sheet, IDOK);
        EXPECT_TRUE(sheet.IsWindowVisible()); // a missing picture is refused while it is used
        // With the box cleared the missing file no longer matters, so the second OK goes through
        // and the new name is still kept.
        sheet.m_logo.CheckDlgButton(IDC_PREF_LOGO_IS_PATH, 0);
        ClickButton(&sheet, IDOK);
    });
    SetLogoPreviewFactory(nullptr);
    EXPECT_EQ(windowName, "logoimage");
    EXPECT_TRUE(enabled);
    // At least two, not exactly two: the stored picture must come first and the typed one last,
    // while repeats in between do no harm.
    ASSERT_GE(g_previewed.size(), 2u);
    EXPECT_EQ(g_previewed.front(), "/nowhere/logo.png");
    EXPECT_EQ(g_previewed.back(), "/nowhere/other.png");
    EXPECT_EQ(DefaultLogoPath, "/nowhere/other.png");
    EXPECT_FALSE(DefaultLogoIsPath);
}

TEST_F(PrefsSheet, TheLogoTextShowsAsItPrintsNotAsItsMarkup)
{
    CMessageRecorder recorder;
    // Installed for this test and removed after the sheet has closed, since the drawer is shared
    // by the whole program.
    SetLogoTextDrawer(DrawCentredMarkupGreyed);
    DefaultLogoIsText = TRUE;
    DefaultLogoText = "Rosette Cavies";
    QImage plain, plainFromStart, switchedOffAgain, bold;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_logo);
        CWnd& view = sheet.m_logo.m_textView;
        ASSERT_NE(view.GetSafeHwnd(), nullptr);
        // In one format, so that only the pixels are compared.
        const auto picture = [&] { return WindowPicture(view).convertToFormat(QImage::Format_RGB32); };
        // Taken before anything is typed, so it shows what the stored text alone puts on the page.
        plainFromStart = picture();
        // Typed text is shown as it changes.
        for (auto [markup, shown] : {std::pair<LPCTSTR, QImage*>{"Rosette Cavies", &plain},
                                     {"{b+}{b-}Rosette Cavies", &switchedOffAgain},
                                     {"{b+}Rosette Cavies{b-}", &bold}}) {
            sheet.m_logo.SetDlgItemText(IDC_PREF_LOGO_TEXT, markup);
            // Lets the waiting repaint happen; without it the picture could still show the
            // previous text.
            PumpPending();
            *shown = picture();
        }
        SaveShot(&sheet, "prefs_logo_text");
        ClickButton(&sheet, IDCANCEL);
    });
    SetLogoTextDrawer(nullptr);
    EXPECT_EQ(plainFromStart, plain) << "the stored text is shown when the page opens";
    // Codes that change nothing draw nothing; bold is drawn bold.
    EXPECT_EQ(switchedOffAgain, plain);
    EXPECT_NE(bold, plain);
}

// The darkest grey inside a picture's edge: the ink of its text.
int DarkestGrey(const QImage& picture)
{
    // Leaves out four pixels on each side, so that a dark border is not taken for ink. A picture
    // of eight pixels or less in either direction has nothing inside and gives 255, which is
    // white.
    constexpr int kEdge = 4;
    int darkest = 255;
    for (int y = kEdge; y < picture.height() - kEdge; ++y)
        for (int x = kEdge; x < picture.width() - kEdge; ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

// While the picture is the logo, the text's view is greyed, its text too: no ink darker than the
// greyed text's colour. Ticking "Use plain text" draws it in the text's own colour again.
TEST_F(PrefsSheet, TheLogoTextIsGreyedWhileThePictureIsTheLogo)
{
    CMessageRecorder recorder;
    SetLogoTextDrawer(DrawCentredMarkupGreyed);
    DefaultLogoIsText = FALSE;
    DefaultLogoIsPath = TRUE;
    DefaultLogoText = "{b+}Rosette Cavies";
    int greyed = 0, inUse = 0;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_logo);
        CWnd& view = sheet.m_logo.m_textView;
        ASSERT_NE(view.GetSafeHwnd(), nullptr);
        greyed = DarkestGrey(WindowPicture(view));
        sheet.m_logo.CheckDlgButton(IDC_PREF_LOGO_IS_PATH, 0);
        sheet.m_logo.CheckDlgButton(IDC_PREF_LOGO_IS_TEXT, 1);
        // CheckDlgButton changes the box without sending the click notice that a user's click
        // would, so the enabling is brought up to date by hand.
        sheet.m_logo.UpdateEnabling();
        PumpPending();
        inUse = DarkestGrey(WindowPicture(view));
        ClickButton(&sheet, IDCANCEL);
    });
    SetLogoTextDrawer(nullptr);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    // Allows eight grey levels below the system's greyed text colour: with a grey of 128 the
    // darkest ink may be 120.
    EXPECT_GE(greyed, qGray(GetRValue(grey), GetGValue(grey), GetBValue(grey)) - 8);
    // 64 is a quarter of the way from black to white, so ink in the text's own colour has to be
    // clearly dark.
    EXPECT_LT(inUse, 64);
}

TEST_F(PrefsSheet, ADoubleClickEditsTheLogoTextInTheLargerDialog)
{
    CMessageRecorder recorder;
    DefaultLogoIsText = TRUE;
    DefaultLogoText = "Old";
    CString shown;
    bool larger = false;
    Run([&](CPrefsSheet& sheet) {
        // Registered before the double click, which opens the editor modally and returns only when
        // it has closed.
        WhenDialogShows([&](CDialog* editor) {
            larger = dynamic_cast<CEditTextDlg*>(editor) != nullptr;
            editor->GetDlgItemText(CEditTextDlg::kEditId, shown);
            editor->SetDlgItemText(CEditTextDlg::kEditId, "{b+}Rosette Cavies{b-}");
            ClickButton(editor, IDOK);
        });
        // Sent straight to the text control, with a point just inside its top left corner.
        sheet.m_logo.m_text.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        ClickButton(&sheet, IDOK);
    });
    EXPECT_TRUE(larger);
    EXPECT_EQ(shown, "Old");
    // The editor's OK puts the text back on the page and the sheet's OK then carries it, codes
    // included, to the global.
    EXPECT_EQ(DefaultLogoText, "{b+}Rosette Cavies{b-}");
}

TEST_F(PrefsSheet, FurtherInformationOpensTheTextWindow)
{
    CMessageRecorder recorder;
    CString caption, text;
    Run([&](CPrefsSheet& sheet) {
        sheet.SetActivePage(&sheet.m_pdf);
        WhenDialogShows([&](CDialog* window) {
            window->GetWindowText(caption);
            window->GetDlgItemText(IDC_TD_TEXT, text);
            SaveShot(window, "pdf_further_information");
            ClickButton(window, IDOK);
        });
        ClickButton(&sheet.m_pdf, IDC_PREF_PDF_FURTHER_INFO);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_EQ(caption, "PDF Settings");
    // The word and the paragraph break must be found after the start, so the window holds running
    // text in more than one paragraph.
    EXPECT_GT(text.Find("renderer"), 0);
    EXPECT_GT(text.Find("\r\n\r\n"), 0);
    EXPECT_EQ(text.Find('~'), -1);
    EXPECT_TRUE(recorder.Texts().empty());
}

} // namespace
