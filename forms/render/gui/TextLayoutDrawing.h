#pragma once
// A finished text layout drawn into a box of any size on any device: every line and run scaled from the
// layout's extents to the box, the fonts made again at the scaled size, each run's characters spread to
// its scaled width so that lines break alike at every zoom, overflowing text ended with "...", sideways
// text turned to read upwards, and the text's outlines captured in place of painting it.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"
#include "platform/gui/TakenPath.h"

#include <vector>

class CDC;
class CTextLayout;

// Drawing flags; the caller passes the first three and the last, the drawing adds the others to lines
// and runs.
enum ETextDrawFlags
{
    kTextDrawBlack = 1,               // every text in black
    kTextDrawMarkLastLine = 2,        // the last line drawn overflows
    kTextDrawMarkClippedLastLine = 4, // the last line drawn overflows when it reaches past the clip
    kTextDrawLineOverflows = 8,
    kTextDrawRunEllipsis = 16,
    kTextDrawInTextColour = 32, // every text in the DC's text colour as the call found it (greyed text)
};

// The outline of text drawn in one colour, as the DC's path took it: to be warped and filled on that DC.
struct CCapturedOutline
{
    COLORREF colour = 0;
    CTakenPath path;
};
using CCapturedOutlines = std::vector<CCapturedOutline>;

// Draws the first `lineCount` lines (-1: all) of the layout, its extents mapped onto `box`, where they
// meet `clip` (device units). With `outlines` nothing is painted: the text's outlines are appended, one
// for each change of colour. The DC's font, text colour aside, and background mode are restored.
void DrawTextLayout(const CTextLayout& layout, CDC& dc, const CRect& box, const CRect& clip,
                    CCapturedOutlines* outlines, int flags, int lineCount = -1);

// The device rectangle of a scaled rectangle of the layout and the text's top-left, top-right and
// bottom-left corners there. Sideways text reads from the bottom of the box upwards, later lines to the
// right of earlier ones; otherwise the rectangle is unchanged.
CRect RotateLayoutRect(const CRect& rect, bool rotated, const CRect& box, POINT corners[3]);
