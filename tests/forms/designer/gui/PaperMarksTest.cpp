#include "forms/designer/gui/PaperMarks.h"

#include <gtest/gtest.h>

TEST(PaperMarks, CropMarksContinueTheFormAreasEdgesFromThePaperEdgeToHalfTheMargin)
{
    // Margins 40 left, 20 top, 10 right, 7 bottom.
    const CRect paper(100, 50, 400, 450);
    const CRect area(140, 70, 390, 443);
    const auto marks = GetCropMarks(paper, area);
    const CRect expected[kCropMarkCount] = {
        // The left and right columns up into the top margin and down into the bottom one.
        {140, 50, 141, 60},
        {389, 50, 390, 60},
        {140, 447, 141, 450},
        {389, 447, 390, 450},
        // The top and bottom rows out into the left margin and the right one.
        {100, 70, 120, 71},
        {100, 442, 120, 443},
        {395, 70, 400, 71},
        {395, 442, 400, 443},
    };
    for (int i = 0; i < kCropMarkCount; ++i)
        EXPECT_EQ(marks[i], expected[i]) << i;
}

TEST(PaperMarks, APaperWithoutMarginsHasOnlyEmptyMarks)
{
    const CRect paper(0, 0, 200, 300);
    for (const CRect& mark : GetCropMarks(paper, paper))
        EXPECT_TRUE(mark.IsRectEmpty());
}
