// The in-place cell editor: how the first key starts it, how keys end it, and how far it widens.

#include "ui/values/gui/InPlaceEdit.h"

#include "platform/gui/Keys.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PopupOwner.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kCellEditorId = 200;

struct EndedEdit
{
    std::string text;
    UINT key;
};

// The owner's side: records how each edit ended and closes it.
class CRecordingCellEdit : public CInPlaceEdit
{
public:
    CRecordingCellEdit(CWnd* pParent, const CRect& rect, LPCTSTR text, UINT firstKey,
                       std::vector<EndedEdit>& ended)
        : CInPlaceEdit(pParent, rect, 0, kCellEditorId, text, firstKey), m_ended(ended)
    {
    }

protected:
    // A cancel is closed without an entry, so an empty list after an edit has closed means it was
    // cancelled. Posting WM_CLOSE lets this handler return before the window goes.
    void OnEndEdit() override
    {
        CString text;
        GetWindowText(text);
        if (m_nEndKey != kCancelKey) m_ended.push_back(EndedEdit{std::string(text), m_nEndKey});
        PostMessage(WM_CLOSE);
    }

private:
    // Refers to the fixture's vector, which must outlive the editor; it also keeps the results
    // after the editor's window is gone.
    std::vector<EndedEdit>& m_ended;
};

class InPlaceEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Open());
        // The list the editor sits on takes the focus when the edit ends.
        m_parent.GetQWidget()->setFocusPolicy(Qt::StrongFocus);
        m_parent.GetQWidget()->activateWindow();
        PumpPending();
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        PumpPending();
    }
    CRecordingCellEdit* Start(UINT firstKey)
    {
        // The right edge of 120 is the starting position that the widening test compares with.
        m_edit = new CRecordingCellEdit(&m_parent, CRect(20, 50, 120, 70), "Agouti", firstKey, m_ended);
        // IsOpen asks about this handle, so m_edit need not be touched after the window has
        // closed.
        m_hWndEdit = m_edit->m_hWnd;
        PumpPending();
        EXPECT_EQ(CWnd::GetFocus(), m_edit);
        return m_edit;
    }
    CString Text() const
    {
        CString text;
        m_edit->GetWindowText(text);
        return text;
    }
    bool IsOpen() const { return IsWindow(m_hWndEdit) != FALSE; }
    // Ends the edit by moving the focus to the parent, which counts as a commit, not a cancel: the
    // 'x' edit below is recorded this way. An edit that a key has already ended is only waited
    // for.
    void End()
    {
        if (IsOpen()) m_parent.SetFocus();
        PumpUntil([&] { return !IsOpen(); });
    }

    CPopupOwner m_parent;
    CRecordingCellEdit* m_edit = nullptr;
    HWND m_hWndEdit = nullptr;
    std::vector<EndedEdit> m_ended;
};

TEST_F(InPlaceEdit, TheFirstKeyDecidesWhatIsKept)
{
    int start = 0, end = 0;
    Start(CInPlaceEdit::kStartAtEnd);
    m_edit->GetSel(start, end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 6);
    End();

    // The cast gives both list elements the same type, which a braced list in a range-for needs.
    for (UINT key : {CInPlaceEdit::kStartSelected, UINT(VK_DOWN)}) {
        Start(key);
        m_edit->GetSel(start, end);
        EXPECT_EQ(start, 0) << key;
        EXPECT_EQ(end, 6) << key;
        EXPECT_STREQ(Text(), "Agouti");
        End();
    }

    Start('x');
    EXPECT_STREQ(Text(), "x") << "a typed character replaces the text";
    End();
    // Earlier edits in this test may have added entries of their own, so the last one is read.
    ASSERT_FALSE(m_ended.empty());
    EXPECT_EQ(m_ended.back().text, "x");
}

TEST_F(InPlaceEdit, EscapeRestoresAndReportsNothingWhileEnterCommits)
{
    Start('x');
    QTest::keyClick(m_edit->GetQWidget(), Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(); }));
    EXPECT_TRUE(m_ended.empty());

    Start(CInPlaceEdit::kStartAtEnd);
    QTest::keyClicks(m_edit->GetQWidget(), " roan");
    // An edit started at the end keeps the arrows for the caret; in one started with an arrow key
    // they would commit.
    QTest::keyClick(m_edit->GetQWidget(), Qt::Key_Left);
    EXPECT_TRUE(IsOpen()) << "started at the end: arrows move the caret";
    QTest::keyClick(m_edit->GetQWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !IsOpen(); }));
    // Exactly one entry shows that the cancelled 'x' edit added none. Key 13 is the carriage
    // return.
    ASSERT_EQ(m_ended.size(), 1u);
    EXPECT_EQ(m_ended[0].text, "Agouti roan");
    EXPECT_EQ(m_ended[0].key, 13u);
}

TEST_F(InPlaceEdit, WidensWithItsTextUpToTheParentsRightEdge)
{
    Start(CInPlaceEdit::kStartAtEnd);
    QTest::keyClicks(m_edit->GetQWidget(), " self");
    CRect rect;
    m_edit->GetWindowRect(&rect);
    m_parent.ScreenToClient(&rect);
    EXPECT_GE(rect.right, 120);
    SaveShot(&m_parent, "cell_editor");
    QTest::keyClicks(m_edit->GetQWidget(),
                     " with a very long description of the coat that goes on and on and on");
    // The rectangle is fetched again because the second text has widened the window since.
    m_edit->GetWindowRect(&rect);
    m_parent.ScreenToClient(&rect);
    CRect client;
    m_parent.GetClientRect(&client);
    EXPECT_EQ(rect.right, client.right);
    End();
}

} // namespace
