// The print run's windows: the "Printing" window's counts, bar and Cancel, and the starting label.

#include "print/gui/DesktopPrintWindows.h"
#include "print/gui/LabelStartDlg.h"
#include "print/gui/PrintingDlg.h"

#include "platform/gui/ProgressCtrl.h"
#include "resources/printing.h"
#include "platform/gui/DialogStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

namespace {

// The singular is used for exactly 1, so 0 reads "0 page(s)". Outside label mode the label count
// is ignored, as in the row with 3 pages and 9 labels.
TEST(PrintingWindow, TheCountsLineNamesPagesAndInLabelModeLabels)
{
    const struct
    {
        int pages;
        BOOL labelMode;
        int labels;
        const char* text;
    } cases[] = {{1, FALSE, 0, "1 page output"},
                 {0, FALSE, 0, "0 page(s) output"},
                 {3, FALSE, 9, "3 page(s) output"},
                 {1, TRUE, 1, "1 page, 1 label output"},
                 {2, TRUE, 25, "2 page(s), 25 label(s) output"}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.text, CPrintingDlg::CountsText(c.pages, c.labelMode, c.labels));
}

TEST(PrintingWindow, ShowsTheRunAndCancelStopsIt)
{
    CPrintingDlg window(TRUE, TRUE);
    // The window is the current one from its construction, before Open has created anything on
    // screen.
    EXPECT_EQ(&window, CPrintingDlg::GetCurrent());
    ASSERT_TRUE(window.Open(nullptr, "Pellidor - Report", "Office on CUPS:"));
    EXPECT_STREQ("Pellidor - Report", ControlText(&window, IDC_PRINTING_DOCUMENT));
    EXPECT_STREQ("Office on CUPS:", ControlText(&window, IDC_PRINTING_PRINTER));
    window.SetPageCount(2);
    window.SetLabelCount(30);
    // The bar takes the 4 as its position just as it is passed, not as a percentage of 6.
    window.SetProgress("Printing Bramble, Copy 1/3", 4, 6);
    EXPECT_STREQ("2 page(s), 30 label(s) output", ControlText(&window, IDC_PRINTING_COUNTS));
    EXPECT_STREQ("Printing Bramble, Copy 1/3", ControlText(&window, IDC_PRINTING_STATUS));
    auto* bar = static_cast<CProgressCtrl*>(window.GetDlgItem(IDC_PRINTING_BAR));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(4, bar->GetPos());
    SaveShot(&window, "printing-window");
    // Continue is what a print run asks to learn whether to go on: TRUE until Cancel is clicked,
    // FALSE afterwards.
    EXPECT_TRUE(window.Continue());
    ClickButton(&window, IDCANCEL);
    EXPECT_FALSE(window.Continue());
    // Cancel only records the request. The window stays up until its owner destroys it, so the run
    // can still report to it while it stops.
    EXPECT_TRUE(window.m_hWnd && window.IsWindowVisible());
}

TEST(PrintingWindow, WithoutTheBarPagesOnlyAreCounted)
{
    {
        // The inner block ends the window's life before the last check, which shows that its
        // destructor clears the current window.
        CPrintingDlg window(FALSE, FALSE);
        ASSERT_TRUE(window.Open(nullptr, "Pellidor", "Print to PDF on PDF:"));
        EXPECT_EQ(nullptr, window.GetDlgItem(IDC_PRINTING_BAR));
        window.SetPageCount(1);
        // Set on purpose although this window counts pages only: the 5 must not appear in the
        // counts line.
        window.SetLabelCount(5);
        window.SetStatusText("Page 1");
        EXPECT_STREQ("1 page output", ControlText(&window, IDC_PRINTING_COUNTS));
        EXPECT_STREQ("Page 1", ControlText(&window, IDC_PRINTING_STATUS));
    }
    EXPECT_EQ(nullptr, CPrintingDlg::GetCurrent());
}

// The members count from 0 and the edits from 1. Row 1 is shown as "2"; column 5 would be "6", but
// the sheet has 3 columns, so "3" is shown. On OK the entries "2" and "3" come back as 1 and 2.
TEST(StartingRowAndColumn, LabelsNameTheSheetAndEntriesAreKeptInIt)
{
    CLabelStartDlg dialog(nullptr, 7, 3);
    dialog.m_nStartRow = 1;
    dialog.m_nStartColumn = 5; // beyond the sheet: shown as its last column
    std::string rowLabel, columnLabel, row, column;
    // The texts are copied out here because the controls exist only while the dialog is open.
    WhenDialogShows([&](CDialog* shown) {
        rowLabel = LPCTSTR(ControlText(shown, IDC_LABEL_START_ROW_LABEL));
        columnLabel = LPCTSTR(ControlText(shown, IDC_LABEL_START_COLUMN_LABEL));
        row = LPCTSTR(ControlText(shown, IDC_LABEL_START_ROW));
        column = LPCTSTR(ControlText(shown, IDC_LABEL_START_COLUMN));
        SaveShot(shown, "label-start");
        shown->SetDlgItemText(IDC_LABEL_START_ROW, "2");
        shown->SetDlgItemText(IDC_LABEL_START_COLUMN, "3");
        ClickButton(shown, IDOK);
    });
    ASSERT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ("Starting &row (1..7):", rowLabel);
    EXPECT_EQ("Starting &column (1..3):", columnLabel);
    EXPECT_EQ("2", row);
    EXPECT_EQ("3", column);
    EXPECT_EQ(1, dialog.m_nStartRow);
    EXPECT_EQ(2, dialog.m_nStartColumn);
}

TEST(DesktopPrintWindows, TheParentIsDisabledWhileADocumentPrintsAndEnabledAgainAfter)
{
    CMyDialog parent;
    ASSERT_TRUE(parent.CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 120, 60, "Parent", {})));
    CDesktopPrintWindows windows;
    // Returns the window it disabled, which the caller keeps and hands to EnableWindow when the
    // document is done.
    CWnd* disabled = windows.DisableWindow(&parent);
    EXPECT_EQ(&parent, disabled);
    EXPECT_FALSE(parent.IsWindowEnabled());
    windows.EnableWindow(disabled, &parent);
    EXPECT_TRUE(parent.IsWindowEnabled());
    // The Printing window, opened over the parent before it is disabled, stays usable.
    {
        CPrintingDlg printing(FALSE, TRUE);
        ASSERT_TRUE(printing.Open(&parent, "Pellidor - Report", "Print to PDF on PDF:"));
        // Disabling a Qt widget also disables its child widgets, so the Printing window and its
        // Cancel button must not be caught by it, or the run could not be stopped. The button is
        // checked both through its wrapper and on the Qt widget itself.
        disabled = windows.DisableWindow(&parent);
        EXPECT_FALSE(parent.IsWindowEnabled());
        EXPECT_TRUE(printing.IsWindowEnabled());
        EXPECT_TRUE(printing.GetDlgItem(IDCANCEL)->IsWindowEnabled());
        EXPECT_TRUE(printing.GetDlgItem(IDCANCEL)->GetQWidget()->isEnabled());
        windows.EnableWindow(disabled, &parent);
    }
    // A parent destroyed while the document printed is left alone.
    disabled = windows.DisableWindow(&parent);
    // Only the window goes; the `parent` object lives on, so both pointers passed next are still
    // valid. There is nothing to compare afterwards: the test passes if EnableWindow copes with a
    // parent that has no window.
    parent.DestroyWindow();
    windows.EnableWindow(disabled, &parent);
}

} // namespace
