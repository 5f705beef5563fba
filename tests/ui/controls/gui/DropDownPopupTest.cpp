// The drop-down popup base: how a popup ends (keys, focus loss), what its owner hears, and that it
// destroys its own windows and then deletes itself.

#include "ui/controls/gui/DropDownPopup.h"

#include "platform/gui/Button.h"
#include "platform/gui/SysColors.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PopupOwner.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

int g_deletedPopups = 0;

// A popup that tells its owner how it ended, as the real popups do, with a button of its own.
class CTestPopup : public CDropDownPopup
{
public:
    static constexpr int kButtonId = 1;

    explicit CTestPopup(CWnd* pOwner) : m_hWndOwner(pOwner->m_hWnd)
    {
        CreateEx(0, m_strClassName, nullptr, WS_POPUP | WS_VISIBLE | WS_BORDER, CRect(60, 120, 160, 180),
                 pOwner, 0);
        m_hWndPopup = m_hWnd;
        m_button.Create("Today", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 60, 25), this, kButtonId);
        AddOwnWindow(m_button.m_hWnd);
        SetFocus();
    }
    ~CTestPopup() override { ++g_deletedPopups; }

    void Accept() override
    {
        NotifyOwnerAccepted(m_hWndOwner, 7, 8);
        CDropDownPopup::Accept();
    }
    void Cancel() override
    {
        NotifyOwnerCancelled(m_hWndOwner);
        CDropDownPopup::Cancel();
    }

    HWND m_hWndOwner;
    CButton m_button;
};

class DropDownPopup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Open());
        g_deletedPopups = 0;
        m_popup = new CTestPopup(&m_owner);
        m_hWndPopup = m_popup->m_hWnd;
        ASSERT_TRUE(IsWindow(m_hWndPopup));
        ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == m_popup; }));
    }
    void TearDown() override
    {
        m_owner.DestroyWindow();
        PumpPending();
    }

    // The popup is gone, object and window, and the owner heard exactly this.
    void ExpectClosedWith(UINT message, WPARAM wParam, LPARAM lParam)
    {
        PumpUntil([&] { return !m_owner.m_posted.empty(); });
        PumpPending();
        EXPECT_FALSE(IsWindow(m_hWndPopup));
        EXPECT_EQ(g_deletedPopups, 1);
        ASSERT_EQ(m_owner.m_posted.size(), 1u);
        EXPECT_EQ(m_owner.m_posted[0].message, message);
        EXPECT_EQ(m_owner.m_posted[0].wParam, wParam);
        EXPECT_EQ(m_owner.m_posted[0].lParam, lParam);
    }

    CPopupOwner m_owner;
    CTestPopup* m_popup = nullptr;
    HWND m_hWndPopup = nullptr;
};

TEST_F(DropDownPopup, EscapeCancelsAndEnterAccepts)
{
    PressKey(m_popup, Qt::Key_Escape);
    ExpectClosedWith(WM_POPUPCANCEL, 0, 0);

    m_owner.m_posted.clear();
    g_deletedPopups = 0;
    m_popup = new CTestPopup(&m_owner);
    m_hWndPopup = m_popup->m_hWnd;
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == m_popup; }));
    PressKey(m_popup, Qt::Key_Return);
    ExpectClosedWith(WM_POPUPRESULT, 7, 8);
}

TEST_F(DropDownPopup, OwnerHearsOnlyTheFirstNotification)
{
    m_popup->NotifyOwnerAccepted(m_owner.m_hWnd, 1, 2);
    m_popup->NotifyOwnerAccepted(m_owner.m_hWnd, 3, 4);
    m_popup->Cancel();
    ExpectClosedWith(WM_POPUPRESULT, 1, 2);
}

TEST_F(DropDownPopup, FocusOnItsOwnButtonKeepsItOpenFocusElsewhereCancels)
{
    m_popup->m_button.SetFocus();
    PumpPending();
    ASSERT_TRUE(IsWindow(m_hWndPopup));
    EXPECT_TRUE(m_owner.m_posted.empty());

    // Back on the popup, then to the window behind it.
    m_popup->SetFocus();
    PumpPending();
    ASSERT_TRUE(IsWindow(m_hWndPopup));
    m_owner.m_edit.SetFocus();
    ExpectClosedWith(WM_POPUPCANCEL, 0, 0);
}

TEST_F(DropDownPopup, FocusLossFollowsTheFlags)
{
    m_popup->m_bCloseOnFocusLoss = FALSE;
    m_popup->OnFocusLost(m_owner.m_edit.m_hWnd);
    m_popup->OnFocusLost(nullptr);
    ASSERT_TRUE(IsWindow(m_hWndPopup));

    m_popup->m_bCloseOnFocusLoss = TRUE;
    m_popup->m_bAcceptOnFocusLoss = TRUE;
    // Another program taking the focus closes it too.
    m_popup->OnFocusLost(nullptr);
    ExpectClosedWith(WM_POPUPRESULT, 7, 8);
}

TEST_F(DropDownPopup, DestroysItsOwnWindowsWhenItGoes)
{
    // A window of its own that is not its child: only the popup's own list destroys it.
    CWnd note;
    ASSERT_TRUE(note.CreateEx(0, "Note", nullptr, WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    const HWND hWndNote = note.m_hWnd;
    m_popup->AddOwnWindow(hWndNote);
    m_popup->DestroyWindow();
    PumpPending();
    EXPECT_FALSE(IsWindow(hWndNote));
    EXPECT_EQ(g_deletedPopups, 1);
    EXPECT_TRUE(m_owner.m_posted.empty());
}

TEST_F(DropDownPopup, GoesWithItsOwnersWindow)
{
    m_owner.DestroyWindow();
    PumpPending();
    EXPECT_FALSE(IsWindow(m_hWndPopup));
    EXPECT_EQ(g_deletedPopups, 1);
}

TEST_F(DropDownPopup, HasTheTooltipBackground)
{
    const COLORREF expected = GetSysColor(COLOR_INFOBK);
    const QColor background = m_popup->GetQWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(RGB(background.red(), background.green(), background.blue()), expected);
}

} // namespace
