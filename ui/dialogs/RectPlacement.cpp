/*
 * Places a block by splitting a position into a horizontal and a vertical choice; a position that
 * passes neither test of an axis is centred on it.
 */
#include "ui/dialogs/RectPlacement.h"

#include <algorithm>

bool PlacesLeft(int position)
{
    return position == PlaceLeft || position == PlaceTopLeft || position == PlaceBottomLeft;
}

bool PlacesRight(int position)
{
    return position == PlaceRight || position == PlaceTopRight || position == PlaceBottomRight;
}

bool PlacesTop(int position)
{
    return position == PlaceTop || position == PlaceTopRight || position == PlaceTopLeft;
}

bool PlacesBottom(int position)
{
    return position == PlaceBottom || position == PlaceBottomRight || position == PlaceBottomLeft;
}

CRect PlaceRectInRect(int w, int h, int left, int top, int right, int bottom, int mx, int my, int position)
{
    // The margin is deducted once, on the side the block lies against. The floor of 0 keeps the
    // clamp's bounds in order when the margin exceeds the area.
    const int availableWidth = std::max(0, right - left - mx);
    const int availableHeight = std::max(0, bottom - top - my);
    w = std::clamp(w, 0, availableWidth);
    h = std::clamp(h, 0, availableHeight);
    // With w 20, left 0, right 100 and mx 10, x is 10 at the left, 70 at the right and 10 + (90 -
    // 20) / 2 = 45 in the middle.
    const int x = PlacesLeft(position)    ? left + mx
                  : PlacesRight(position) ? right - mx - w
                                          : left + mx + (availableWidth - w) / 2;
    const int y = PlacesTop(position)      ? top + my
                  : PlacesBottom(position) ? bottom - my - h
                                           : top + my + (availableHeight - h) / 2;
    return CRect(x, y, x + w, y + h);
}
