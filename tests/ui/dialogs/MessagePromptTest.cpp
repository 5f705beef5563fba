// The prompts the user may switch off: the program's registrations and what the answer store says
// about them; Configure Message Prompts, where the user reviews them.

#include "tests/support/ModalDialogs.h"

#include "persist/PromptAnswers.h"
#include "persist/SettingsGroups.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/ListBox.h"
#include "resources/dialogs_framework.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "text/TermTable.h"
#include "ui/dialogs/DialogPrompts.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/MessagePromptsDlg.h"
#include "persist/UserPrompts.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The program's prompts, registered once for the whole test program (registration is for the run).
void EnsureProgramPrompts()
{
    // The initialiser of a static local runs once, on the first call, so later tests do not
    // register the prompts twice. The terms go in first because the prompts' texts name them. The
    // save-settings prompt is registered last and so stands behind the others.
    static const bool registered = [] {
        AddTerm("breed", "breed", 1);
        AddTerm("Breeds", "Breeds", 1);
        RegisterProgramPrompts();
        RegisterSaveSettingsPrompt();
        return true;
    }();
    (void)registered;
}

class MessagePrompts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureProgramPrompts();
        InstallDialogPrompts();
        // The answer store is global. Empty, it makes each prompt shown with its default answer,
        // which is where the tests start from.
        PromptAnswers.RemoveAll();
        // Also global: two tests check this flag, so a value left by an earlier one would mislead
        // them.
        SettingsChanged = FALSE;
    }
    void TearDown() override
    {
        PromptAnswers.RemoveAll();
        SettingsChanged = FALSE;
        PumpPending();
    }
};

CListBox* ListOf(CDialog* dialog, int id)
{
    // Gives null both when there is no control with this id and when the control is not a list
    // box.
    return dynamic_cast<CListBox*>(dialog->GetDlgItem(id));
}

// Selects the line of the prompt with this list text, as a click would.
void SelectPrompt(CDialog* dialog, const char* listText)
{
    CListBox* list = ListOf(dialog, IDC_MP_LIST);
    // A failed ASSERT leaves just this helper. The calling lambda goes on, so its Cancel or OK
    // click still closes the dialog and the test does not hang.
    ASSERT_TRUE(list);
    // -1 searches from the first line. The match is of the whole text, so a title that merely
    // begins the same way is not taken.
    const int index = list->FindStringExact(-1, listText);
    ASSERT_GE(index, 0) << listText;
    list->SetCurSel(index);
    // Setting the selection from code sends no notification, so the dialog would not hear of it.
    // The message a click causes is sent by hand.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MP_LIST, LBN_SELCHANGE), LPARAM(list->m_hWnd));
}

// Copies the lines out, so that they can still be compared after the dialog and its list are gone.
CStringArray Lines(CListBox* list)
{
    CStringArray lines;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        lines.Add(text);
    }
    return lines;
}

} // namespace

TEST_F(MessagePrompts, ThirtyTwoProgramPromptsInTheirOrderWithTheirDefaults)
{
    // The program's prompts come first; a test may have registered one of its own after them.
    const auto& prompts = GetMessagePrompts();
    // Other tests add prompts that cannot be removed again, and the order of the tests is open, so
    // the number is a lower limit. It is an ASSERT because the fixed positions below go up to 31.
    ASSERT_GE(prompts.size(), 32u);
    EXPECT_STREQ(prompts.front()->m_strName, "DisplaySizeWarning");
    EXPECT_EQ(prompts.front()->m_nType, 48u);
    EXPECT_STREQ(prompts[3]->m_strName, "RunTutorialPrompt");
    EXPECT_STREQ(prompts[29]->m_strName, "NoBreedDefaultGenotypes");
    EXPECT_STREQ(prompts[30]->m_strName, "WarnOnFindReplaceWhitespace");
    EXPECT_EQ(prompts[30]->m_nType, 292u);
    EXPECT_STREQ(prompts[30]->GetListText(), "Find+Replace Spaces Warning");
    EXPECT_STREQ(prompts[31]->m_strName, "PromptSaveSettings");
    EXPECT_EQ(prompts[31]->m_nType, 35u);
    size_t programPrompts = 0;
    // Find gives 0 only for a name that begins with "Test", so prompts registered by tests add
    // nothing. A name without the word gives -1 and counts as one.
    for (const auto& prompt : prompts)
        programPrompts += prompt->m_strName.Find("Test") != 0;
    EXPECT_EQ(programPrompts, 32u);

    // The warnings whose work goes on once they are switched off; every other prompt's remembered
    // answer counts.
    std::vector<std::string> goingOn;
    for (const auto& prompt : prompts) {
        // 0 means that the prompt has no such answer and its remembered one is used as it is.
        if (prompt->m_nGoOnAnswer == 0) continue;
        EXPECT_EQ(prompt->m_nGoOnAnswer, IDYES) << prompt->m_strName.GetString();
        goingOn.push_back(prompt->m_strName.GetString());
    }
    EXPECT_EQ(goingOn, (std::vector<std::string>{"WarnOnApptInPast", "WarnOnLengthySearch",
                                                 "SetBreederFlagForContacts", "WarnOnGenGapError",
                                                 "WarnOnFindReplaceWhitespace"}));

    // The default answer of an unswitched prompt is its default button.
    const std::pair<const char*, int> defaults[] = {
        {"DisplaySizeWarning", IDOK},        {"BackupReminder", IDOK},
        {"RunTutorialPrompt", IDNO},         {"PromptGotoNonActiveIndex", IDYES},
        {"PromptConfirmDeleteBreed", IDYES}, {"PromptAnimalBreedPage", IDYES},
        {"PromptSaveSettings", IDYES},
    };
    for (const auto& [name, answer] : defaults) {
        const CMessagePrompt* prompt = FindMessagePrompt(name);
        ASSERT_TRUE(prompt) << name;
        BOOL shown = FALSE;
        int given = 0;
        // The store is empty after SetUp, so what comes back is the default: shown, with the
        // button that the prompt's type marks. RunTutorialPrompt therefore gives No although Yes
        // is its first button.
        GetPromptAnswer(PromptAnswers, prompt->AsRegistered(), &shown, &given);
        EXPECT_TRUE(shown) << name;
        EXPECT_EQ(given, answer) << name;
    }
}

TEST_F(MessagePrompts, DescriptionsAreSubstitutedAndSplitIntoSentenceAndTitle)
{
    // A description holds a sentence for the dialog's text and a title for its list. The two are
    // checked separately to see that neither contains a piece of the other.
    const CMessagePrompt* breed = FindMessagePrompt("PromptConfigureBreeds");
    ASSERT_TRUE(breed);
    EXPECT_STREQ(breed->GetListText(), "Configure Breeds Prompt");
    EXPECT_STREQ(breed->GetSentence(),
                 "This is the message that is displayed when you open the Configure Breeds window");

    // With no title the list falls back to the sentence. The name begins with "Test" so that the
    // count of the program's prompts leaves it out.
    RegisterMessagePrompt("TestPromptWithoutTitle", "A prompt with one line only", 64);
    EXPECT_STREQ(FindMessagePrompt("TestPromptWithoutTitle")->GetListText(), "A prompt with one line only");
}

TEST_F(MessagePrompts, StoredAnswerDecidesWhetherThePromptShows)
{
    // Starts at -1, so the 0 expected below must have been written by the call.
    int answer = -1;
    EXPECT_TRUE(ShouldShowMessagePrompt("NeverStored", &answer));
    EXPECT_EQ(answer, 0);

    // The answer store does not work with CMessagePrompt itself, so the prompt is handed over in
    // the form the store takes.
    const RegisteredPrompt prompt = FindMessagePrompt("SlowSearch")->AsRegistered();
    SetPromptAnswer(PromptAnswers, prompt, TRUE, IDYES);
    EXPECT_TRUE(ShouldShowMessagePrompt("SlowSearch", &answer));
    EXPECT_EQ(answer, 0) << "a shown prompt gives no answer";
    SetPromptAnswer(PromptAnswers, prompt, FALSE, IDYES);
    // Once switched off the same Yes counts and is given out, so the caller can go on without
    // asking.
    EXPECT_FALSE(ShouldShowMessagePrompt("SlowSearch", &answer));
    EXPECT_EQ(answer, IDYES);
    EXPECT_TRUE(SettingsChanged);

    // The remembered answer comes back without a box.
    EXPECT_TRUE(AskYesNoDefaultNo("SlowSearch", 0, "This search may take a long time. Go on"));
}

TEST_F(MessagePrompts, DialogShowsTheAnswersOfASelectedPrompt)
{
    // The values are collected while the dialog is open and checked after it has closed, so that a
    // failed check cannot leave the modal dialog standing.
    CStringArray answers;
    int selected = -1;
    BOOL answersEnabled = TRUE;
    BOOL showChecked = FALSE;
    CString showCaption;
    CString description;
    int lines = 0;
    // Installed before the dialog is opened, because ConfigureMessagePrompts does not return until
    // something closes it.
    WhenDialogShows([&](CDialog* dialog) {
        lines = ListOf(dialog, IDC_MP_LIST)->GetCount();
        SelectPrompt(dialog, "Slow Search");
        CListBox* list = ListOf(dialog, IDC_MP_ANSWERS);
        answers = Lines(list);
        selected = list->GetCurSel();
        answersEnabled = list->IsWindowEnabled();
        showChecked = dialog->IsDlgButtonChecked(IDC_MP_SHOW);
        showCaption = ControlText(dialog, IDC_MP_SHOW);
        description = ControlText(dialog, IDC_MP_DESCRIPTION);
        SaveShot(dialog, "message_prompts");
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(ConfigureMessagePrompts(nullptr), IDCANCEL);
    EXPECT_GE(lines, 32);
    ASSERT_EQ(answers.GetSize(), 2);
    EXPECT_STREQ(answers[0], "Yes");
    // The star marks the default answer, here No. It is also the selected line, index 1, as
    // nothing has been stored for this prompt.
    EXPECT_STREQ(answers[1], "No*");
    EXPECT_EQ(selected, 1);
    // While the message is to be shown there is no answer to choose, so the list can be read but
    // not used.
    EXPECT_FALSE(answersEnabled);
    EXPECT_TRUE(showChecked);
    // The star is here too, since showing the message is the default state.
    EXPECT_STREQ(showCaption, "I want to see the message*");
    EXPECT_STREQ(
        description,
        "Message Description:\nThis is the warning that is displayed when you are about to perform a "
        "search that may take a long time to execute");
}

TEST_F(MessagePrompts, DialogTextsFitAndLabelsSitJustAboveWhatTheyLabel)
{
    struct
    {
        CRect hide, label, answers, note;
        bool labelFits = false, hideFits = false;
        CString hideText;
        int threeUnits = 0, fourUnits = 0, sixUnits = 0;
    } seen;
    WhenDialogShows([&](CDialog* dialog) {
        // GetWindowRect gives screen coordinates. Turned into the dialog's own, they can be
        // compared with each other wherever the window stands.
        const auto rect = [dialog](CWnd* wnd) {
            CRect r;
            wnd->GetWindowRect(&r);
            dialog->ScreenToClient(&r);
            return r;
        };
        CWnd* answers = dialog->GetDlgItem(IDC_MP_ANSWERS);
        // The label and the note are reached as the neighbours before and after the answer list,
        // so this depends on the order of the controls in the dialog.
        CWnd* label = answers->GetWindow(GW_HWNDPREV);
        CWnd* note = answers->GetWindow(GW_HWNDNEXT);
        CWnd* hide = dialog->GetDlgItem(IDC_MP_HIDE);
        seen.hide = rect(hide);
        seen.label = rect(label);
        seen.answers = rect(answers);
        seen.note = rect(note);
        auto* text = qobject_cast<QLabel*>(label->GetQWidget());
        // Asks how tall the wrapped text would be at the label's real width. More than the label's
        // height would mean that the last line is cut off.
        seen.labelFits = text && text->heightForWidth(text->width()) <= text->height();
        seen.hideFits = hide->GetQWidget()->sizeHint().width() <= seen.hide.Width();
        hide->GetWindowText(seen.hideText);
        // One rectangle converts two distances at once: its top holds 3 dialog units and its
        // bottom 6, and both come back in pixels.
        CRect units(0, 3, 0, 6);
        dialog->MapDialogRect(&units);
        CRect four(0, 0, 0, 4);
        dialog->MapDialogRect(&four);
        seen.threeUnits = units.top;
        seen.fourUnits = four.bottom;
        seen.sixUnits = units.bottom;
        ClickButton(dialog, IDCANCEL);
    });
    EXPECT_EQ(ConfigureMessagePrompts(nullptr), IDCANCEL);
    EXPECT_STREQ(seen.hideText, "I don't want to see this message");
    EXPECT_TRUE(seen.hideFits);
    EXPECT_TRUE(seen.labelFits) << "the label is cut off";
    // A label sits 3 to 4 dialog units above what it labels; groups of controls stand further apart.
    const int labelGap = seen.answers.top - seen.label.bottom;
    // One pixel either way is allowed for rounding when dialog units are turned into pixels.
    EXPECT_GE(labelGap, seen.threeUnits - 1);
    EXPECT_LE(labelGap, seen.fourUnits + 1);
    EXPECT_GE(seen.note.top - seen.answers.bottom, seen.threeUnits - 1);
    // The groups get no such allowance: a full 6 units must lie between the check box above and
    // the label, about twice the gap between the label and its list.
    EXPECT_GE(seen.label.top - seen.hide.bottom, seen.sixUnits);
}

TEST_F(MessagePrompts, SwitchingAPromptOffWithAnAnswerTakesEffectOnOKAndIsSavedAtOnce)
{
    const CTempSettingsFolder settings;
    // Groups registered earlier would write their own sections too, and the exact comparison of
    // the file below would fail.
    ResetSettingsGroupsForTests();
    // The two names become part of the key path, so they are fixed here and appear again in the
    // expected file text.
    AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
    AfxGetAppProfile().SetProfileName("Test");
    RegisterSettingsGroup(ExchangeSettingsMessageBoxes);
    WhenDialogShows([&](CDialog* dialog) {
        SelectPrompt(dialog, "Run Tutorial Prompt");
        // Hiding comes first, since the answer list is disabled while the message is to be shown.
        ClickButton(dialog, IDC_MP_HIDE);
        CListBox* list = ListOf(dialog, IDC_MP_ANSWERS);
        // Index 0 is Yes. The default of this prompt is No, so the test stores an answer that
        // differs from it.
        list->SetCurSel(0);
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MP_ANSWERS, LBN_SELCHANGE), LPARAM(list->m_hWnd));
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(ConfigureMessagePrompts(nullptr), IDOK);
    int answer = 0;
    EXPECT_FALSE(ShouldShowMessagePrompt("RunTutorialPrompt", &answer));
    EXPECT_EQ(answer, IDYES);
    // On the disk before anything else happens: a program killed now keeps the answer.
    EXPECT_FALSE(SettingsChanged);
    // The stored number is the button id plus one, negative when the prompt is switched off: Yes
    // is 6, so it reads -7.
    EXPECT_EQ(settings.FileText(), "; Pellidor settings, format 1\n"
                                   "[HKEY_CURRENT_USER\\Software]\n"
                                   "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
                                   "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test]\n"
                                   "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Test\\MessageBoxes]\n"
                                   "\"Settings\"=\"22,b,1,RunTutorialPrompt=-7\"\n");
    EXPECT_TRUE(AskYesNoDefaultNo("RunTutorialPrompt", 0, "Would you like to run the tutorial"));

    // Back to "I want to see the message": the answer stays remembered, the box shows again.
    WhenDialogShows([&](CDialog* dialog) {
        SelectPrompt(dialog, "Run Tutorial Prompt");
        ClickButton(dialog, IDC_MP_SHOW);
        ClickButton(dialog, IDOK);
    });
    ConfigureMessagePrompts(nullptr);
    // Called without a place for the answer, which this function allows when only the showing
    // matters.
    EXPECT_TRUE(ShouldShowMessagePrompt("RunTutorialPrompt"));
    int stored = 0;
    ASSERT_TRUE(PromptAnswers.Lookup("RunTutorialPrompt", stored));
    // The same 7 as before, now positive: switching the prompt on again changes the sign and keeps
    // the answer.
    EXPECT_EQ(stored, IDYES + 1);
    ResetSettingsGroupsForTests();
}

// The lengthy-search warning ticked off in its box with Enter, which is No: this search stops, every
// later one goes on without a box, and Configure Message Prompts shows the warning switched off with Yes,
// the answer it stands for, as it does for an answer of No remembered before.
TEST_F(MessagePrompts, ALengthySearchWarningTickedOffWithNoLetsLaterSearchesGoOn)
{
    const CTempSettingsFolder settings;
    ResetSettingsGroupsForTests();
    // The question is asked several times below in the same way. EAnswer::no makes No the default
    // button, which is the one Enter presses.
    const auto ask = [] {
        return UserConfirmUnlessSwitchedOff("WarnOnLengthySearch", "Search 2001 records?", EAnswer::no);
    };
    WhenDialogShows([&](CDialog* box) {
        // The box is ticked before Enter, because Enter closes it and the tick has to be set by
        // then.
        ClickButton(box, IDC_MB_DONT_SHOW);
        PressKey(box, Qt::Key_Return);
    });
    // The two results differ on purpose: the current search gets the No that was pressed, while
    // the store below keeps Yes for the later ones.
    EXPECT_FALSE(ask()) << "No stops the search it was asked about";
    int remembered = 0;
    EXPECT_FALSE(ShouldShowMessagePrompt("WarnOnLengthySearch", &remembered));
    EXPECT_EQ(remembered, IDYES);

    bool boxShown = false;
    // The handle is kept so that the watch can be called off afterwards. Otherwise it would answer
    // the next dialog, the one the loop below opens. Should a box appear, it is closed with No so
    // that the test does not hang.
    auto watch = WhenDialogShows([&](CDialog* box) {
        boxShown = true;
        box->EndDialog(IDNO);
    });
    EXPECT_TRUE(ask());
    // The condition is never true, so events are handled until the limit of 50 is reached, which
    // gives a late box the chance to show itself.
    PumpUntil([] { return false; }, 50);
    *watch = true;
    EXPECT_FALSE(boxShown);

    // An answer of No remembered before is shown as what it now stands for: going on, no other choice.
    for (const int stored : {-(IDYES + 1), -(IDNO + 1)}) {
        // Written straight into the store, past the functions that would turn No into Yes: Yes
        // gives -7 and No gives -8.
        PromptAnswers["WarnOnLengthySearch"] = stored;
        EXPECT_TRUE(ask()) << stored;
        CStringArray answers;
        int selected = -1;
        BOOL answersEnabled = TRUE, hideChecked = FALSE;
        WhenDialogShows([&](CDialog* dialog) {
            SelectPrompt(dialog, "Lengthy Search Warning");
            CListBox* list = ListOf(dialog, IDC_MP_ANSWERS);
            answers = Lines(list);
            selected = list->GetCurSel();
            answersEnabled = list->IsWindowEnabled();
            hideChecked = dialog->IsDlgButtonChecked(IDC_MP_HIDE);
            // Switched on and off again, it still stands for going on.
            ClickButton(dialog, IDC_MP_SHOW);
            ClickButton(dialog, IDC_MP_HIDE);
            // Joined with the earlier value, so the list being enabled at either moment is noticed
            // by the single check after the dialog.
            answersEnabled = answersEnabled || list->IsWindowEnabled();
            ClickButton(dialog, IDOK);
        });
        ConfigureMessagePrompts(nullptr);
        EXPECT_TRUE(hideChecked) << stored;
        // An ASSERT, because the next line uses the selected index on this array.
        ASSERT_EQ(answers.GetSize(), 2) << stored;
        EXPECT_STREQ(answers[selected], "Yes") << stored;
        EXPECT_FALSE(answersEnabled) << stored;
        // After OK both starting values read back as Yes, the old No included.
        EXPECT_FALSE(ShouldShowMessagePrompt("WarnOnLengthySearch", &remembered));
        EXPECT_EQ(remembered, IDYES) << stored;
    }
    // The groups are registered globally and would otherwise stay for the tests that follow.
    ResetSettingsGroupsForTests();
}

TEST_F(MessagePrompts, RestoreAllDefaultsCountsOnlyWithOK)
{
    SetPromptAnswer(PromptAnswers, FindMessagePrompt("BackupReminder")->AsRegistered(), FALSE, IDOK);
    // A name the program does not register, as an older settings file may hold. -2 is a
    // switched-off OK, since OK is 1.
    PromptAnswers["NoLongerRegistered"] = -2;

    WhenDialogShows([&](CDialog* dialog) {
        ClickButton(dialog, IDC_MP_RESTORE_DEFAULTS);
        ClickButton(dialog, IDCANCEL);
    });
    ConfigureMessagePrompts(nullptr);
    // Cancel throws the restored defaults away, so both entries are still there.
    EXPECT_EQ(PromptAnswers.GetCount(), 2);

    WhenDialogShows([&](CDialog* dialog) {
        ClickButton(dialog, IDC_MP_RESTORE_DEFAULTS);
        ClickButton(dialog, IDOK);
    });
    ConfigureMessagePrompts(nullptr);
    // OK empties the store completely. The unregistered name goes as well, though the dialog has
    // no line for it.
    EXPECT_EQ(PromptAnswers.GetCount(), 0);
    EXPECT_TRUE(ShouldShowMessagePrompt("BackupReminder"));
}
