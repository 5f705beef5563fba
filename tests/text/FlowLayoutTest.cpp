#include "text/FlowLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Positions(const CArray<int, int>& array)
{
    std::vector<int> positions;
    for (int i = 0; i < array.GetSize(); ++i)
        positions.push_back(array[i]);
    return positions;
}

} // namespace

TEST(FlowLayout, RowsOutermostStackAColumnDownwardAndStartTheNextBesideItsWidestControl)
{
    CFlowLayout layout;
    layout.m_nDirection = 0;
    layout.m_nHorzGap = 4;
    layout.m_nVertGap = 4;
    layout.SetMargins(10, 20, 5, 7);
    EXPECT_EQ(layout.Place(30, 10, FALSE, FALSE, FALSE), CPoint(10, 20));
    EXPECT_EQ(layout.Place(50, 8, FALSE, FALSE, FALSE), CPoint(10, 34));
    EXPECT_EQ(layout.Place(-6, -2, FALSE, FALSE, FALSE), CPoint(10, 46)); // counts as 0 by 0
    EXPECT_EQ(layout.Place(12, 40, FALSE, FALSE, FALSE), CPoint(10, 50));
    EXPECT_EQ(layout.Place(20, 6, FALSE, TRUE, FALSE), CPoint(64, 20));
    // A new row starts below the tallest column, back at the left.
    EXPECT_EQ(layout.Place(15, 5, TRUE, FALSE, FALSE), CPoint(10, 94));
    EXPECT_EQ(layout.GetExtent(), CSize(84 + 5, 99 + 7));
    EXPECT_EQ(layout.m_arrColumnSeparators.GetSize(), 0);
    EXPECT_EQ(layout.m_arrRowSeparators.GetSize(), 0);
}

TEST(FlowLayout, ColumnsOutermostRunARowRightwardAndStartTheNextBelowItsTallestControl)
{
    CFlowLayout layout; // columns outermost by default
    layout.m_nHorzGap = 3;
    layout.m_nVertGap = 5;
    EXPECT_EQ(layout.Place(10, 8, FALSE, FALSE, FALSE), CPoint(0, 0));
    EXPECT_EQ(layout.Place(12, 20, FALSE, FALSE, FALSE), CPoint(13, 0));
    EXPECT_EQ(layout.Place(5, 5, TRUE, FALSE, FALSE), CPoint(0, 25));
    // A new column starts right of the widest row, back at the top.
    EXPECT_EQ(layout.Place(7, 7, FALSE, TRUE, FALSE), CPoint(28, 0));
    EXPECT_EQ(layout.GetExtent(), CSize(35, 30));
}

TEST(FlowLayout, SeparatorsRecordTheClosedOuterBandsStartAndTheInnerSeparatorsPosition)
{
    CFlowLayout layout;
    layout.m_nDirection = 0;
    layout.m_nHorzGap = 4;
    layout.m_nVertGap = 4;
    layout.SetMargins(10, 20, 5, 7);
    // The first control has nothing before it to separate it from.
    EXPECT_EQ(layout.Place(30, 10, TRUE, TRUE, TRUE), CPoint(10, 20));
    EXPECT_TRUE(Positions(layout.m_arrRowSeparators).empty());
    EXPECT_TRUE(Positions(layout.m_arrColumnSeparators).empty());
    // Gap, separator of 2, gap.
    EXPECT_EQ(layout.Place(20, 6, FALSE, TRUE, TRUE), CPoint(50, 20));
    EXPECT_EQ(Positions(layout.m_arrColumnSeparators), std::vector<int>{44});
    // A new row records the start of the row it closes and no column separator.
    EXPECT_EQ(layout.Place(15, 5, TRUE, TRUE, TRUE), CPoint(10, 40));
    EXPECT_EQ(Positions(layout.m_arrRowSeparators), std::vector<int>{20});
    EXPECT_EQ(Positions(layout.m_arrColumnSeparators), std::vector<int>{44});
    EXPECT_EQ(layout.GetExtent(), CSize(70 + 5, 45 + 7));

    // The other direction swaps the roles: a new column records the column it closes.
    layout.Reset();
    layout.m_nHorzGap = 4;
    layout.m_nVertGap = 4;
    layout.Place(30, 10, FALSE, FALSE, TRUE);
    EXPECT_EQ(layout.Place(20, 6, TRUE, FALSE, TRUE), CPoint(0, 20));
    EXPECT_EQ(layout.Place(20, 6, FALSE, TRUE, TRUE), CPoint(40, 0));
    EXPECT_EQ(Positions(layout.m_arrRowSeparators), std::vector<int>{14});
    EXPECT_EQ(Positions(layout.m_arrColumnSeparators), std::vector<int>{0});
}

TEST(FlowLayout, ExtentIsZeroUntilSomethingIsPlacedWhateverTheMargins)
{
    CFlowLayout layout;
    layout.SetMargins(10, 20, 30, 40);
    EXPECT_EQ(layout.GetExtent(), CSize(0, 0));
    layout.Place(5, 6, FALSE, FALSE, TRUE);
    EXPECT_EQ(layout.GetExtent(), CSize(15 + 30, 26 + 40));

    layout.m_nDirection = 0;
    layout.Place(5, 6, FALSE, TRUE, TRUE);
    layout.Reset();
    EXPECT_EQ(layout.m_nDirection, 1);
    EXPECT_EQ(layout.m_arrColumnSeparators.GetSize(), 0);
    EXPECT_EQ(layout.GetExtent(), CSize(0, 0));
    EXPECT_EQ(layout.Place(5, 6, FALSE, FALSE, FALSE), CPoint(0, 0)); // margins gone too
}
