// The clash dialog's choice and its "Same for all", and the range dialog's checks.

#include "interchange/import/gui/ImportClashDlg.h"
#include "interchange/import/gui/ImportRangeDlg.h"

#include "interchange/import/ImportChoices.h"
#include "platform/gui/Button.h"
#include "resources/imports.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/desktop/WindowDrawing.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Goes by the exact state BST_CHECKED, so a button left indeterminate counts as not checked.
BOOL Checked(CWnd* dialog, int id)
{
    return dialog->IsDlgButtonChecked(id) == BST_CHECKED;
}

TEST(ImportClashDlg, TheChoiceIsBroughtIntoRangeAndComesBackAsChosen)
{
    // Each pair is a choice put into the dialog and the button it must come up on. 0 lies below
    // the choices and is raised to the first button, 9 lies above them and is lowered to Examine,
    // and OverwriteExisting is in range and stays as it is.
    const std::pair<int, int> shown[] = {{0, IDC_IMPORT_CLASH_MERGE_IMPORTED},
                                         {OverwriteExisting, IDC_IMPORT_CLASH_OVERWRITE},
                                         {9, IDC_IMPORT_CLASH_EXAMINE}};
    for (const auto& [choice, checked] : shown) {
        CImportClashDlg dialog(nullptr);
        dialog.m_nChoice = choice;
        ASSERT_TRUE(dialog.Create(IDD_IMPORT_CLASH));
        EXPECT_TRUE(Checked(&dialog, checked)) << choice;
        dialog.DestroyWindow();
    }

    CImportClashDlg dialog(nullptr);
    // A name as the file wrote it is shown whole.
    dialog.m_message =
        "The import record matches the existing record 'Bella ?'. Do you want the imported data merged into "
        "it, written over it, ignored, or do you want to examine the import record first?\n\nThe file writes "
        "this import record's Name as 'Bella \xF0\x9F\x90\xAD'. It held characters the program cannot keep "
        "and "
        "reads as 'Bella ?', so the existing record may be another.";
    dialog.m_nChoice = MergePreferImported;
    int chosen = 0;
    BOOL sameForAll = FALSE;
    // The steps are handed over before DoModal, which does not return until the dialog closes.
    // They must end by pressing a button that closes it, or the test would wait for ever.
    WhenDialogShows([&](CDialog* open) {
        CWnd* message = open->GetDlgItem(IDC_IMPORT_CLASH_MESSAGE);
        const auto* label = qobject_cast<QLabel*>(message->GetQWidget());
        EXPECT_EQ(label->text(), QString::fromStdString(dialog.m_message));
        // The window grew to show the longer message whole, the choices below it.
        const CRect text = GetChildRectInParent(message);
        // heightForWidth gives the height the wrapped text needs at the label's real width, so a
        // control at least that high cuts off no line.
        EXPECT_GE(text.Height(), label->heightForWidth(text.Width()));
        EXPECT_GE(GetChildRectInParent(open->GetDlgItem(IDC_IMPORT_CLASH_MERGE_IMPORTED)).top, text.bottom);
        // CheckDlgButton changes one button and leaves the rest of its group alone, so the old
        // choice is cleared by hand before the new one is set.
        open->CheckDlgButton(IDC_IMPORT_CLASH_MERGE_IMPORTED, BST_UNCHECKED);
        open->CheckDlgButton(IDC_IMPORT_CLASH_MERGE_EXISTING, BST_CHECKED);
        open->CheckDlgButton(IDC_IMPORT_CLASH_SAME_FOR_ALL, BST_CHECKED);
        SaveShot(open, "import_clash");
        ClickButton(open, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    chosen = dialog.m_nChoice;
    sameForAll = dialog.m_bSameForAll;
    EXPECT_EQ(chosen, MergePreferExisting);
    EXPECT_TRUE(sameForAll);
}

TEST(ImportClashDlg, ExaminingFirstClearsAndDisablesSameForAll)
{
    CImportClashDlg dialog(nullptr);
    // The start is a choice other than Examine with the box ticked, so that the click on Examine
    // has both a tick to clear and a box to disable.
    dialog.m_nChoice = IgnoreImported;
    dialog.m_bSameForAll = TRUE;
    ASSERT_TRUE(dialog.Create(IDD_IMPORT_CLASH));
    CWnd* sameForAll = dialog.GetDlgItem(IDC_IMPORT_CLASH_SAME_FOR_ALL);
    EXPECT_TRUE(sameForAll->IsWindowEnabled());
    EXPECT_TRUE(Checked(&dialog, IDC_IMPORT_CLASH_SAME_FOR_ALL));

    dialog.CheckDlgButton(IDC_IMPORT_CLASH_IGNORE, BST_UNCHECKED);
    ClickButton(&dialog, IDC_IMPORT_CLASH_EXAMINE);
    EXPECT_TRUE(Checked(&dialog, IDC_IMPORT_CLASH_EXAMINE));
    EXPECT_FALSE(sameForAll->IsWindowEnabled());
    EXPECT_FALSE(Checked(&dialog, IDC_IMPORT_CLASH_SAME_FOR_ALL));
    ClickButton(&dialog, IDC_IMPORT_CLASH_OVERWRITE);
    EXPECT_TRUE(sameForAll->IsWindowEnabled());

    // Saved with Examine chosen, "Same for all" never holds.
    ClickButton(&dialog, IDC_IMPORT_CLASH_EXAMINE);
    dialog.CheckDlgButton(IDC_IMPORT_CLASH_SAME_FOR_ALL, BST_CHECKED);
    // The box was ticked from code although it is disabled. Reading the controls back still gives
    // FALSE, because the choice overrules the box.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_nChoice, ExamineFirst);
    EXPECT_FALSE(dialog.m_bSameForAll);
    dialog.DestroyWindow();
}

// One pair of texts as typed and what saving them must give. The message is compared for refused
// pairs; accepted ones must give none.
struct RangeCase
{
    const char* start;
    const char* end;
    BOOL accepted;
    const char* message;
};

TEST(ImportRangeDlg, TheEndMayNotComeBeforeTheStartAndTheStartIsAtLeastOne)
{
    // An end of 0 is exempt from the order check, so 10 to 0 passes while 10 to 9 is refused.
    // Equal ends pass as a range of one record. In the last case the end is allowed, and it is the
    // start of 0 that falls below the lowest record number.
    const RangeCase cases[] = {
        {"10", "0", TRUE, ""},
        {"10", "10", TRUE, ""},
        {"10", "9", FALSE, "Ending record number may not be less than the starting record number."},
        {"0", "0", FALSE, "Please enter an integer between 1 and 1048576."},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " to " + c.end);
        CMessageRecorder messages;
        CImportRangeDlg dialog(nullptr);
        ASSERT_TRUE(dialog.Create(IDD_IMPORT_RANGE));
        EXPECT_STREQ(ControlText(&dialog, IDC_IMPORT_RANGE_START), "1");
        EXPECT_STREQ(ControlText(&dialog, IDC_IMPORT_RANGE_END), "0");
        dialog.SetDlgItemText(IDC_IMPORT_RANGE_START, c.start);
        dialog.SetDlgItemText(IDC_IMPORT_RANGE_END, c.end);
        // The texts are pointers to characters, so one side is made a std::string; comparing the
        // bare pointers would compare addresses.
        if (c.start == std::string("10") && c.end == std::string("9")) SaveShot(&dialog, "import_range");
        EXPECT_EQ(dialog.UpdateData(TRUE), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.Texts().empty());
            // Both accepted cases start at 10. An accepted case with another start needs its own
            // expected number here.
            EXPECT_EQ(dialog.m_nStartRecord, 10);
        } else {
            ASSERT_EQ(messages.Texts().size(), 1u);
            EXPECT_EQ(messages.Texts()[0], c.message);
        }
        dialog.DestroyWindow();
    }
}

} // namespace
