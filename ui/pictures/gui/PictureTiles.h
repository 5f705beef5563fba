#pragma once
// Where a picture of a given size goes in an area: placed at one of nine alignments and, when tiled,
// repeated from there in both directions to cover the area.

#include "platform/base/Geometry.h"

#include <vector>

enum EPictureTiling : int
{
    PictureTilingNone = 0,
    // Repeated, only the tiles lying wholly inside the area kept.
    PictureTilingWhole = 1,
    // Repeated, every tile meeting the area kept, cut ones at its edges too.
    PictureTilingAll = 2,
};

// The rectangles, each of the full size, to draw the picture in: from the leftmost column to the rightmost
// and top to bottom within a column. The first is placed in the area at `alignment` (EPlace of
// ui/dialogs/RectPlacement.h; a size larger than the area is reduced to it for the placing only). None for
// a width or height of 0 or less.
std::vector<CRect> PlacePictureTiles(const CRect& area, CSize size, int alignment, int tiling);
