// The scrolling window: its sizes and bars, the wheel, and dragging the drawing with the mouse.

#include "ui/lists/gui/ScrollWnd.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/lists/gui/ListCursors.h"

#include <gtest/gtest.h>

namespace {

class CTestScrollWnd : public CScrollWnd
{
public:
    CSize Page() const { return CSize(m_cxPage, m_cyPage); }
    CSize Line() const { return CSize(m_cxLine, m_cyLine); }
    using CScrollWnd::GetCursorAt;

protected:
    void OnDraw(CDC* pDC) override
    {
        const CPoint position = GetScrollPosition();
        // The fill starts at minus the scroll position, so at position (30, 35) it begins at (-30,
        // -35) and the window shows the part scrolled to.
        pDC->FillSolidRect(-position.x, -position.y, m_cxTotal, m_cyTotal, RGB(200, 220, 240));
    }
};

LPARAM PointOf(int x, int y)
{
    // The casts keep the 16-bit pattern of a negative coordinate: -1 travels as 0xFFFF and reads
    // back as -1 when taken as a short.
    return MAKELPARAM(WORD(short(x)), WORD(short(y)));
}

class ScrollWnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Scrolling", WS_POPUP, 0, 0, 300, 300,
                                      nullptr, nullptr));
        ASSERT_TRUE(
            m_wnd.Create(AfxRegisterWndClass(0), "", WS_VISIBLE, CRect(0, 0, 200, 200), &m_parent, 1));
        m_parent.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The child goes first, since destroying the parent would destroy its child windows as
        // well.
        m_wnd.DestroyWindow();
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CTestScrollWnd m_wnd;
};

} // namespace

TEST_F(ScrollWnd, SizesGiveTenthsForPagesAndLinesAndBarsWhereTheDrawingOverflows)
{
    m_wnd.SetScrollSizes(1000, 500);
    // No page or line was given, so a page is a tenth of the drawing and a line a tenth of a page:
    // 1000 gives 100, then 10.
    EXPECT_EQ(m_wnd.Page(), CSize(100, 50));
    EXPECT_EQ(m_wnd.Line(), CSize(10, 5));
    EXPECT_TRUE(m_wnd.GetStyle() & WS_HSCROLL);
    EXPECT_TRUE(m_wnd.GetStyle() & WS_VSCROLL);
    CRect client;
    // Measured after the sizes are set, because the bars take room from the client area that
    // limits the position.
    m_wnd.GetClientRect(&client);
    m_wnd.ScrollToPosition(5000, 5000);
    EXPECT_EQ(m_wnd.GetScrollPosition(), CPoint(1000 - client.Width(), 500 - client.Height()));
    m_wnd.SendMessage(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(m_wnd.GetScrollPosition().y, 0);

    m_wnd.SetScrollSizes(150, 120, CSize(30, 20), CSize(3, 0));
    // The zero line height falls back to a tenth of the given page, 20 / 10 = 2, while the 3 given
    // across is kept.
    EXPECT_EQ(m_wnd.Line(), CSize(3, 2));
    EXPECT_FALSE(m_wnd.GetStyle() & (WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(m_wnd.GetCursorAt(10, 10, 0), 0u);
    m_wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointOf(10, 10));
    EXPECT_EQ(::GetCapture(), nullptr) << "a drawing that fits is not dragged";
    EXPECT_FALSE(m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-120))), 0));
}

TEST_F(ScrollWnd, WheelScrollsThreeLinesANotchAtMostAPage)
{
    m_wnd.SetScrollSizes(1000, 1000, CSize(0, 25), CSize(0, 4));
    EXPECT_TRUE(m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-120))), 0));
    // Three lines of 4 make 12, which is still below the page of 25.
    EXPECT_EQ(m_wnd.GetScrollPosition().y, 12);
    m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(-1200))), 0);
    // Ten notches would be 120, but one message moves no more than the page: 12 + 25 = 37.
    EXPECT_EQ(m_wnd.GetScrollPosition().y, 37) << "a page at most";
    m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(120))), 0);
    EXPECT_EQ(m_wnd.GetScrollPosition().y, 25);
    EXPECT_FALSE(m_wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, WORD(short(-120))), 0));
}

TEST_F(ScrollWnd, DraggingTheDrawingFollowsTheMouseAndStopsAtTheEdge)
{
    m_wnd.SetScrollSizes(1000, 1000);
    m_wnd.ScrollToPosition(20, 30);
    m_wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, PointOf(100, 100));
    EXPECT_EQ(::GetCapture(), m_wnd.m_hWnd);
    EXPECT_EQ(GetCursor(), LoadListCursor(IDC_DRAGGING));
    m_wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointOf(90, 95));
    // The mouse went 10 left and 5 up, so the position grows by as much, from (20, 30).
    EXPECT_EQ(m_wnd.GetScrollPosition(), CPoint(30, 35));
    m_wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, PointOf(150, 150));
    // Following the mouse exactly would give (-30, -20); both are held at 0.
    EXPECT_EQ(m_wnd.GetScrollPosition(), CPoint(0, 0)) << "dragged right beyond the left edge";
    m_wnd.SendMessage(WM_LBUTTONUP, 0, PointOf(150, 150));
    EXPECT_EQ(::GetCapture(), nullptr);
}
