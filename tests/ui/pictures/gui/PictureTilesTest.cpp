// Placing a picture in an area at the nine alignments and tiling it.

#include "ui/pictures/gui/PictureTiles.h"

#include <gtest/gtest.h>

TEST(PictureTiles, NineAlignmentsPlaceOneRectangle)
{
    const CRect area(0, 0, 100, 60);
    const struct
    {
        int alignment;
        CPoint topLeft;
    } cases[] = {{0, {40, 20}}, {1, {40, 0}}, {2, {40, 40}}, {3, {80, 20}}, {4, {0, 20}},
                 {5, {80, 0}},  {6, {0, 0}},  {7, {80, 40}}, {8, {0, 40}}};
    for (const auto& c : cases) {
        const std::vector<CRect> tiles =
            PlacePictureTiles(area, CSize(20, 20), c.alignment, PictureTilingNone);
        ASSERT_EQ(tiles.size(), 1u) << c.alignment;
        EXPECT_EQ(tiles[0], CRect(c.topLeft.x, c.topLeft.y, c.topLeft.x + 20, c.topLeft.y + 20))
            << c.alignment;
    }
    // Larger than the area: placed as if cut to it, drawn at the full size.
    EXPECT_EQ(PlacePictureTiles(area, CSize(200, 20), 0, PictureTilingNone)[0], CRect(0, 20, 200, 40));
    EXPECT_TRUE(PlacePictureTiles(area, CSize(0, 20), 0, PictureTilingNone).empty());
    EXPECT_TRUE(PlacePictureTiles(area, CSize(20, -1), 0, PictureTilingAll).empty());
}

TEST(PictureTiles, WholeTilesOnlyOrCutOnesToo)
{
    // An area three and a half pictures wide and one high, the picture placed at the left.
    const CRect area(0, 0, 70, 20);
    const std::vector<CRect> whole = PlacePictureTiles(area, CSize(20, 20), 6, PictureTilingWhole);
    EXPECT_EQ(whole, (std::vector<CRect>{CRect(0, 0, 20, 20), CRect(20, 0, 40, 20), CRect(40, 0, 60, 20)}));
    const std::vector<CRect> all = PlacePictureTiles(area, CSize(20, 20), 6, PictureTilingAll);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all.back(), CRect(60, 0, 80, 20)) << "the cut tile at the right edge";

    // Centred: tiles spread both ways, left to right by column and top to bottom within one.
    const std::vector<CRect> centred =
        PlacePictureTiles(CRect(0, 0, 70, 30), CSize(20, 20), 0, PictureTilingAll);
    ASSERT_EQ(centred.size(), 15u) << "five columns of three";
    EXPECT_EQ(centred.front(), CRect(-15, -15, 5, 5));
    EXPECT_EQ(centred[1], CRect(-15, 5, 5, 25));
    EXPECT_EQ(centred.back(), CRect(65, 25, 85, 45));
    EXPECT_EQ(PlacePictureTiles(CRect(0, 0, 70, 30), CSize(20, 20), 0, PictureTilingWhole).size(), 3u);
}
