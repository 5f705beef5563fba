// Window classes of the program's own: one name per look, and the look given to the windows made
// with it.

#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndClassRegistry.h"

#include <QFrame>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr UINT kPopupStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_CLASSDC | CS_SAVEBITS;

TEST(WndClassRegistry, SameLookSharesOneNameAnotherGetsItsOwn)
{
    CBrush yellow(RGB(255, 255, 225));
    CBrush sameYellow(RGB(255, 255, 225));
    CBrush blue(RGB(0, 0, 255));
    const CString first = AfxRegisterWndClass(kPopupStyle, LoadCursor(nullptr, IDC_ARROW), yellow);
    EXPECT_EQ(first, AfxRegisterWndClass(kPopupStyle, LoadCursor(nullptr, IDC_ARROW), sameYellow));
    EXPECT_NE(first, AfxRegisterWndClass(kPopupStyle, LoadCursor(nullptr, IDC_ARROW), blue));
    EXPECT_NE(first, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), yellow));
    EXPECT_NE(first, AfxRegisterWndClass(kPopupStyle, nullptr, yellow));
    EXPECT_EQ(FindRegisteredWndClass("Pellidor:unregistered"), nullptr);
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(32513)), nullptr);
}

TEST(WndClassRegistry, WindowsTakeTheBackgroundColourEvenAfterTheBrushIsGone)
{
    CString name;
    {
        CBrush background(RGB(10, 120, 200));
        name = AfxRegisterWndClass(kPopupStyle, LoadCursor(nullptr, IDC_ARROW), background);
    }
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, name, nullptr, WS_POPUP | WS_BORDER, CRect(0, 0, 50, 30), nullptr, 0));
    QWidget* widget = wnd.GetQWidget();
    EXPECT_EQ(widget->palette().color(QPalette::Window), QColor(10, 120, 200));
    EXPECT_TRUE(widget->autoFillBackground());
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);

    // A pop-up without a caption has no frame of the window manager's: it draws its own border.
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(48, 28));
}

} // namespace
