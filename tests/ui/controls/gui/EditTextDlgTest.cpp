// The long text editor: its two forms of the text, lines, the read-only form, its limit, a resized
// window's layout, and the two small routines kept with it.

#include "ui/controls/gui/EditTextDlg.h"

#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ResolutionDC.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Setting either form derives the other: m_strText carries "\r\n", the form the edit control
// shows, and m_strPlainText carries a bare "\n".
TEST(EditTextDlg, KeepsTheTextWithBothKindsOfLineEnds)
{
    CEditTextDlg dialog(IDD_EDIT_TEXT);
    dialog.SetPlainText("Sire\nDam\n");
    EXPECT_STREQ("Sire\r\nDam\r\n", dialog.m_strText);
    dialog.SetText("a\r\nb");
    EXPECT_STREQ("a\nb", dialog.m_strPlainText);

    // SetLines puts a line end between entries and none after the last, so one entry gives no line
    // end and an empty array gives an empty text.
    CStringArray lines;
    lines.Add("only");
    dialog.SetLines(lines);
    EXPECT_STREQ("only", dialog.m_strText);
    lines.Add("two");
    dialog.SetLines(lines);
    EXPECT_STREQ("only\r\ntwo", dialog.m_strText);
    dialog.SetLines(CStringArray());
    EXPECT_STREQ("", dialog.m_strText);

    dialog.SetPlainText("Litter 1\nLitter 2");
    CString shown;
    UINT limit = 0;
    // DoModal does not return until the dialog closes, so the steps to run inside it are handed
    // over first and close it with OK themselves.
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_LONG_TEXT);
        limit = dialog.m_edit.GetLimitText();
        open->SetDlgItemText(IDC_LONG_TEXT, "One\r\nTwo\r\nThree");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("Litter 1\r\nLitter 2", shown);
    // The limit is 4 * 1024 * 1024 characters.
    EXPECT_EQ(UINT(4194304), limit);
    EXPECT_STREQ("One\r\nTwo\r\nThree", dialog.m_strText);
    EXPECT_STREQ("One\nTwo\nThree", dialog.m_strPlainText);
    // The array still holds "only" and "two" from above; a size of 3 shows that GetLines replaces
    // the contents instead of appending.
    dialog.GetLines(lines);
    ASSERT_EQ(3, lines.GetSize());
    EXPECT_STREQ("Three", lines[2]);
}

TEST(EditTextDlg, ReadOnlyTextComesBackUnchanged)
{
    CEditTextDlg dialog(IDD_VERIFY_PEDIGREE);
    dialog.m_bReadOnly = TRUE;
    dialog.SetText("Sire: Ch. Rufus");
    CString note;
    bool noteInDialogFont = false;
    WhenDialogShows([&](CDialog* open) {
        QTest::keyClicks(dialog.m_edit.GetQWidget(), "xyz");
        // The note under the text reads as the words above it do.
        for (CWnd* child = open->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            // The note is found by how its text begins, not by a control id.
            CString text;
            child->GetWindowText(text);
            if (text.Left(5) != "NOTE:") continue;
            note = text;
            noteInDialogFont = child->GetFont() == open->GetFont();
        }
        SaveShot(open, "verify_pedigree");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("Sire: Ch. Rufus", dialog.m_strText);
    // Had no child matched, note would still be empty and this check would fail, so it also proves
    // the note was found.
    EXPECT_NE(note.Find("it isn't."), -1) << note;
    EXPECT_TRUE(noteInDialogFont);
}

TEST(EditTextDlg, ResizingKeepsButtonsAndTipAtTheBottomRight)
{
    CEditTextDlg dialog(IDD_EDIT_TEXT);
    CRect okBefore, okAfter, tipBefore, tipAfter, editBefore, editAfter, clientBefore, clientAfter;
    WhenDialogShows([&](CDialog* open) {
        // Rectangles are taken in the dialog's client coordinates, so they can be compared
        // directly with the change in client size.
        const auto rectOf = [open](int id) {
            CRect rect;
            open->GetDlgItem(id)->GetWindowRect(&rect);
            open->ScreenToClient(&rect);
            return rect;
        };
        okBefore = rectOf(IDOK);
        tipBefore = rectOf(CEditTextDlg::kTipId);
        editBefore = rectOf(IDC_LONG_TEXT);
        open->GetClientRect(&clientBefore);
        CRect window;
        open->GetWindowRect(&window);
        open->MoveWindow(window.left, window.top, window.Width() + 80, window.Height() + 40);
        PumpPending();
        okAfter = rectOf(IDOK);
        tipAfter = rectOf(CEditTextDlg::kTipId);
        editAfter = rectOf(IDC_LONG_TEXT);
        open->GetClientRect(&clientAfter);
        SaveShot(open, "edit_text_resized");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    // The growth is measured, not assumed to be 80 by 40. The two lower bounds matter: with no
    // growth the comparisons below would pass without any layout having happened.
    const int dx = clientAfter.Width() - clientBefore.Width();
    const int dy = clientAfter.Height() - clientBefore.Height();
    EXPECT_GT(dx, 40);
    EXPECT_GT(dy, 20);
    // OK moves right and down, the tip moves down only, and the edit control takes up the growth
    // in both directions.
    okBefore.OffsetRect(dx, dy);
    tipBefore.OffsetRect(0, dy);
    EXPECT_EQ(okBefore, okAfter);
    EXPECT_EQ(tipBefore, tipAfter);
    EXPECT_EQ(editBefore.Width() + dx, editAfter.Width());
    EXPECT_EQ(editBefore.Height() + dy, editAfter.Height());
}

// A point is 1/72 inch: 10 * 300 / 72 = 41.67, cut to 41. Without a DC the number comes back
// unconverted.
TEST(EditTextDlg, PointsBecomeDeviceUnitsAtTheResolution)
{
    CResolutionDC dc;
    dc.m_nLogPixelsY = 300;
    EXPECT_EQ(41, PointsToDeviceY(10, &dc));
    EXPECT_EQ(10, PointsToDeviceY(10, nullptr));

    CDWordArray values;
    values.Add(7);
    // The 3 is a value, not a count: the list runs up to the closing 0, giving 3, 4, 5 in place of
    // the old 7. A list that starts with 0 empties the array.
    SetValuesV(values, 3, 4, 5, 0);
    ASSERT_EQ(3, values.GetSize());
    EXPECT_EQ(5u, values[2]);
    SetValuesV(values, 0);
    EXPECT_EQ(0, values.GetSize());
}

} // namespace
