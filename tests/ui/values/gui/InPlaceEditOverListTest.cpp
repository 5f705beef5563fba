// The in-place cell editor over a cell of the program's list view: it covers the cell, a commit writes
// the trimmed text into the cell, Escape leaves the cell as it was, it widens up to the list's right
// edge, and it keeps to the letters the program keeps.

#include "ui/values/gui/InPlaceEdit.h"

#include "platform/gui/Keys.h"
#include "platform/gui/LetterGate.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/MyListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr UINT kListOfCellsId = 310;
constexpr UINT kListCellEditorId = 311;

// The list's side of the editor: the trimmed text goes into the cell unless the edit was cancelled.
class CListCellEdit : public CInPlaceEdit
{
public:
    // The editor is a child of the list, so the cell rectangle must be in the list's client
    // coordinates. The cell's present text is handed over, and the first key decides whether it is
    // kept, selected or replaced.
    CListCellEdit(CMyListCtrl* pList, int nRow, int nColumn, const CRect& cell, UINT nFirstKey)
        : CInPlaceEdit(pList, cell, 0, kListCellEditorId, pList->GetItemText(nRow, nColumn), nFirstKey),
          m_pList(pList), m_nRow(nRow), m_nColumn(nColumn)
    {
    }

protected:
    // Runs when the edit ends, with m_nEndKey telling how. Everything except a cancel writes to
    // the list. The close is posted, not sent, so the window outlives this call and goes when
    // messages are next pumped.
    void OnEndEdit() override
    {
        if (m_nEndKey != kCancelKey) {
            CString text;
            GetWindowText(text);
            text.Trim();
            m_pList->SetItemText(m_nRow, m_nColumn, text);
        }
        PostMessage(WM_CLOSE);
    }

private:
    // Not owned; the list must outlive the editor.
    CMyListCtrl* m_pList;
    int m_nRow;
    int m_nColumn;
};

class InPlaceEditOverList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_frame.CreateEx(0, "PellidorCellListFrame", "Cells", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                     CRect(40, 40, 380, 220), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(8, 8, 330, 170),
                                  &m_frame, kListOfCellsId));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "Colour", LVCFMT_LEFT, 100);
        m_list.InsertColumn(2, "Born", LVCFMT_LEFT, 40);
        for (const char* name : {"Bramble", "Clover", "Dandelion"})
            m_list.InsertItem(m_list.GetItemCount(), name);
        m_list.SetItemText(1, 1, "Agouti");
        m_list.SetItemText(1, 2, "2001");
        // The editor needs an active window to take the keyboard focus, which Start checks.
        m_frame.GetQWidget()->activateWindow();
        PumpPending();
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        PumpPending();
    }
    // Starts the editor over the cell and checks that it has the focus.
    void Start(int row, int column, UINT firstKey)
    {
        ASSERT_TRUE(m_list.GetSubItemRect(row, column, LVIR_BOUNDS, m_cell));
        m_edit = new CListCellEdit(&m_list, row, column, m_cell, firstKey);
        // The handle is kept beside the pointer so that closing can be detected without touching
        // m_edit, which nothing here deletes and which should not be used once the window is gone.
        m_hWndEdit = m_edit->m_hWnd;
        ASSERT_NE(m_hWndEdit, nullptr);
        PumpPending();
        ASSERT_EQ(CWnd::GetFocus(), m_edit);
    }
    // GetWindowRect gives screen coordinates; converting them to the list's makes the result
    // comparable with m_cell.
    CRect EditRect() const
    {
        CRect rect;
        m_edit->GetWindowRect(&rect);
        m_list.ScreenToClient(&rect);
        return rect;
    }
    CString Text() const
    {
        CString text;
        m_edit->GetWindowText(text);
        return text;
    }
    void WaitForClose()
    {
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(m_hWndEdit); }));
    }
    // Meant for keys that end the edit: a key that leaves the window open would make the wait run
    // out.
    void Press(Qt::Key key)
    {
        QTest::keyClick(m_edit->GetQWidget(), key);
        WaitForClose();
    }

    CWnd m_frame;
    CMyListCtrl m_list;
    CListCellEdit* m_edit = nullptr;
    HWND m_hWndEdit = nullptr;
    CRect m_cell;
};

TEST_F(InPlaceEditOverList, CoversTheCellAndCommitsTheTrimmedText)
{
    Start(1, 1, 'R');
    EXPECT_EQ(EditRect(), m_cell);
    EXPECT_GT(m_cell.top, 0) << "the second row lies below the first";
    EXPECT_STREQ(Text(), "R") << "the typed character replaces the cell's text";
    // Together with the starting 'R' this makes "Roan" with two trailing spaces, which put the
    // trim to the test.
    QTest::keyClicks(m_edit->GetQWidget(), "oan  ");
    SaveShot(&m_frame, "cell_editor_over_list");
    Press(Qt::Key_Return);
    EXPECT_STREQ(m_list.GetItemText(1, 1), "Roan");
    EXPECT_STREQ(m_list.GetItemText(1, 0), "Clover") << "the other cells stay";
}

TEST_F(InPlaceEditOverList, EscapeAndControlCLeaveTheCellAsItWas)
{
    // Without the cancel the cell would read "Agouti self".
    Start(1, 1, CInPlaceEdit::kStartAtEnd);
    QTest::keyClicks(m_edit->GetQWidget(), " self");
    Press(Qt::Key_Escape);
    EXPECT_STREQ(m_list.GetItemText(1, 1), "Agouti");

    Start(1, 1, CInPlaceEdit::kStartAtEnd);
    QTest::keyClicks(m_edit->GetQWidget(), " self");
    // Ctrl+C reaches an edit as the control character 3.
    m_edit->SendMessage(WM_CHAR, 3);
    WaitForClose();
    EXPECT_STREQ(m_list.GetItemText(1, 1), "Agouti");
}

TEST_F(InPlaceEditOverList, ArrowStartedEditCommitsOnAnArrow)
{
    // Starting with an arrow selects all four characters of "2001", so typing replaces them, and a
    // later arrow ends the edit instead of moving the caret.
    Start(1, 2, VK_DOWN);
    int start = 0, end = 0;
    m_edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4) << "the whole text is selected";
    QTest::keyClicks(m_edit->GetQWidget(), "2003");
    Press(Qt::Key_Down);
    EXPECT_STREQ(m_list.GetItemText(1, 2), "2003");
}

TEST_F(InPlaceEditOverList, WidensUpToTheListsRightEdgeAndNoFurther)
{
    // Born is the last column and ends at 260 pixels (120 + 100 + 40) in a list 322 wide, which
    // leaves room to grow before the edge.
    Start(1, 2, CInPlaceEdit::kStartAtEnd);
    CRect client;
    m_list.GetClientRect(&client);
    QTest::keyClicks(m_edit->GetQWidget(), " or so");
    const CRect wider = EditRect();
    EXPECT_GT(wider.right, m_cell.right);
    EXPECT_LT(wider.right, client.right);
    EXPECT_EQ(wider.left, m_cell.left);
    QTest::keyClicks(m_edit->GetQWidget(), " said the breeder, who kept no notes that year");
    EXPECT_EQ(EditRect().right, client.right);
    // Tab commits too, and the whole text is stored although the box stopped growing at the edge.
    Press(Qt::Key_Tab);
    EXPECT_STREQ(m_list.GetItemText(1, 2), "2001 or so said the breeder, who kept no notes that year");
}

TEST_F(InPlaceEditOverList, RefusesTypedLettersItCannotKeepAndPastesThemPlainlyWithAHint)
{
    // The hint is a window of its own, so it is looked for by object name among the top-level
    // widgets, not inside the editor.
    const auto hintShown = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == kLetterHintName && window->isVisible()) return true;
        }
        return false;
    };
    // With everything selected, the first accepted letter replaces "Clover". The typed Ł is
    // refused and leaves "ucja ", while the pasted ś becomes a plain s. The space ends up inside
    // the text, so the trim keeps it.
    Start(1, 0, CInPlaceEdit::kStartSelected);
    QWidget* box = m_edit->GetQWidget();
    // Keys as a Polish keyboard types them: QTest::keyClicks carries only Latin-1.
    for (const QChar letter : QString::fromUtf8("Łucja ")) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(letter.toUpper().unicode()), QString(letter),
                            Qt::NoModifier);
    }
    EXPECT_TRUE(hintShown());
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Wiśniewska"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Return);
    EXPECT_STREQ(m_list.GetItemText(1, 0), "ucja Wisniewska");
}

} // namespace
