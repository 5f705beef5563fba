/*
 * Places the picture once by its alignment, then steps from that place in whole picture sizes and
 * keeps the tiles that the tiling mode accepts.
 */
#include "ui/pictures/gui/PictureTiles.h"

#include "ui/dialogs/RectPlacement.h"

#include <algorithm>

namespace {

// Whole steps of `step` needed to cover `gap`, rounded up, never below 0.
int StepsToCover(int gap, int step)
{
    return gap <= 0 ? 0 : (gap + step - 1) / step;
}

} // namespace

std::vector<CRect> PlacePictureTiles(const CRect& area, CSize size, int alignment, int tiling)
{
    std::vector<CRect> tiles;
    // Also guards StepsToCover against dividing by 0.
    if (size.cx <= 0 || size.cy <= 0) return tiles;
    const CRect placed =
        PlaceRectInRect(size.cx, size.cy, area.left, area.top, area.right, area.bottom, 0, 0, alignment);
    const CRect first(placed.left, placed.top, placed.left + size.cx, placed.top + size.cy);
    if (tiling == PictureTilingNone) {
        tiles.push_back(first);
        return tiles;
    }
    // For an area from 0 to 100, a width of 30 and the first tile at 35 to 65, left and right are
    // both 2, since (35 + 29) / 30 = 2. The columns start at -25, 5, 35, 65 and 95; whole tiling
    // keeps the middle three, other tiling values all five.
    const int left = StepsToCover(first.left - area.left, size.cx);
    const int right = StepsToCover(area.right - first.right, size.cx);
    const int above = StepsToCover(first.top - area.top, size.cy);
    const int below = StepsToCover(area.bottom - first.bottom, size.cy);
    for (int column = -left; column <= right; ++column) {
        for (int row = -above; row <= below; ++row) {
            CRect tile = first;
            tile.OffsetRect(column * size.cx, row * size.cy);
            const bool meets = tile.left < area.right && tile.right > area.left && tile.top < area.bottom &&
                               tile.bottom > area.top;
            const bool inside = tile.left >= area.left && tile.right <= area.right && tile.top >= area.top &&
                                tile.bottom <= area.bottom;
            if (tiling == PictureTilingWhole ? inside : meets) tiles.push_back(tile);
        }
    }
    return tiles;
}
