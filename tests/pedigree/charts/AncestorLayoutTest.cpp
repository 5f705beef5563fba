#include "pedigree/charts/AncestorLayout.h"

#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/GenerationTextTable3.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

CGenerationTextTable3 Style(int generations, int grid, bool titles = false)
{
    CGenerationTextTable3 style;
    style.m_nGenerations = generations;
    style.ResetWidths();
    style.m_gridStyle = grid;
    style.m_nGenerationLabels = titles;
    return style;
}

CAncestorLayoutRequest Request(int width, int height, int thickness, BOOL lines = TRUE)
{
    CAncestorLayoutRequest request;
    request.drawLines = lines;
    request.width = request.unitWidth = width;
    request.height = request.unitHeight = height;
    request.thicknessX = request.thicknessY = thickness;
    request.titleHeight = 40;
    request.lineColour = 0x0000FF;
    return request;
}

// The horizontal line starting at column x at the top edge y, -1 when there is none.
int LineHeightAt(const CAncestorLayout& layout, int x, int y)
{
    for (const CRect& line : layout.m_lineRects) {
        if (line.left == x && line.top == y && line.Width() > line.Height()) return line.Height();
    }
    return -1;
}

TEST(AncestorLayout, ThreeGenerationTableAtThousandUnitsAnInch)
{
    CAncestorLayout layout;
    // 0.005 inch at 1000 units an inch.
    ASSERT_TRUE(layout.Layout(Style(3, kGridTable, true), Request(1000, 800, 5)));
    EXPECT_EQ(layout.m_columnX[0], 5);
    EXPECT_EQ(layout.m_columnWidth[0], 198); // 20 % of the 990 inside the border
    EXPECT_EQ(layout.m_lineWidth[1], 5);
    EXPECT_EQ(layout.m_columnX[1], 208);
    EXPECT_EQ(layout.m_columnWidth[1], 297 - 5);
    EXPECT_EQ(layout.m_columnX[2], 505);
    EXPECT_EQ(layout.m_columnWidth[2], 490);
    EXPECT_EQ(layout.m_usedWidth, 1000);
    // The outer border: four edges 5 units thick around the used size.
    const CRect border[] = {{0, 0, 5, layout.m_usedHeight},
                            {995, 0, 1000, layout.m_usedHeight},
                            {5, 0, 995, 5},
                            {5, layout.m_usedHeight - 5, 995, layout.m_usedHeight}};
    for (const CRect& edge : border)
        EXPECT_NE(std::find(layout.m_lineRects.begin(), layout.m_lineRects.end(), edge),
                  layout.m_lineRects.end())
            << edge.left << "," << edge.top;
    for (const CRect& line : layout.m_lineRects)
        EXPECT_TRUE(line.Width() == 5 || line.Height() == 5);
    EXPECT_EQ(layout.m_lineColours.front(), 0x0000FFu);
    EXPECT_EQ(layout.m_gapX, 0);
}

TEST(AncestorLayout, VariableTableThinsItsLinesOutwards)
{
    CAncestorLayout layout;
    ASSERT_TRUE(layout.Layout(Style(4, kGridVariableTable), Request(1000, 1000, 1)));
    EXPECT_EQ(layout.m_lineWidth[1], 3);
    EXPECT_EQ(layout.m_lineWidth[2], 2);
    EXPECT_EQ(layout.m_lineWidth[3], 1);
    EXPECT_EQ(layout.m_lineHeight[0], 4);
    EXPECT_EQ(layout.m_lineHeight[1], 3);
    // The line under the father's band, and the one under his father's.
    const CRect& father = layout.m_cellRects[size_t(AncestorSlot(0, 0))];
    EXPECT_EQ(LineHeightAt(layout, layout.m_columnX[0], father.bottom), 4);
    const CRect& grandfather = layout.m_cellRects[size_t(AncestorSlot(1, 0))];
    EXPECT_EQ(LineHeightAt(layout, layout.m_columnX[1], grandfather.bottom), 3);
}

// A bracketed chart drawn at a fifth of its prepared size, where a line rounds up to a whole unit,
// keeps its cells in proportion: their texts were fitted to the prepared cells.
TEST(AncestorLayout, ADrawnChartKeepsItsCellsInProportionToThePreparedOnes)
{
    CAncestorLayout prepared, drawn;
    ASSERT_TRUE(prepared.Layout(Style(5, kGridBracketed), Request(5000, 4000, 3)));
    CAncestorLayoutRequest small = Request(1000, 800, 3);
    small.unitWidth = 5000;
    small.unitHeight = 4000;
    ASSERT_TRUE(drawn.Layout(Style(5, kGridBracketed), small));
    for (int g = 0; g < 5; ++g) {
        const int slot = AncestorSlot(g, 0);
        const double preparedWidth = prepared.m_cellRects[size_t(slot)].Width() / 5.0;
        EXPECT_NEAR(drawn.m_cellRects[size_t(slot)].Width(), preparedWidth, 2.0) << g;
    }
}

TEST(AncestorLayout, BoxesAndBracketsKeepGapsAroundTheirCells)
{
    CAncestorLayout boxes;
    ASSERT_TRUE(boxes.Layout(Style(6, kGridBoxes), Request(4000, 6000, 3)));
    EXPECT_EQ(boxes.m_gapX, 2 * 3);
    EXPECT_EQ(boxes.m_gapY, 2 * 3);
    EXPECT_EQ(boxes.m_lineWidth[1], 0);

    CAncestorLayout brackets;
    ASSERT_TRUE(brackets.Layout(Style(6, kGridBracketed), Request(4000, 6000, 3)));
    EXPECT_EQ(brackets.m_gapX, 16 * 3);
    EXPECT_EQ(brackets.m_gapY, 4 * 3);
    // Every bracket's spine is as high as its cell and starts between the cell and its parents.
    const CRect& father = brackets.m_cellRects[size_t(AncestorSlot(0, 0))];
    const auto spine =
        std::find_if(brackets.m_lineRects.begin(), brackets.m_lineRects.end(),
                     [&](const CRect& r) { return r.top == father.top && r.bottom == father.bottom; });
    ASSERT_NE(spine, brackets.m_lineRects.end());
    EXPECT_EQ(spine->Width(), 2 * 3);
    EXPECT_GT(spine->left, father.right);
    EXPECT_LT(spine->right, brackets.m_columnX[1] + brackets.m_gapX);
}

TEST(AncestorLayout, TooSmallFails)
{
    CAncestorLayout layout;
    // 256 outermost cells in less than 256 units.
    EXPECT_FALSE(layout.Layout(Style(8, kGridBoxes), Request(2000, 255, 1)));
    EXPECT_FALSE(layout.m_valid);
    // The border takes the width, leaving the parents' column less than a unit.
    EXPECT_FALSE(layout.Layout(Style(3, kGridTable), Request(12, 1000, 5)));
    EXPECT_FALSE(layout.Layout(Style(3, kGridTable), Request(0, 1000, 1)));
    // A generation count from a damaged text is never laid out.
    EXPECT_FALSE(layout.Layout(Style(33, kGridTable), Request(1000, 1000, 1)));
    EXPECT_TRUE(layout.m_cellRects.empty());
    EXPECT_TRUE(layout.Layout(Style(8, kGridTable), Request(2000, 2000, 1)));
}

TEST(AncestorLayout, CellsInSlotOrderWithParentsSpanningTheirChildren)
{
    for (int grid : {kGridBoxes, kGridTable, kGridVariableTable, kGridBracketed}) {
        CAncestorLayout layout;
        CAncestorLayoutRequest request = Request(3000, 3000, 2);
        request.fatherPrefix = "Sire";
        ASSERT_TRUE(layout.Layout(Style(5, grid, true), request)) << grid;
        ASSERT_EQ(layout.m_cellRects.size(), 62u);
        EXPECT_EQ(layout.m_cellKeys[size_t(AncestorSlot(0, 0))], "SireFather");
        EXPECT_EQ(layout.m_cellKeys[size_t(AncestorSlot(2, 6))], "MotherMotherFather");
        for (int g = 0; g + 1 < 5; ++g) {
            for (int i = 0; i < AncestorsInGeneration(g); ++i) {
                const CRect& cell = layout.m_cellRects[size_t(AncestorSlot(g, i))];
                const CRect& father = layout.m_cellRects[size_t(AncestorSlot(g + 1, 2 * i))];
                const CRect& mother = layout.m_cellRects[size_t(AncestorSlot(g + 1, 2 * i + 1))];
                EXPECT_GE(father.left, cell.right) << grid;
                EXPECT_LT(father.bottom, mother.top + 1) << grid;
                // The parents' band is the child's band: the child's cell lies within it.
                EXPECT_LE(father.top - layout.m_gapY, cell.top) << grid;
                EXPECT_GE(mother.bottom + layout.m_gapY, cell.bottom) << grid;
            }
        }
        for (const CRect& line : layout.m_lineRects) {
            EXPECT_GE(line.left, 0);
            EXPECT_LE(line.right, layout.m_usedWidth);
            EXPECT_LE(line.bottom, layout.m_usedHeight);
        }
    }
}

TEST(AncestorLayout, PreparationLaysOutNoLinesAndColoursComeFromTheSettings)
{
    CGenerationTextTable3 style = Style(3, kGridTable, true);
    style.m_nGenderCoded = 1;
    style.m_labelBackground = CGenerationTextTable2::kAutomaticColour;
    CAncestorLayoutRequest request = Request(1000, 1000, 5, FALSE);
    request.boxBackground = 0x00AA00;
    CAncestorLayout layout;
    ASSERT_TRUE(layout.Layout(style, request));
    EXPECT_TRUE(layout.m_lineRects.empty());
    EXPECT_EQ(layout.m_cellColours[0], style.m_maleBackground);
    EXPECT_EQ(layout.m_cellColours[1], style.m_femaleBackground);
    EXPECT_EQ(layout.m_titleColours[0], 0x00AA00u);
    style.m_nGenderCoded = 0;
    request.boxBackground = CGenerationTextTable2::kAutomaticColour;
    ASSERT_TRUE(layout.Layout(style, request));
    EXPECT_EQ(layout.m_cellColours[0], kNoFill);
}

} // namespace
