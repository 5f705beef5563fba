/*
 * Sends enable requests through a command state object to real child controls and looks at what
 * changed on them. An edit box is switched to read-only instead of being disabled when the flag
 * asks for it; a button, or an edit without the flag, is disabled as usual.
 */
#include "ui/desktop/ReadOnlyEditCmdUI.h"

#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Wnd.h"

#include <gtest/gtest.h>

namespace {

// An edit box that counts the read-only messages it receives.
class CCountingEdit : public CEdit
{
public:
    int m_nReadOnlyMessages = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Counted before the base class handles it, so the style still changes as in a plain edit
        // box.
        if (message == EM_SETREADONLY) ++m_nReadOnlyMessages;
        return CEdit::WindowProc(message, wParam, lParam);
    }
};

class ReadOnlyEditCmdUI : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_OVERLAPPEDWINDOW,
                                      CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_parent, 1));
        ASSERT_TRUE(m_button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(0, 30, 60, 50), &m_parent, 2));
    }

    void Enable(CWnd& control, BOOL on, BOOL readOnlyNotDisabled = TRUE)
    {
        // Each call uses a new state object, so nothing is remembered between calls and a repeated
        // request can be recognised only from the control itself. The changed mark is expected
        // even when the request alters nothing.
        CReadOnlyEditCmdUI state;
        state.m_bReadOnlyNotDisabled = readOnlyNotDisabled;
        state.m_pOther = &control;
        state.m_nID = UINT(control.GetDlgCtrlID());
        state.Enable(on);
        EXPECT_TRUE(state.m_bEnableChanged);
    }

    // Declared before the controls, so it is destroyed after its children.
    CWnd m_parent;
    CCountingEdit m_edit;
    CButton m_button;
};

TEST_F(ReadOnlyEditCmdUI, DisabledEditBecomesReadOnlyAndStaysEnabled)
{
    Enable(m_edit, FALSE);
    EXPECT_TRUE(m_edit.IsWindowEnabled());
    EXPECT_TRUE(m_edit.GetStyle() & ES_READONLY);
    Enable(m_edit, TRUE);
    EXPECT_TRUE(m_edit.IsWindowEnabled());
    EXPECT_FALSE(m_edit.GetStyle() & ES_READONLY);
}

TEST_F(ReadOnlyEditCmdUI, OnlyAChangeSendsAMessage)
{
    Enable(m_edit, FALSE);
    Enable(m_edit, FALSE);
    // Four calls make two changes: the second call of each pair finds the edit already in the
    // wanted state.
    EXPECT_EQ(m_edit.m_nReadOnlyMessages, 1);
    Enable(m_edit, TRUE);
    Enable(m_edit, TRUE);
    EXPECT_EQ(m_edit.m_nReadOnlyMessages, 2);
}

TEST_F(ReadOnlyEditCmdUI, ButtonsAndEditsWithoutTheFlagAreGreyed)
{
    Enable(m_button, FALSE);
    EXPECT_FALSE(m_button.IsWindowEnabled());
    Enable(m_edit, FALSE, FALSE);
    EXPECT_FALSE(m_edit.IsWindowEnabled());
    EXPECT_FALSE(m_edit.GetStyle() & ES_READONLY);
    EXPECT_EQ(m_edit.m_nReadOnlyMessages, 0);
}

} // namespace
