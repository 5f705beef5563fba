/*
 * Runs the help mode in which the next click asks for help instead of working. The test enters the
 * mode, sends Qt events straight to a button and reads what CHelpedParent collected from WM_HELP.
 * The mode is shared by the whole application and ends with one click or key, so it must be
 * entered again before each try.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Button.h"
#include "platform/gui/ContextHelp.h"
#include "platform/gui/HelpInfo.h"
#include "platform/gui/Wnd.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes the help requests that reach it.
class CHelpedParent : public CWnd
{
public:
    std::vector<HELPINFO> m_help;

    LRESULT OnHelp(WPARAM, LPARAM lParam)
    {
        // Copied by value, since the structure behind lParam belongs to the sender and may be gone
        // after the call.
        m_help.push_back(*reinterpret_cast<const HELPINFO*>(lParam));
        return TRUE;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelpedParent, CWnd)
ON_MESSAGE(WM_HELP, &CHelpedParent::OnHelp)
END_MESSAGE_MAP()

void PressOn(QWidget* widget, Qt::MouseButton button)
{
    const QPointF local(4, 4);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), button, button,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the result can be checked on the next line.
    QCoreApplication::sendEvent(widget, &press);
}

TEST(ContextHelp, TheNextLeftClickAsksForHelpOnTheControlClicked)
{
    CHelpedParent parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE, CRect(10, 10, 80, 40), &parent, 17));
    int clicks = 0;
    // Counts presses that get through to the button itself, to tell a swallowed click from an
    // ordinary one.
    QObject::connect(qobject_cast<QAbstractButton*>(button.GetQWidget()), &QAbstractButton::pressed,
                     [&clicks] { ++clicks; });

    ASSERT_TRUE(EnterContextHelpMode());
    EXPECT_FALSE(EnterContextHelpMode());
    EXPECT_TRUE(IsInContextHelpMode());
    PressOn(button.GetQWidget(), Qt::LeftButton);
    EXPECT_FALSE(IsInContextHelpMode());
    ASSERT_EQ(parent.m_help.size(), 1u); // unanswered by the button, it reached the parent
    EXPECT_EQ(parent.m_help[0].iContextType, HELPINFO_WINDOW);
    EXPECT_EQ(parent.m_help[0].iCtrlId, 17);
    EXPECT_EQ(parent.m_help[0].hItemHandle, button.m_hWnd);
    const QPoint global = button.GetQWidget()->mapToGlobal(QPoint(4, 4));
    // The position is in screen coordinates, hence the mapping from the widget's local point.
    EXPECT_EQ(parent.m_help[0].MousePos.x, global.x());
    EXPECT_EQ(clicks, 0); // the click itself reached no window

    // Esc or another button ends the mode without help.
    ASSERT_TRUE(EnterContextHelpMode());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(button.GetQWidget(), &escape);
    EXPECT_FALSE(IsInContextHelpMode());
    ASSERT_TRUE(EnterContextHelpMode());
    PressOn(button.GetQWidget(), Qt::RightButton);
    EXPECT_FALSE(IsInContextHelpMode());
    EXPECT_EQ(parent.m_help.size(), 1u);

    // With the mode off, the same press is ordinary: the button gets it and no second help request
    // is made.
    PressOn(button.GetQWidget(), Qt::LeftButton);
    EXPECT_EQ(parent.m_help.size(), 1u);
    EXPECT_EQ(clicks, 1);
    parent.DestroyWindow();
}

} // namespace
