#pragma once
// Where the text of a merge item goes: lines wrapped to the item's width and placed in fixed line
// bands, or characters placed one per cell in a grid, with the guides the designer sees. Pure
// geometry, so that the window half only draws what is laid out here.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"

#include <functional>
#include <vector>

// Options of the cell layout.
enum
{
    kCellsWordWrap = 0x1,
    kCellsJoinLines = 0x2,
    kCellsSeveralRows = 0x4,
};

// A rectangle of the designer's guide and whether it reaches past the item (drawn in red then).
struct SMergeGuide
{
    CRect rect;
    BOOL outside = FALSE;
};

// One character in its cell.
struct SMergeCell
{
    char ch = 0;
    CRect rect;
};

// The text width of a line in the font the text is drawn with.
using MergeTextWidth = std::function<int(const CString& line)>;

// The lines of the text broken to the width: first between comma-separated parts joined back with
// ", ", then between words; a separator inside parentheses never breaks.
void WrapMergeTextLines(LPCTSTR text, int width, const MergeTextWidth& measure, CStringArray& lines);
// The line bands from the top of the rectangle, each `lineHeight` high and `lineGap` apart, while a
// band's top is above the bottom.
std::vector<SMergeGuide> LayOutLineBands(const CRect& rect, double lineHeight, double lineGap);

// The cells that fit across the rectangle: whole pitches, plus a last cell that fits without its gap.
int CountCellColumns(int width, double cellWidth, double gapX);
// The lines re-broken into rows of at most `columns` characters between runs of white space, which
// stay at the end of their row; a longer word takes a row of its own.
void BreakCellRows(const CStringArray& lines, int columns, CStringArray& rows);
// Every character of the text in its cell, in drawing order; nothing when a cell or a pitch is below
// one pixel.
std::vector<SMergeCell> LayOutMergeTextCells(LPCTSTR text, const CRect& rect, double cellWidth,
                                             double cellHeight, double gapX, double gapY, int options,
                                             LPCTSTR joinText);
// The cell grid the designer sees: every row, or the first only without several rows.
std::vector<SMergeGuide> LayOutCellGrid(const CRect& rect, double cellWidth, double cellHeight, double gapX,
                                        double gapY, int options);
