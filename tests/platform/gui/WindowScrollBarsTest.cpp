// A window's own scroll bars, the cursor its WM_SETCURSOR sets, and named classes whose template
// controls go to the objects announced for them.

#include "platform/gui/Cursor.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndClassRegistry.h"
#include "tests/support/DialogTemplates.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shows scroll bars on a window and measures how its client area shrinks, sends mouse moves to see
// which cursor results, and builds a dialog whose control goes to an object made beforehand. A
// recording window serves the first and third tests: it notes the sizes it hears of and can answer
// WM_SETCURSOR itself. The claim function gets nothing but a control id, so the object it hands
// out travels through a namespace-level pointer, which must be set before the dialog is created.
class CSizeNotingWnd : public CWnd
{
public:
    std::vector<CSize> sizes;
    HCURSOR cursorToSet = nullptr;

protected:
    void OnSize(UINT, int cx, int cy) override { sizes.push_back(CSize(cx, cy)); }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        // With no cursor set the message falls through to CWnd, so one window can show both the
        // handled and the unhandled case.
        if (message == WM_SETCURSOR && cursorToSet) {
            SetCursor(cursorToSet);
            *pResult = TRUE;
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, pResult);
    }
};

CSize ClientSizeOf(const CWnd& wnd)
{
    CRect client;
    wnd.GetClientRect(&client);
    return client.Size();
}

// Not owned. It is null outside the test that sets it, and the claim function then claims nothing.
CWnd* g_claimedForTest = nullptr;

CWnd* ClaimTestControl(UINT nID)
{
    // Null means the control is not claimed; the dialog then still gets an object for it, but
    // another one.
    return nID == 300 ? g_claimedForTest : nullptr;
}

} // namespace

TEST(WindowScrollBars, ShownBarsNarrowTheClientAreaAndKeepWindowsRanges)
{
    CSizeNotingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "Bars", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // Sizes reported during creation are dropped, so the count below covers the scroll bar alone.
    wnd.sizes.clear();

    wnd.ShowScrollBar(SB_VERT, TRUE);
    EXPECT_EQ(ClientSizeOf(wnd), CSize(200 - barWidth, 100));
    ASSERT_EQ(wnd.sizes.size(), 1u);
    EXPECT_EQ(wnd.sizes.back(), CSize(200 - barWidth, 100));
    EXPECT_TRUE(wnd.GetStyle() & WS_VSCROLL);
    // The vertical bar is already there, so the width stays at 200 - barWidth and just the height
    // shrinks.
    wnd.ShowScrollBar(SB_BOTH, TRUE);
    EXPECT_EQ(ClientSizeOf(wnd), CSize(200 - barWidth, 100 - barHeight));

    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 95, 0};
    ASSERT_TRUE(wnd.SetScrollInfo(SB_VERT, &info));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90) << "the largest position is 99 - 10 + 1";
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 90);
    // The mask is left at 0, yet range, page and track position are expected back: the caller need
    // not fill it in.
    SCROLLINFO read{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(wnd.GetScrollInfo(SB_VERT, &read));
    EXPECT_EQ(read.nMax, 99);
    EXPECT_EQ(read.nPage, 10u);
    // No thumb is being dragged, so the track position equals the current one.
    EXPECT_EQ(read.nTrackPos, 90);
    wnd.SetScrollRange(SB_HORZ, 0, 40);
    // The return value is the position before the call, 0. This bar has no page, so 50 is cut to
    // the range's end, 40, and not to something below it.
    EXPECT_EQ(wnd.SetScrollPos(SB_HORZ, 50), 0);
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 40);

    wnd.ShowScrollBar(SB_BOTH, FALSE);
    EXPECT_EQ(ClientSizeOf(wnd), CSize(200, 100));
    EXPECT_FALSE(wnd.GetStyle() & (WS_VSCROLL | WS_HSCROLL));
    wnd.DestroyWindow();
}

TEST(WindowScrollBars, TheBorderGoesRoundTheBarsAndTheClientArea)
{
    CWnd parent;
    ASSERT_TRUE(
        parent.CreateEx(0, AfxRegisterWndClass(0), "Parent", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200,
                             100, parent.m_hWnd, nullptr));
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    wnd.ShowScrollBar(SB_VERT, TRUE);
    // A one-pixel border on every side, the bar inside it at the right.
    EXPECT_EQ(ClientSizeOf(wnd), CSize(200 - 2 - barWidth, 100 - 2));
    CPoint origin(0, 0);
    wnd.ClientToScreen(&origin);
    CRect window;
    wnd.GetWindowRect(&window);
    // The bar sits at the right and so does not shift the client origin; the border alone moves
    // it, by one pixel each way.
    EXPECT_EQ(origin, window.TopLeft() + CSize(1, 1));
    parent.DestroyWindow();
}

TEST(WindowScrollBars, MouseMovesAskForTheCursorAndUnhandledOnesGiveTheClassCursor)
{
    CSizeNotingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)), "Cursor", WS_POPUP, 0,
                             0, 100, 100, nullptr, nullptr));
    wnd.ShowWindow(SW_SHOW);
    QWidget* widget = wnd.GetQWidget();
    // sendEvent delivers before it returns, so the cursor can be checked straight after each move.
    auto move = [widget] {
        QMouseEvent event(QEvent::MouseMove, QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    wnd.cursorToSet = LoadThemeCursor(ThemeCursor::OpenHand);
    move();
    EXPECT_EQ(widget->cursor().shape(), Qt::OpenHandCursor);
    EXPECT_EQ(GetCursor(), LoadThemeCursor(ThemeCursor::OpenHand));
    wnd.cursorToSet = nullptr;
    move();
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
    wnd.DestroyWindow();
}

TEST(WindowScrollBars, NamedClassHandsTemplateControlsToTheClaimedObject)
{
    ASSERT_TRUE(RegisterNamedWndClass("PELLIDORCLAIMTEST", 0, nullptr, nullptr, ClaimTestControl));
    // A name can be registered once; the same arguments again do not make the second call succeed.
    EXPECT_FALSE(RegisterNamedWndClass("PELLIDORCLAIMTEST", 0, nullptr, nullptr, ClaimTestControl));
    CWnd claimed;
    g_claimedForTest = &claimed;
    CDialogTemplateItem announced = TemplateItem(0x82, 300, WS_VISIBLE, 5, 5, 40, 20);
    // With the ordinal at -1 the item's class is given by the name below.
    announced.m_nClassOrdinal = -1;
    announced.m_strClass = "PELLIDORCLAIMTEST";
    // The copy differs in its id alone, so the claim function's answer decides which object each
    // control gets.
    CDialogTemplateItem unannounced = announced;
    unannounced.m_nId = 301;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate(WS_POPUP, 100, 60, "Claim", {announced, unannounced})));
    EXPECT_EQ(dialog.GetDlgItem(300), &claimed);
    ASSERT_NE(dialog.GetDlgItem(301), nullptr);
    EXPECT_NE(dialog.GetDlgItem(301), &claimed);
    dialog.DestroyWindow();
    // The claimed object outlives the dialog's window and is left without a handle. The pointer to
    // it is then cleared because the object ends with this test.
    EXPECT_EQ(claimed.m_hWnd, nullptr);
    g_claimedForTest = nullptr;
}
