#include "persist/RectPlacement.h"

#include <gtest/gtest.h>

TEST(RectPlacement, CentreTruncatesTowardZero)
{
    EXPECT_EQ(RectCentre(CRect(0, 0, 5, 5)), CPoint(2, 2));
    EXPECT_EQ(RectCentre(CRect(-5, -5, 0, 0)), CPoint(-3, -3));
    EXPECT_EQ(RectCentre(CRect(10, 20, 13, 30)), CPoint(11, 25));
}

TEST(RectPlacement, KeepRectInsideMovesBackThenForward)
{
    const CRect bounds(0, 0, 100, 100);
    const struct
    {
        CRect rect;
        CRect expected;
    } cases[] = {
        {CRect(10, 10, 30, 30), CRect(10, 10, 30, 30)},     // already inside
        {CRect(90, 90, 130, 110), CRect(60, 80, 100, 100)}, // past the right and bottom
        {CRect(-20, -5, 10, 15), CRect(0, 0, 30, 20)},      // past the left and top
        {CRect(-10, 0, 120, 50), CRect(0, 0, 130, 50)},     // wider: aligned left, out on the right
        {CRect(0, 50, 10, 200), CRect(0, 0, 10, 150)},      // taller: aligned top, out at the bottom
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeepRectInside(c.rect, bounds), c.expected) << c.rect.left << "," << c.rect.top;
}
