// Choices among radio buttons and options as check boxes made at run time.

#include "ui/asks/ChoiceDlg.h"
#include "ui/asks/OptionsDlg.h"

#include "platform/gui/Button.h"
#include "platform/gui/DialogStyles.h"
#include "resources/asks.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

// The open dialog's radio button at this step from the first.
CWnd* Radio(CDialog* open, int step)
{
    CWnd* radio = open->GetDlgItem(IDC_CHOICE_RADIO_FIRST);
    // Goes by the order of the windows, not by their ids, and gives null when the windows run out
    // before the step is reached.
    for (int i = 0; radio && i < step; ++i)
        radio = radio->GetWindow(GW_HWNDNEXT);
    return radio;
}

TEST(ChoiceDlg, DisabledChoiceMovesOnToTheNextOption)
{
    CChoiceDlg dialog(IDD_CHOICE_NEW_DATABASE);
    // Bit n disables option n, so 1 turns off the first. The choice is left as constructed and has
    // to end on option 1.
    dialog.m_dwDisabled = 1;
    dialog.m_strPrompt = "Would you like sample data?";
    bool firstEnabled = true;
    bool secondChecked = false;
    CString prompt;
    // The handler is set before DoModal, which does not return until the dialog is closed. It must
    // therefore both read the controls and click a closing button; the checks on what it read come
    // after.
    WhenDialogShows([&](CDialog* open) {
        firstEnabled = Radio(open, 0)->IsWindowEnabled() != FALSE;
        secondChecked = static_cast<CButton*>(Radio(open, 1))->GetCheck() == BST_CHECKED;
        prompt = ControlText(open, IDC_CHOICE_RADIO_PROMPT);
        SaveShot(open, "choice_new_database");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(firstEnabled);
    EXPECT_TRUE(secondChecked);
    EXPECT_STREQ("Would you like sample data?", prompt);
    EXPECT_EQ(1, dialog.m_nChoice);
}

TEST(ChoiceDlg, ChoiceOnADisabledLastButOneTakesTheLast)
{
    CChoiceDlg dialog(IDD_CHOICE_UPDATE_BREEDS);
    // Bits 0 and 1 disable the first two options, so the choice of 1 set below has to move to 2.
    dialog.m_dwDisabled = 0x3;
    dialog.m_nChoice = 1;
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDOK); });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(2, dialog.m_nChoice);
}

TEST(ChoiceDlg, OptionTextsTakeTheArgumentsAsTextOnly)
{
    // Only %s is a place for an argument, filled from left to right. In the second case %d stays
    // as written, "a" goes to the %s and "b" is left over. In the third the %s inside "x%s" is not
    // filled again, and the last %s stays because the arguments are used up.
    EXPECT_STREQ("Import Red from 100% file", FillOptionText("Import %s from 100% %s", "Red", "file"));
    EXPECT_STREQ("Keep %d and a", FillOptionText("Keep %d and %s", "a", "b"));
    EXPECT_STREQ("x%sy and %s", FillOptionText("%s%s and %s", "x%s", "y"));
    EXPECT_STREQ("no values", FillOptionText("no values", "a", "b"));
}

TEST(ChoiceDlg, AnOptionShowsItsArgumentsWhereItSaysPercentS)
{
    // No template id: the dialog comes from the template built in memory below.
    CChoiceDlg dialog(0);
    dialog.InitModalIndirect(MakeTemplate(
        WS_POPUP | WS_CAPTION | DS_MODALFRAME, 200, 60, "Import",
        {TemplateItem(0x80, IDC_CHOICE_RADIO_FIRST, BS_AUTORADIOBUTTON | WS_GROUP, 7, 7, 180, 10,
                      "Import all %s from %s"),
         TemplateItem(0x80, IDC_CHOICE_RADIO_FIRST + 2, BS_AUTORADIOBUTTON, 7, 20, 180, 10, "100% of %s"),
         TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_GROUP, 143, 40, 50, 14, "OK")}));
    // The arguments go by the option's position, not by its id: the second option has the id two
    // past the first, yet takes index 1.
    dialog.m_strArg1[0] = "colours";
    dialog.m_strArg2[0] = "Cavies.pdb";
    // An argument that looks like a format must show as it is. The option's own text is a trap as
    // well, since printf would read the "% o" in "100% of" as a conversion.
    dialog.m_strArg1[1] = "%d";
    CString first;
    CString second;
    WhenDialogShows([&](CDialog* open) {
        first = ControlText(open, IDC_CHOICE_RADIO_FIRST);
        second = ControlText(open, IDC_CHOICE_RADIO_FIRST + 2);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("Import all colours from Cavies.pdb", first);
    EXPECT_STREQ("100% of %d", second);
}

TEST(OptionsDlg, FiveOptionsStackBelowTheFirstWithTheButtonsUnderThem)
{
    COptionsDlg dialog(IDD_OPTIONS);
    const char* texts[] = {"Check indexes", "Check links", "Check pedigrees", "Check litters", "Check names"};
    for (int i = 0; i < 5; ++i) {
        // Each box gets a bit of its own, from 0x1 to 0x10; masks and texts are matched by index,
        // so both arrays must grow together.
        dialog.m_masks.Add(DWORD(1) << i);
        dialog.m_texts.Add(texts[i]);
    }
    // 0x2 checks the second box, while 0x100 belongs to no box. The handler clears the second box
    // and checks the fifth, 0x10, so 0x102 ends as 0x110.
    dialog.m_dwChecked = 0x100 | 0x2;
    dialog.m_dwDisabled = 0x8;
    CRect first;
    CRect last;
    CRect ok;
    CRect templateOk;
    bool fourthEnabled = true;
    WhenDialogShows([&](CDialog* open) {
        open->GetDlgItem(IDC_OPTION_FIRST)->GetWindowRect(&first);
        open->GetDlgItem(IDC_OPTION_FIRST + 4)->GetWindowRect(&last);
        open->GetDlgItem(IDOK)->GetWindowRect(&ok);
        fourthEnabled = open->GetDlgItem(IDC_OPTION_FIRST + 3)->IsWindowEnabled() != FALSE;
        SaveShot(open, "options_five");
        static_cast<CButton*>(open->GetDlgItem(IDC_OPTION_FIRST + 1))->SetCheck(BST_UNCHECKED);
        static_cast<CButton*>(open->GetDlgItem(IDC_OPTION_FIRST + 4))->SetCheck(BST_CHECKED);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    // Five boxes have four gaps between them. The division drops a remainder, so the sum below
    // also shows that the distance divides evenly: 41 pixels would give a step of 10 and miss the
    // last box by 1.
    const int step = (last.bottom - first.bottom) / 4;
    EXPECT_GT(step, 0);
    EXPECT_EQ(first.bottom + 4 * step, last.bottom);
    EXPECT_GT(ok.top, last.bottom);
    EXPECT_FALSE(fourthEnabled);
    // The boxes' bits changed; the bit outside every mask came back as it was.
    EXPECT_EQ(DWORD(0x100 | 0x10), dialog.m_dwChecked);
}

TEST(OptionsDlg, TwoOptionsKeepTheTemplateSize)
{
    COptionsDlg small(IDD_OPTIONS);
    small.m_masks.Add(1);
    small.m_masks.Add(2);
    small.m_texts.Add("One");
    small.m_texts.Add("Two");
    CRect window;
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowRect(&window);
        prompt = ControlText(open, IDC_OPTIONS_PROMPT);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, small.DoModal());
    // No prompt was set, so this is the text shown without one.
    EXPECT_STREQ("Select the option(s) you require:", prompt);

    COptionsDlg three(IDD_OPTIONS);
    for (int i = 0; i < 3; ++i) {
        three.m_masks.Add(DWORD(1) << i);
        three.m_texts.Add("Option");
    }
    CRect grown;
    CRect firstBox;
    CRect secondBox;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowRect(&grown);
        open->GetDlgItem(IDC_OPTION_FIRST)->GetWindowRect(&firstBox);
        open->GetDlgItem(IDC_OPTION_FIRST + 1)->GetWindowRect(&secondBox);
        ClickButton(open, IDCANCEL);
    });
    three.DoModal();
    // The window with two options is the base, and the third option may add just one step between
    // boxes: 150 pixels with a step of 20 must become 170.
    EXPECT_EQ(window.Height() + (secondBox.bottom - firstBox.bottom), grown.Height());
}

} // namespace
