/*
 * Checks == and != for CRect, CPoint and CSize against tables that pair a plain structure with the
 * expected answer. Each row is compared with one fixed value, as class against class and as class
 * against structure. Unequal rows change a single field or swap fields, so a comparison that skips
 * a field or ignores their order fails.
 */
#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

// A class and its plain structure compare alike whichever stands on which side, const or not: equal
// exactly when every field is.

TEST(GeometryCompare, RectanglesAreEqualOnlyWhenEveryEdgeIs)
{
    const RECT base{10, 20, 30, 40};
    const struct
    {
        RECT other;
        bool equal;
    } cases[] = {
        {{10, 20, 30, 40}, true},  {{11, 20, 30, 40}, false}, {{10, 21, 30, 40}, false},
        {{10, 20, 31, 40}, false}, {{10, 20, 30, 41}, false}, {{30, 40, 10, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.other.left << "," << c.other.top << "," << c.other.right << "," << c.other.bottom);
        // Left non-const beside constRect because overload resolution can differ between the two,
        // and both must compile and agree.
        CRect rect(base);
        const CRect constRect(base);
        const CRect other(c.other);
        EXPECT_EQ(c.equal, rect == other);
        EXPECT_EQ(c.equal, constRect == other);
        EXPECT_EQ(c.equal, rect == c.other);
        EXPECT_EQ(c.equal, c.other == rect);
        // Neither side is a class here, so this needs an operator that takes two plain structures.
        EXPECT_EQ(c.equal, base == c.other);
        EXPECT_EQ(!c.equal, rect != other);
        EXPECT_EQ(!c.equal, constRect != other);
        EXPECT_EQ(!c.equal, rect != c.other);
        EXPECT_EQ(!c.equal, c.other != rect);
    }
}

TEST(GeometryCompare, PointsAndSizesAreEqualOnlyWhenBothFieldsAre)
{
    const struct
    {
        POINT other;
        bool equal;
    } cases[] = {{{3, -4}, true}, {{4, -4}, false}, {{3, 4}, false}, {{-4, 3}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.other.x << "," << c.other.y);
        CPoint point(3, -4);
        const CPoint otherPoint(c.other);
        EXPECT_EQ(c.equal, point == otherPoint);
        EXPECT_EQ(c.equal, point == c.other);
        EXPECT_EQ(c.equal, c.other == point);
        EXPECT_EQ(!c.equal, point != otherPoint);
        EXPECT_EQ(!c.equal, c.other != point);

        CSize size(3, -4);
        // The point table serves sizes too, with x as the width and y as the height.
        const SIZE plain{c.other.x, c.other.y};
        const CSize otherSize(plain);
        EXPECT_EQ(c.equal, size == otherSize);
        EXPECT_EQ(c.equal, size == plain);
        EXPECT_EQ(c.equal, plain == size);
        EXPECT_EQ(!c.equal, size != otherSize);
        EXPECT_EQ(!c.equal, plain != size);
    }
}
