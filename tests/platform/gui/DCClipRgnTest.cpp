// Reading a device context's clipping region back: in device units, none told apart from an empty one.

#include "tests/platform/gui/DrawFixture.h"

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
