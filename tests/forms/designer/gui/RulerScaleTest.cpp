#include "forms/designer/gui/RulerScale.h"

#include <gtest/gtest.h>

TEST(RulerScale, FinestSubdivisionsGoFirstWhileTicksWouldFallUnderThreePixelsApart)
{
    const CSize label(10, 12);
    const struct
    {
        int units;
        double pixelsPerInch;
        std::vector<int> subdivisions;
        bool labels;
    } cases[] = {
        // Centimetres: 150 px/cm keeps both levels (3 × 50 = 150 is not larger); 149.6 drops tenths.
        {2, 381, {5, 10}, true},
        {2, 380, {5}, true},
        // 15 and a bit px/cm still holds fifths (3 × 5 = 15); 14.96 drops them too.
        {2, 38.5, {5}, true},
        {2, 38, {}, true},
        // A centimetre not longer than "12" loses its numbers.
        {2, 30.4, {}, false},
        {2, 30.6, {}, true},
        // Inches halve four times at 48 pixels an inch, three at 47.
        {0, 48, {2, 2, 2, 2}, true},
        {0, 47.9, {2, 2, 2}, true},
        {1, 765, {10}, true},
        {1, 761, {}, true},
        {3, 2165, {10}, true},
        {3, 2159, {}, true},
        {9, 48, {2, 2, 2, 2}, true},
    };
    for (const auto& c : cases) {
        const SRulerScale scale = GetRulerScale(c.units, c.pixelsPerInch, label);
        EXPECT_EQ(scale.subdivisions, c.subdivisions) << c.units << " at " << c.pixelsPerInch;
        EXPECT_EQ(scale.labels, c.labels) << c.units << " at " << c.pixelsPerInch;
    }
}

TEST(RulerScale, UnitTicksAreRoundedHalfUpAndStayInsideTheRuler)
{
    EXPECT_EQ(GetRulerUnitTicks(37.5, 151), (std::vector<int>{0, 38, 75, 113, 150}));
    EXPECT_EQ(GetRulerUnitTicks(37.5, 150), (std::vector<int>{0, 38, 75, 113}));
    // 20.5 rounds up to 21; 30.75 rounds to 31, outside a ruler 31 long.
    EXPECT_EQ(GetRulerUnitTicks(10.25, 31), (std::vector<int>{0, 10, 21}));
    EXPECT_TRUE(GetRulerUnitTicks(0, 100).empty());
}
