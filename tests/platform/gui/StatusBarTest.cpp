// Control bars: the status bar's panes, their texts, widths and drawing, and the layout of a window's
// bars through RepositionBars.

#include "tests/platform/gui/DrawFixture.h"
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/StatusBar.h"
#include "platform/gui/SysColors.h"
#include "resources/dialogs_framework.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An id with no string in the program's resources.
constexpr UINT kNoString = 59999;

// Counts its paints.
class CCountingStatusBar : public CStatusBar
{
public:
    // Tests compare the count before and after a call to see whether that call painted.
    int m_nPaints = 0;

protected:
    void OnPaint() override
    {
        ++m_nPaints;
        CStatusBar::OnPaint();
    }
};

// A top-level window of the program's own whose client area is 400 by 300.
class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorTestWindow", "Parent", WS_OVERLAPPEDWINDOW,
                                      CRect(100, 100, 500, 400), nullptr, 0));
    }

    // The bar's rectangle in the parent's client area.
    CRect BarRect(const CWnd& bar) const
    {
        // GetWindowRect answers in screen coordinates, and the parent turns them into its own.
        CRect rect;
        bar.GetWindowRect(&rect);
        m_parent.ScreenToClient(&rect);
        return rect;
    }

    // The width of the string in the font that the bar measures its panes with. If the bar used
    // another font, the width checks would fail.
    static int TextWidth(UINT nID)
    {
        CString text;
        text.LoadString(nID);
        CClientDC dc(nullptr);
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        return dc.GetTextExtent(text).cx;
    }

    // The bars are locals of the tests, so they are destroyed before this parent.
    CWnd m_parent;
};

} // namespace

TEST_F(StatusBarTest, IsAChildAlongTheBottomWithTheStatusBarIdAndATopBorder)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&m_parent));
    EXPECT_EQ(bar.GetDlgCtrlID(), int(AFX_IDW_STATUS_BAR));
    EXPECT_EQ(bar.GetParent(), &m_parent);
    EXPECT_EQ(bar.GetStyle() & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    // These are the styles the bar gets when Create is given the parent alone.
    EXPECT_EQ(bar.GetBarStyle(), CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP);

    const CRect rect = BarRect(bar);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(rect.bottom, 300);
    // The bar takes its height from its own layout calculation, so the test asks for that instead
    // of fixing a number that depends on the font.
    EXPECT_EQ(rect.Height(), bar.CalcFixedLayout(TRUE, TRUE).cy);
    EXPECT_GT(rect.Height(), 10);
}

TEST_F(StatusBarTest, IndicatorsTakeTheirStringsAndSeparatorsAreEmpty)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&m_parent));
    const UINT ids[] = {ID_SEPARATOR, IDS_DONT_SHOW_ERROR, IDS_DONT_ASK_QUESTION};
    EXPECT_TRUE(bar.SetIndicators(ids, 3));

    CString expected;
    expected.LoadString(IDS_DONT_SHOW_ERROR);
    EXPECT_STREQ(bar.GetPaneText(1), expected);
    EXPECT_STREQ(bar.GetPaneText(0), "");
    // Index 3 is one past the last pane and answers an empty text.
    EXPECT_STREQ(bar.GetPaneText(3), "");

    UINT id = 0;
    // The starting values differ from the expected ones, so the checks show that the call writes
    // them.
    UINT style = 99;
    int width = -1;
    bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(id, ID_SEPARATOR);
    EXPECT_EQ(style, SBPS_NORMAL);
    EXPECT_EQ(width, 0);
    bar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(id, UINT(IDS_DONT_ASK_QUESTION));
    EXPECT_EQ(width, TextWidth(IDS_DONT_ASK_QUESTION));
    // An index outside the bar sets the id and the width to 0.
    bar.GetPaneInfo(7, id, style, width);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(width, 0);

    EXPECT_EQ(bar.CommandToIndex(IDS_DONT_ASK_QUESTION), 2);
    EXPECT_EQ(bar.CommandToIndex(ID_SEPARATOR), 0);
    EXPECT_EQ(bar.CommandToIndex(IDS_DONT_SHOW_MESSAGE), -1);

    // An id without a string still makes a pane, an empty one.
    CString none;
    ASSERT_FALSE(none.LoadString(kNoString));
    const UINT missing[] = {IDS_DONT_SHOW_ERROR, kNoString};
    // The call answers FALSE because of the missing string but replaces the panes all the same, so
    // the checks after it see the new list.
    EXPECT_FALSE(bar.SetIndicators(missing, 2));
    EXPECT_EQ(bar.CommandToIndex(kNoString), 1);
    EXPECT_STREQ(bar.GetPaneText(1), "");
    EXPECT_FALSE(bar.SetIndicators(nullptr, 2));
}

TEST_F(StatusBarTest, PanesLieSideBySideAndAStretchingOneTakesTheRoomLeft)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&m_parent));
    const UINT ids[] = {ID_SEPARATOR, IDS_DONT_SHOW_ERROR, IDS_DONT_ASK_QUESTION};
    bar.SetIndicators(ids, 3);
    CRect panes[3];
    for (int i = 0; i < 3; ++i)
        bar.GetItemRect(i, &panes[i]);
    // Every pane is its text room plus the same edges and margins.
    const int around = panes[0].Width();
    EXPECT_GT(around, 0);
    EXPECT_EQ(panes[1].Width(), TextWidth(IDS_DONT_SHOW_ERROR) + around);
    EXPECT_EQ(panes[2].Width(), TextWidth(IDS_DONT_ASK_QUESTION) + around);
    EXPECT_EQ(panes[0].left, bar.m_cxLeftBorder);
    EXPECT_LT(panes[0].right, panes[1].left);
    EXPECT_LT(panes[1].right, panes[2].left);
    EXPECT_EQ(panes[1].top, panes[0].top);
    EXPECT_EQ(panes[1].bottom, panes[0].bottom);

    // Wide enough for all the panes, with room to spare.
    CRect client;
    bar.GetClientRect(&client);
    // Only the width changes; the height is that of the bar's client area.
    bar.MoveWindow(0, 0, 1000, client.Height());
    bar.GetClientRect(&client);
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    CRect stretched[3];
    for (int i = 0; i < 3; ++i)
        bar.GetItemRect(i, &stretched[i]);
    EXPECT_EQ(stretched[0].left, panes[0].left);
    EXPECT_EQ(stretched[2].right, client.right - bar.m_cxRightBorder);
    EXPECT_EQ(stretched[1].Width(), panes[1].Width());
    // The room the first pane gains is exactly the distance by which the last one moves to the
    // right, as the pane between keeps its width.
    EXPECT_EQ(stretched[0].Width() - panes[0].Width(), stretched[2].left - panes[2].left);

    // A wider bar gives the stretching pane all of the new room.
    bar.MoveWindow(0, 0, 1200, client.Height());
    CRect wider;
    bar.GetItemRect(0, &wider);
    EXPECT_EQ(wider.Width(), stretched[0].Width() + 200);

    // A pane that does not exist must clear the rectangle, not leave the caller's values in it.
    CRect none(1, 2, 3, 4);
    bar.GetItemRect(3, &none);
    EXPECT_TRUE(none.IsRectNull());
}

TEST_F(StatusBarTest, PaneTextIsRepaintedAtOnceWhenAskedAndOnlyWhenItChanged)
{
    CCountingStatusBar bar;
    ASSERT_TRUE(bar.Create(&m_parent));
    const UINT ids[] = {ID_SEPARATOR, IDS_DONT_SHOW_ERROR};
    bar.SetIndicators(ids, 2);
    m_parent.ShowWindow(SW_SHOW);
    // The first paint arrives through the event loop after the window is shown. It and anything
    // still waiting must be done before counting starts, or a late paint would be taken for one
    // caused by SetPaneText.
    ASSERT_TRUE(PumpUntil([&] { return bar.m_nPaints > 0; }));
    PumpPending();

    int paints = bar.m_nPaints;
    EXPECT_TRUE(bar.SetPaneText(0, "Loading Bramble"));
    // No events are pumped between the call and this check, so the paint must have happened inside
    // SetPaneText.
    EXPECT_GT(bar.m_nPaints, paints);
    EXPECT_STREQ(bar.GetPaneText(0), "Loading Bramble");

    paints = bar.m_nPaints;
    // An unchanged text still counts as success but paints nothing. The FALSE in the next call
    // stores the text without painting at once.
    EXPECT_TRUE(bar.SetPaneText(0, "Loading Bramble"));
    EXPECT_TRUE(bar.SetPaneText(1, "Later", FALSE));
    EXPECT_EQ(bar.m_nPaints, paints);
    EXPECT_STREQ(bar.GetPaneText(1), "Later");

    EXPECT_FALSE(bar.SetPaneText(2, "Nowhere"));
    EXPECT_FALSE(bar.SetPaneText(-1, "Nowhere"));
}

TEST_F(StatusBarTest, DrawsSunkenPanesInTheSystemColours)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&m_parent));
    const UINT ids[] = {ID_SEPARATOR, IDS_DONT_SHOW_ERROR};
    bar.SetIndicators(ids, 2);
    // The first pane takes the spare room, which pushes the second to the right end of the bar.
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_STRETCH, 0);
    bar.SetPaneText(0, "Bramble");
    m_parent.ShowWindow(SW_SHOW);
    PumpPending();

    const QImage image = bar.GetQWidget()->grab().toImage();
    // Turns a pixel of the image into a COLORREF, so that it can be compared with the system
    // colours.
    const auto colour = [&](int x, int y) {
        const QRgb rgb = image.pixel(x, y);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    };
    CRect pane;
    bar.GetItemRect(1, &pane);
    const int middle = (pane.top + pane.bottom) / 2;
    // A sunken pane is dark on its left and top edges and light on its right and bottom ones. The
    // right and bottom of a rectangle lie just outside it, so the last pixels are at right - 1 and
    // bottom - 1. The points are taken half way down or 3 pixels in, away from the corners, where
    // the two colours meet.
    EXPECT_EQ(colour(pane.left, middle), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(colour(pane.right - 1, middle), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(colour(pane.left - 1, middle), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(colour(pane.left + 3, pane.top), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(colour(pane.left + 3, pane.bottom - 1), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(colour(pane.left + 3, pane.bottom), GetSysColor(COLOR_BTNFACE));
    // The top border is an etched line across the whole bar.
    EXPECT_EQ(colour(pane.left, 0), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(colour(pane.left, 1), GetSysColor(COLOR_3DHILIGHT));

    // The text is drawn inside its pane.
    bar.GetItemRect(0, &pane);
    // Counts the pixels that differ from the background. The loops leave out the outermost pixel
    // on each side, as the pane's edges would count as text.
    int ink = 0;
    for (int y = pane.top + 1; y < pane.bottom - 1; ++y) {
        for (int x = pane.left + 1; x < pane.right - 1; ++x)
            ink += colour(x, y) != GetSysColor(COLOR_BTNFACE);
    }
    EXPECT_GT(ink, 10);
}

TEST_F(StatusBarTest, RepositionBarsQueriesWithoutMovingAndThenGivesTheRestToTheLeftover)
{
    CStatusBar bottom;
    ASSERT_TRUE(bottom.Create(&m_parent));
    CStatusBar top;
    // Four bars and a view with different claims to the layout: one at the bottom, one at the top,
    // one not visible, and one whose id lies outside the range that is passed. Just the first two
    // may take room.
    ASSERT_TRUE(top.Create(&m_parent, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_CONTROLBAR_FIRST + 5));
    CStatusBar hidden;
    ASSERT_TRUE(hidden.Create(&m_parent, WS_CHILD | CBRS_BOTTOM, AFX_IDW_CONTROLBAR_FIRST + 6));
    CStatusBar outside;
    ASSERT_TRUE(outside.Create(&m_parent, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_PANE_FIRST + 1));
    CWnd view;
    ASSERT_TRUE(view.Create("PellidorTestView", "", WS_CHILD | WS_VISIBLE, CRect(1, 1, 2, 2), &m_parent,
                            AFX_IDW_PANE_FIRST));
    const int height = bottom.CalcFixedLayout(TRUE, TRUE).cy;
    // Puts the top bar where no layout would, so that a query that moved it would be noticed.
    top.MoveWindow(5, 5, 10, 10);
    const CRect outsideBefore = BarRect(outside);

    // The query writes the rectangle that would be left for the view and moves nothing. One bar
    // height is missing at the top and one at the bottom, which shows that neither the hidden bar
    // nor the one outside the range was counted.
    CRect free(-1, -1, -1, -1);
    m_parent.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST,
                            CWnd::reposQuery, &free);
    EXPECT_EQ(Str(free), Str(CRect(0, height, 400, 300 - height)));
    EXPECT_EQ(Str(BarRect(top)), "5,5,15,15");
    EXPECT_EQ(Str(BarRect(view)), "1,1,2,2");

    // The same call without the query does the moving, and the view, named by the third id, gets
    // the rectangle that the query answered.
    m_parent.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST);
    EXPECT_EQ(Str(BarRect(top)), Str(CRect(0, 0, 400, height)));
    EXPECT_EQ(Str(BarRect(bottom)), Str(CRect(0, 300 - height, 400, 300)));
    EXPECT_EQ(Str(BarRect(view)), Str(free));
    EXPECT_EQ(Str(BarRect(outside)), Str(outsideBefore));

    // Laid out in a rectangle of the caller's.
    const CRect within(10, 20, 210, 220);
    m_parent.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, AFX_IDW_PANE_FIRST,
                            CWnd::reposDefault, nullptr, &within);
    EXPECT_EQ(Str(BarRect(bottom)), Str(CRect(10, 220 - height, 210, 220)));
    EXPECT_EQ(Str(BarRect(view)), Str(CRect(10, 20 + height, 210, 220 - height)));
}
