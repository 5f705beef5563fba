// Reading a device context's clipping region back: in device units, none told apart from an empty one;
// regions painted, framed and inverted, and made from a path.

#include "tests/platform/gui/DrawFixture.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Rgn.h"

#include <gtest/gtest.h>

using DCClipRgn = DrawTest;

TEST_F(DCClipRgn, WithoutClippingAnswersZeroAndLeavesTheRegionAlone)
{
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(1, 2, 3, 4));
    EXPECT_EQ(m_dc.GetClipRgn(&region), 0);
    CRect box;
    region.GetRgnBox(&box);
    EXPECT_EQ(Str(box), "1,2,3,4");

    // Clipping removed again is no clipping either.
    m_dc.IntersectClipRect(0, 0, 10, 10);
    m_dc.SelectClipRgn(nullptr);
    EXPECT_EQ(m_dc.GetClipRgn(&region), 0);
}

TEST_F(DCClipRgn, CopiesTheClippingInDeviceUnits)
{
    // Logical (0, 0) lies at device (50, 40).
    m_dc.SetViewportOrg(50, 40);
    m_dc.IntersectClipRect(0, 0, 20, 10);
    m_dc.ExcludeClipRect(5, 5, 10, 10);
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    EXPECT_EQ(m_dc.GetClipRgn(&region), 1);
    CRect box;
    EXPECT_EQ(region.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(Str(box), "50,40,70,50");
    EXPECT_TRUE(region.PtInRegion(54, 45));
    EXPECT_FALSE(region.PtInRegion(55, 45));

    // A copy: changing it leaves the clipping as it was.
    region.OffsetRgn(100, 100);
    CRgn again;
    ASSERT_TRUE(again.CreateRectRgn(0, 0, 1, 1));
    m_dc.GetClipRgn(&again);
    again.GetRgnBox(&box);
    EXPECT_EQ(Str(box), "50,40,70,50");
}

TEST_F(DCClipRgn, ClippingToNothingIsStillClipping)
{
    m_dc.IntersectClipRect(0, 0, 10, 10);
    m_dc.IntersectClipRect(20, 20, 30, 30);
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    EXPECT_EQ(m_dc.GetClipRgn(&region), 1);
    CRect box;
    EXPECT_EQ(region.GetRgnBox(&box), NULLREGION);
}

TEST_F(DCClipRgn, FollowsSaveAndRestore)
{
    CRgn ellipse;
    ASSERT_TRUE(ellipse.CreateEllipticRgn(0, 0, 40, 30));
    m_dc.SelectClipRgn(&ellipse);
    const int saved = m_dc.SaveDC();
    m_dc.SelectClipRgn(nullptr);
    m_dc.RestoreDC(saved);
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    EXPECT_EQ(m_dc.GetClipRgn(&region), 1);
    EXPECT_TRUE(region.EqualRgn(&ellipse));
}

TEST_F(DCClipRgn, ErrorsWithoutARegionToFillOrADeviceContext)
{
    m_dc.IntersectClipRect(0, 0, 10, 10);
    CRgn notCreated;
    EXPECT_EQ(m_dc.GetClipRgn(&notCreated), -1);
    EXPECT_EQ(m_dc.GetClipRgn(nullptr), -1);

    CDC none;
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 1, 1));
    EXPECT_EQ(none.GetClipRgn(&region), -1);
}

TEST_F(DCClipRgn, RegionsArePaintedFramedAndInverted)
{
    // Two squares side by side, 4 pixels apart: the frame follows each one's edge.
    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(2, 2, 8, 8));
    CRgn second;
    second.CreateRectRgn(12, 2, 18, 8);
    region.CombineRgn(&region, &second, RGN_OR);
    CBrush black(RGB(0, 0, 0));
    EXPECT_TRUE(m_dc.FrameRgn(&region, &black, 2, 1));
    EXPECT_EQ(Row(2, 0, 19), "..######....######..");
    EXPECT_EQ(Row(4, 0, 19), "..##..##....##..##..");
    EXPECT_TRUE(m_dc.InvertRgn(&region));
    EXPECT_EQ(Row(4, 0, 19), "....##........##....");
    m_dc.SelectObject(&black);
    EXPECT_TRUE(m_dc.PaintRgn(&region));
    EXPECT_EQ(Row(5, 0, 19), "..######....######..");
}

TEST_F(DCClipRgn, RegionFromAPathUsesItUp)
{
    CRgn region;
    EXPECT_FALSE(region.CreateFromPath(&m_dc)) << "no path ended";
    m_dc.BeginPath();
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(10, 0);
    m_dc.LineTo(10, 10);
    m_dc.CloseFigure();
    m_dc.EndPath();
    ASSERT_TRUE(region.CreateFromPath(&m_dc));
    EXPECT_TRUE(region.PtInRegion(8, 2)) << "inside the triangle";
    EXPECT_FALSE(region.PtInRegion(2, 8));
    CRgn again;
    EXPECT_FALSE(again.CreateFromPath(&m_dc));
}

TEST_F(DCClipRgn, RegionFromAPathKeepsWhatLiesOnTheSurface)
{
    // A triangle a million pixels tall (as a polygon region it would take hours): its part on the surface.
    m_dc.BeginPath();
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(1 << 20, 0);
    m_dc.LineTo(0, 1 << 20);
    m_dc.CloseFigure();
    m_dc.EndPath();
    CRgn region;
    ASSERT_TRUE(region.CreateFromPath(&m_dc));
    CRect box;
    EXPECT_EQ(region.GetRgnBox(&box), SIMPLEREGION);
    EXPECT_EQ(Str(box), "0,0,200,120");
}
