/*
 * Runs the time dialog modally and drives it from a callback that reads its controls, types a time
 * and presses OK, then checks the minutes left in the dialog object.
 */
#include "ui/values/gui/EditTimeDlg.h"

#include "resources/value_entry.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

TEST(EditTimeDlg, ShowsItsPromptAndReadsTheTypedTime)
{
    CEditTimeDlg dialog;
    dialog.m_time.m_nMinutes = 450;
    CString prompt;
    CString shown;
    // Registered before DoModal, which blocks until the callback closes the dialog; the texts are
    // copied out because the controls are gone afterwards.
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_TIME_PROMPT);
        shown = ControlText(open, IDC_TIME_EDIT);
        SaveShot(open, "edit_time_dialog");
        open->SetDlgItemText(IDC_TIME_EDIT, "8:15");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(prompt, "Please alter the &time as required:");
    EXPECT_STREQ(shown, "7:30am");
    EXPECT_EQ(dialog.m_time.m_nMinutes, 495);
}

TEST(EditTimeDlg, AGivenPromptReplacesTheLabelAndABlankEditGivesNoTime)
{
    CEditTimeDlg dialog;
    dialog.m_time.m_nMinutes = 600;
    dialog.m_strPrompt = "Time of the mating:";
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_TIME_PROMPT);
        open->SetDlgItemText(IDC_TIME_EDIT, "");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(prompt, "Time of the mating:");
    // -1 stands for no time, since 0 would be midnight.
    EXPECT_EQ(dialog.m_time.m_nMinutes, -1);
}
