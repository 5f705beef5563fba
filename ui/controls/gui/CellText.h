#pragma once
// The text of one list cell: as much of it as fits the cell, ended with "..." when it is cut short.
// This is the list window's cell-text drawing that the parents' cell handlers and the field families'
// list-cell drawing call.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

#include <functional>

class CDC;

// The text starts this far into its cell: the padding of every list's rows.
inline constexpr int kCellTextIndent = 2;
// What ends a text cut short.
inline constexpr const char* kCellEllipsis = "...";

// How much of a text a cell shows.
struct CCellTextFit
{
    int nShown = 0;         // characters drawn from the start of the text
    BOOL bEllipsis = FALSE; // "..." follows them
};

// The fit of a text of `length` characters into `avail` pixels (the cell's width less 2), given the
// width of the ellipsis and the width of each prefix of the text. A text that fits, or a cell too
// narrow for the ellipsis, shows at most `avail` characters without it; otherwise the longest prefix
// whose width plus the ellipsis stays below `avail`.
CCellTextFit FitCellText(int length, int avail, int ellipsisWidth,
                         const std::function<int(int)>& prefixWidth);

// Draws the text at 2 pixels into the cell, clipped to it and filling it with the background colour;
// the ellipsis (of `ellipsisWidth` pixels in the selected font) fills the rest of the cell. The DC's
// text and background colours are restored afterwards.
void DrawCellText(CDC* dc, const CRect& cell, COLORREF textColour, COLORREF backColour, LPCTSTR text,
                  LPCTSTR ellipsis, int ellipsisWidth);
