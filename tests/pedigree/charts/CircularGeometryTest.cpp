#include "pedigree/charts/CircularGeometry.h"

#include "forms/model/FrameStyle.h"
#include "pedigree/charts/GenerationTextTable4.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CircularGeometry, ChartIsTheLargestEvenSquareCentredInTheBox)
{
    CGenerationTextTable4 table;
    const CCircularGeometry wide = LayOutCircularChart(table, 301, 200, 600, 300);
    EXPECT_EQ(wide.square, CRect(50, 0, 250, 200));
    const int expected[] = {47, 72, 88, 100};
    for (int k = 0; k <= 3; ++k)
        EXPECT_EQ(wide.radii[k], expected[k]) << k;
    EXPECT_EQ(wide.centreSide, 66); // 47 × √2, rounded
    EXPECT_EQ(wide.lineX, 3);       // 0.005 inch at 600 and 300 per inch
    EXPECT_EQ(wide.lineY, 2);

    const CCircularGeometry odd = LayOutCircularChart(table, 201, 300, 600, 600);
    EXPECT_EQ(odd.square, CRect(0, 50, 200, 250));
    EXPECT_EQ(odd.radii[3], 100);
}

TEST(CircularGeometry, RingsAddingUpToMoreThanTheWholeLeaveTheCentreNothing)
{
    CGenerationTextTable4 table;
    table.m_widths[0].FromDouble(60);
    table.m_widths[1].FromDouble(30);
    table.m_widths[2].FromDouble(30);
    const CCircularGeometry geometry = LayOutCircularChart(table, 200, 200, 600, 600);
    EXPECT_EQ(geometry.radii[0], 0);
    EXPECT_EQ(geometry.centreSide, 0);
    EXPECT_EQ(geometry.radii[1], 60);
    EXPECT_EQ(geometry.radii[2], 90);
    EXPECT_EQ(geometry.radii[3], 100); // the outermost circle stays on the chart
    EXPECT_EQ(LayOutCircularChart(table, -5, 0, 600, 600).radii[3], 0);
}

TEST(CircularGeometry, DeviceCircleScalesTheRadiiAndKeepsAThinLine)
{
    CGenerationTextTable4 table;
    const CCircularGeometry geometry = LayOutCircularChart(table, 200, 200, 600, 600);
    // The device square is made square and even before its centre is taken.
    const CCircleOnDevice circle = PlaceCircleOnDevice(geometry, 3, CRect(10, 20, 111, 130), CPoint(5, 5));
    EXPECT_EQ(circle.square, CRect(15, 25, 115, 125));
    EXPECT_EQ(circle.half, 50);
    EXPECT_EQ(circle.cx, 65);
    EXPECT_EQ(circle.cy, 75);
    EXPECT_DOUBLE_EQ(circle.scale, 0.5);
    EXPECT_EQ(circle.radii[0], 24);
    EXPECT_EQ(circle.radii[3], 50);
    EXPECT_EQ(circle.line, 2); // 3 layout units at half size, rounded up from 1.5
    CGenerationTextTable4 hairline;
    hairline.m_lineThickness = MakeMeasurement(0.0009);
    const CCircularGeometry thin = LayOutCircularChart(hairline, 200, 200, 600, 600);
    EXPECT_EQ(PlaceCircleOnDevice(thin, 3, CRect(0, 0, 20, 20), CPoint()).line, 1);
    hairline.m_lineThickness = MakeMeasurement(0);
    const CCircularGeometry none = LayOutCircularChart(hairline, 200, 200, 600, 600);
    EXPECT_EQ(PlaceCircleOnDevice(none, 3, CRect(0, 0, 200, 200), CPoint()).line, 0);
}

TEST(CircularGeometry, SectorsRunClockwiseFromNineOClock)
{
    EXPECT_DOUBLE_EQ(SectorStartAngle(0, 2), -kCircleHalfPi);
    EXPECT_NEAR(SectorStartAngle(1, 2), kCircleHalfPi, 1e-9);
    const CPolarPoint left = PointAtAngle(100, 100, SectorStartAngle(0, 4), 50);
    EXPECT_NEAR(left.x, 50, 1e-4);
    EXPECT_NEAR(left.y, 100, 1e-4);
    const CPolarPoint top = PointAtAngle(100, 100, SectorStartAngle(1, 4), 50);
    EXPECT_NEAR(top.x, 100, 1e-4);
    EXPECT_NEAR(top.y, 50, 1e-4);
}

TEST(CircularGeometry, TextIsSqueezedAlongItsArcOrCentredAndSitsBelowTheOuterEdge)
{
    CCircleOnDevice circle;
    circle.cx = circle.cy = 500;
    circle.radii[0] = 200;
    circle.radii[1] = 300;
    circle.line = 0;
    // Ring 1, sector 0: the left half, from nine o'clock over the top; its inner arc is 200π long and
    // its band 100 deep.
    const double arc = 200 * kCircleTwoPi / 2;
    // The flat text as laid out, 1000 by 40 units, 10000 by 40 on the device.
    CSectorBend wide(circle, 1, 0);
    ASSERT_TRUE(wide.PlaceText(10000, 40, CSize(1000, 40)));
    // The text's top-left lies at nine o'clock, 20 % of the spare depth (60) below the outer edge (the
    // bending is exact to a ten-thousandth of a device unit).
    CPolarPoint corner = wide.Bend(0, 0);
    EXPECT_NEAR(corner.x, 500 - (300 - 12), 1e-4);
    EXPECT_NEAR(corner.y, 500, 1e-4);
    // Its top-right at three o'clock: squeezed to the whole arc.
    corner = wide.Bend(1000, 0);
    EXPECT_NEAR(corner.x, 500 + 288, 1e-4);
    EXPECT_NEAR(corner.y, 500, 1e-4);
    // Halfway along at the top, its bottom 40 further in.
    corner = wide.Bend(500, 40);
    EXPECT_NEAR(corner.x, 500, 1e-4);
    EXPECT_NEAR(corner.y, 500 - 248, 1e-4);

    CSectorBend shorter(circle, 1, 0);
    ASSERT_TRUE(shorter.PlaceText(arc / 2, 40, CSize(100, 40)));
    // A text half the arc long starts a quarter along: at half past ten.
    corner = shorter.Bend(0, 40);
    const double bottomRadius = 300 - 12 - 40;
    EXPECT_NEAR(corner.x, 500 - bottomRadius * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(corner.y, 500 - bottomRadius * std::sqrt(0.5), 1e-4);

    // No room, or nothing to draw.
    EXPECT_FALSE(CSectorBend(circle, 1, 0).PlaceText(0, 10, CSize(10, 10)));
    EXPECT_FALSE(CSectorBend(circle, 1, 0).PlaceText(10, 10, CSize(0, 10)));
    circle.radii[1] = 200;
    EXPECT_FALSE(CSectorBend(circle, 1, 0).PlaceText(10, 10, CSize(10, 10)));
}

} // namespace
