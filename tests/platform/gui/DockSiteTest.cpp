// Control bars docked along the sides of a frame, one to a row, and floating in windows of their own:
// the layout, where a bar let go would dock, and each bar's place as the settings keep it.

#include "tests/support/GuiTestSupport.h"

#include "platform/gui/DockSite.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MiniDockFrame.h"
#include "platform/gui/ToolBar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A frame 400 by 300 with two bars of three buttons docked at its top, both free to dock anywhere.
class DockSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new CFrameWnd;
        ASSERT_TRUE(
            m_frame->Create(nullptr, "Dock", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
        Site().EnableDocking(CBRS_ALIGN_ANY);
        for (CToolBar* bar : {&m_first, &m_second}) {
            ASSERT_TRUE(bar->Create(m_frame));
            const TBBUTTON buttons[] = {{0, 100, TBSTATE_ENABLED, TBSTYLE_BUTTON, 0, -1},
                                        {0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, 0, -1},
                                        {1, 101, TBSTATE_ENABLED, TBSTYLE_BUTTON, 0, -1}};
            bar->AddButtons(3, buttons);
            bar->EnableDocking(CBRS_ALIGN_ANY);
            ASSERT_TRUE(Site().Dock(*bar, CBRS_ALIGN_TOP));
        }
    }
    void TearDown() override
    {
        m_frame->DestroyWindow();
        PumpPending();
    }

    CDockSite& Site() { return m_frame->GetDockSite(); }
    // The bar's rectangle in the frame's client area.
    CRect Place(const CWnd& bar) const
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        m_frame->ScreenToClient(&rect);
        return rect;
    }
    CPoint ScreenPoint(int x, int y) const
    {
        CPoint point(x, y);
        m_frame->ClientToScreen(&point);
        return point;
    }

    CFrameWnd* m_frame = nullptr;
    CToolBar m_first;
    CToolBar m_second;
};

TEST_F(DockSiteTest, BarsLieInRowsFromTheEdgeAndAcrossOrDownAsTheirSideHasThem)
{
    const int thickness = m_first.CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_EQ(Place(m_first), CRect(0, 0, 400, thickness));
    EXPECT_EQ(Place(m_second), CRect(0, thickness, 400, 2 * thickness));
    EXPECT_FALSE(m_first.GetGripperRect().IsRectEmpty());
    EXPECT_GE(m_first.GetItemRect(0).left, m_first.GetGripperRect().right)
        << "the buttons follow the gripper";

    // Docked at the left it stands below the top row, its buttons in a column.
    ASSERT_TRUE(Site().Dock(m_second, CBRS_ALIGN_LEFT));
    EXPECT_FALSE(m_second.IsHorizontal());
    const CRect left = Place(m_second);
    EXPECT_EQ(left.TopLeft(), CPoint(0, thickness));
    EXPECT_EQ(left.Width(), m_second.CalcFixedLayout(TRUE, FALSE).cx);
    EXPECT_GT(m_second.GetItemRect(2).top, m_second.GetItemRect(0).bottom);
    EXPECT_EQ(m_second.GetItemRect(2).left, m_second.GetItemRect(0).left);
    int row = -1;
    EXPECT_EQ(Site().GetSide(m_second, &row), DWORD(CBRS_ALIGN_LEFT));
    EXPECT_EQ(row, 0);

    // A bar that may dock only at the top stays where it is when sent to the right.
    m_first.EnableDocking(CBRS_ALIGN_TOP);
    EXPECT_FALSE(Site().Dock(m_first, CBRS_ALIGN_RIGHT));
    EXPECT_EQ(Site().GetSide(m_first), DWORD(CBRS_ALIGN_TOP));
}

TEST_F(DockSiteTest, ABarLetGoNearASideDocksThereAmongItsRowsAndElsewhereFloats)
{
    const int thickness = m_first.CalcFixedLayout(TRUE, TRUE).cy;
    struct Case
    {
        CPoint at; // in the frame's client area
        DWORD side;
        int row;
    };
    for (const Case& c : {Case{{200, 2}, CBRS_ALIGN_TOP, 0}, Case{{200, thickness + 4}, CBRS_ALIGN_TOP, 1},
                          Case{{200, -4}, CBRS_ALIGN_TOP, 0}, Case{{3, 150}, CBRS_ALIGN_LEFT, 0},
                          Case{{397, 150}, CBRS_ALIGN_RIGHT, 0}, Case{{200, 297}, CBRS_ALIGN_BOTTOM, 0},
                          Case{{200, 150}, 0, -1}, Case{{200, -100}, 0, -1}}) {
        int row = 99;
        EXPECT_EQ(Site().HitTest(m_second, ScreenPoint(c.at.x, c.at.y), row), c.side)
            << c.at.x << "," << c.at.y;
        EXPECT_EQ(row, c.row) << c.at.x << "," << c.at.y;
    }
    // The bar let go among the top rows leaves its own row out of the count: above the first bar's
    // middle it comes first.
    Site().Drop(m_second, ScreenPoint(200, 2), CPoint(0, 0));
    int row = -1;
    EXPECT_EQ(Site().GetSide(m_second, &row), DWORD(CBRS_ALIGN_TOP));
    EXPECT_EQ(row, 0);

    // Let go in the middle it floats with the grab point under the pointer, in a window captioned with
    // the bar's name, and comes back when its window is let go at a side.
    m_second.SetWindowText("Second");
    const CPoint middle = ScreenPoint(200, 150);
    Site().Drop(m_second, middle, CPoint(5, 4));
    ASSERT_TRUE(m_second.IsFloating());
    CMiniDockFrameWnd* window = Site().GetFloatingFrame(m_second);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(m_second.GetParent(), window);
    CString caption;
    window->GetWindowText(caption);
    EXPECT_EQ(caption, "Second");
    CRect rect;
    window->GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(middle.x - 5, middle.y - 4));
    EXPECT_EQ(Place(m_first).top, 0) << "the top row closes up";
    EXPECT_EQ(Site().GetSide(m_second), 0u);

    Site().Drop(m_second, ScreenPoint(3, 150), CPoint(5, 4));
    PumpPending();
    EXPECT_FALSE(m_second.IsFloating());
    EXPECT_EQ(Site().GetFloatingFrame(m_second), nullptr);
    EXPECT_EQ(m_second.GetParent(), m_frame);
    EXPECT_EQ(Site().GetSide(m_second), DWORD(CBRS_ALIGN_LEFT));
}

TEST_F(DockSiteTest, APlaceIsWrittenAndReadBackAndATextThatIsNoPlaceChangesNothing)
{
    ASSERT_TRUE(Site().Dock(m_second, CBRS_ALIGN_RIGHT));
    EXPECT_EQ(Site().FormatPlace(m_first), "top 0");
    EXPECT_EQ(Site().FormatPlace(m_second), "right 0");
    ASSERT_TRUE(Site().RestorePlace(m_first, "bottom 3"));
    EXPECT_EQ(Site().FormatPlace(m_first), "bottom 0") << "past the last row: the innermost";
    ASSERT_TRUE(Site().RestorePlace(m_first, "float 40 50"));
    EXPECT_EQ(Site().FormatPlace(m_first), "float 40 50");
    for (const char* text : {"", "top", "top -1", "middle 0", "float 1", "top 0 1", "float 1 2 3"}) {
        EXPECT_FALSE(Site().RestorePlace(m_second, text)) << text;
        EXPECT_EQ(Site().FormatPlace(m_second), "right 0") << text;
    }
    CToolBar stranger;
    EXPECT_EQ(Site().FormatPlace(stranger), "");
}

} // namespace
