// The push button of the small pop-up windows: a focus loss is posted to the pop-up as its own, and a
// click hands the focus back to the pop-up.

#include "ui/controls/gui/PopupButton.h"

#include "platform/gui/Edit.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kPopupButtonId = 100;
constexpr int kPopupEditId = 101;

// A pop-up window that records the focus losses posted to it.
class CFocusLossRecorder : public CWnd
{
public:
    std::vector<WPARAM> m_losses;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KILLFOCUS) m_losses.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class PopupButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_popup.CreateEx(0, "FocusLossRecorder", "", WS_POPUP | WS_VISIBLE | WS_BORDER,
                                     CRect(50, 50, 250, 150), nullptr, 0));
        ASSERT_TRUE(m_button.Create("<", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(5, 5, 35, 30), &m_popup,
                                    kPopupButtonId));
        ASSERT_TRUE(
            m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(50, 5, 150, 30), &m_popup, kPopupEditId));
        m_popup.GetQWidget()->activateWindow();
        PumpPending();
    }
    void TearDown() override
    {
        m_popup.DestroyWindow();
        PumpPending();
    }

    CFocusLossRecorder m_popup;
    CPopupButton m_button;
    CEdit m_edit;
};

TEST_F(PopupButton, LeavingFocusIsPostedOnceToThePopupWithTheNewWindow)
{
    m_button.SetFocus();
    PumpPending();
    m_popup.m_losses.clear();
    m_edit.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return !m_popup.m_losses.empty(); }));
    PumpPending();
    ASSERT_EQ(m_popup.m_losses.size(), 1u);
    EXPECT_EQ(m_popup.m_losses[0], WPARAM(m_edit.m_hWnd));
}

TEST_F(PopupButton, AfterAClickThePopupHasTheFocus)
{
    m_edit.SetFocus();
    QTest::mouseClick(m_button.GetQWidget(), Qt::LeftButton);
    PumpPending();
    EXPECT_EQ(CWnd::GetFocus(), &m_popup);
}

} // namespace
