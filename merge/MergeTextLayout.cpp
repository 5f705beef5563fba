/*
 * Turns text and sizes into rectangles for lines, cells and guides, without drawing.
 * WrapMergeTextLines breaks lines in two WrapPass runs, asking the caller's function for widths,
 * and LayOutLineBands gives the bands. For cells, LayOutMergeTextCells prepares the lines, breaks
 * them with CountCellColumns and BreakCellRows and places one character per cell; LayOutCellGrid
 * uses the same steps and rounding, so its guides match the text. Positions stay doubles and are
 * made whole only per rectangle, so rounding errors do not add up.
 */
#include "merge/MergeTextLayout.h"

#include "persist/LineBreaks.h"
#include "text/Split.h"

#include <algorithm>
#include <cctype>

namespace {
// Truncated toward zero. Sizes come from stored form texts, so a value beyond the device's coordinates
// is held at their limit rather than converted out of range.
int Truncate(double v)
{
    // Clamping comes first because converting a double outside the range of int is undefined.
    constexpr double kLimit = 1 << 30;
    return int(std::clamp(v, -kLimit, kLimit));
}

// v + 0.5 truncated toward zero, as the cells are placed.
int RoundCell(double v)
{
    return Truncate(v + 0.5);
}

// A pitch below one pixel would never leave its place: the layouts treat it as nothing to draw.
BOOL BelowOnePixel(double v)
{
    // The test is made after rounding, so 0.5 passes and 0.4 does not.
    return v + 0.5 < 1;
}

void WrapPass(const CStringArray& in, LPCTSTR separator, LPCTSTR joiner, int flags, int width,
              const MergeTextWidth& measure, CStringArray& out)
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < in.GetSize(); ++i) {
        CStringArray parts;
        SplitString(in[i], parts, separator, flags);
        if (parts.GetSize() == 0) continue;
        // The first part is taken unmeasured, so a part wider than the width still gets a line of
        // its own.
        CString current = parts[0];
        for (INT_PTR p = 1; p < parts.GetSize(); ++p) {
            const CString candidate = current + joiner + parts[p];
            if (measure(candidate) > width) {
                out.Add(current);
                current = parts[p];
            } else {
                current = candidate;
            }
        }
        if (!current.IsEmpty()) out.Add(current);
    }
}

BOOL IsWhite(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}
} // namespace

void WrapMergeTextLines(LPCTSTR text, int width, const MergeTextWidth& measure, CStringArray& lines)
{
    CStringArray split, commaPass;
    SplitLinesAtCrLf(text, split);
    // With a width of 8 and one unit per character, "red, dark green" becomes "red" and "dark
    // green" here, and the next pass splits the second into "dark" and "green".
    WrapPass(split, ",", ", ", SplitTrim, width, measure, commaPass);
    WrapPass(commaPass, " ", " ", 0, width, measure, lines);
}

std::vector<SMergeGuide> LayOutLineBands(const CRect& rect, double lineHeight, double lineGap)
{
    std::vector<SMergeGuide> bands;
    const double pitch = lineHeight + lineGap;
    for (double y = rect.top;; y += pitch) {
        // Top 0, bottom 25, height 10 and gap 2 give bands at 0, 12 and 24; the last ends at 34
        // and is marked outside.
        const CRect band(rect.left, Truncate(y), rect.right, Truncate(y + lineHeight));
        if (band.top >= rect.bottom) break;
        bands.push_back({band, band.bottom > rect.bottom});
        // Bands that do not move down would repeat for ever.
        if (BelowOnePixel(pitch)) break;
    }
    return bands;
}

int CountCellColumns(int width, double cellWidth, double gapX)
{
    const double pitch = cellWidth + gapX;
    if (BelowOnePixel(pitch)) return 0;
    int columns = Truncate(width / pitch);
    // The last cell needs no gap: with cell 10 and gap 2, width 106 holds 8 pitches (96) and the
    // 10 left make a ninth column, while width 105 stays at 8.
    if (width - pitch * columns >= cellWidth) ++columns;
    return columns;
}

void BreakCellRows(const CStringArray& lines, int columns, CStringArray& rows)
{
    rows.RemoveAll();
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines[i];
        CString row;
        for (int start = 0; start < line.GetLength();) {
            const BOOL white = IsWhite(line[start]);
            int end = start;
            while (end < line.GetLength() && IsWhite(line[end]) == white)
                ++end;
            const CString run = line.Mid(start, end - start);
            // Only a word can start a new row, so trailing white space may pass the limit: with 5
            // columns, "ab cd ef" gives "ab cd " and "ef".
            if (!row.IsEmpty() && !white && row.GetLength() + run.GetLength() > columns) {
                rows.Add(row);
                row.Empty();
            }
            row += run;
            start = end;
        }
        // An empty line gives no row, so wrapping drops blank lines.
        if (!row.IsEmpty()) rows.Add(row);
    }
}

std::vector<SMergeCell> LayOutMergeTextCells(LPCTSTR text, const CRect& rect, double cellWidth,
                                             double cellHeight, double gapX, double gapY, int options,
                                             LPCTSTR joinText)
{
    std::vector<SMergeCell> cells;
    const double pitchX = cellWidth + gapX, pitchY = cellHeight + gapY;
    if (BelowOnePixel(cellWidth) || BelowOnePixel(cellHeight) || BelowOnePixel(pitchX) ||
        BelowOnePixel(pitchY))
        return cells;
    CStringArray lines;
    SplitLinesAtCrLf(text, lines);
    if (options & kCellsJoinLines) {
        CString joined;
        JoinStringRange(joined, lines, joinText);
        lines.RemoveAll();
        lines.Add(joined);
    }
    TrimRightAll(lines);
    if ((options & kCellsWordWrap) && (options & kCellsSeveralRows)) {
        CStringArray rows;
        BreakCellRows(lines, CountCellColumns(rect.right - rect.left, cellWidth, gapX), rows);
        lines.RemoveAll();
        lines.Append(rows);
    }
    // This runs after joining, so with kCellsJoinLines the single row holds the joined text, and
    // otherwise only the first line.
    if (!(options & kCellsSeveralRows) && lines.GetSize() > 1) lines.SetSize(1);
    double y = rect.top;
    for (INT_PTR row = 0; row < lines.GetSize() && RoundCell(y) < rect.bottom; ++row, y += pitchY) {
        double x = rect.left;
        const CString& line = lines[row];
        for (int i = 0; i < line.GetLength(); ++i, x += pitchX) {
            // Both edges are rounded from the exact position, so cells without a gap touch but may
            // differ by a pixel: width 10.4 gives 0 to 10, then 10 to 21.
            const CRect cell(RoundCell(x), RoundCell(y), RoundCell(x + cellWidth), RoundCell(y + cellHeight));
            if (cell.left >= rect.right) break;
            cells.push_back({line[i], cell});
        }
    }
    return cells;
}

std::vector<SMergeGuide> LayOutCellGrid(const CRect& rect, double cellWidth, double cellHeight, double gapX,
                                        double gapY, int options)
{
    std::vector<SMergeGuide> grid;
    const double pitchX = cellWidth + gapX, pitchY = cellHeight + gapY;
    if (BelowOnePixel(cellWidth) || BelowOnePixel(cellHeight) || BelowOnePixel(pitchX) ||
        BelowOnePixel(pitchY))
        return grid;
    for (double y = rect.top; RoundCell(y) < rect.bottom; y += pitchY) {
        for (double x = rect.left;; x += pitchX) {
            const CRect cell(RoundCell(x), RoundCell(y), RoundCell(x + cellWidth), RoundCell(y + cellHeight));
            // A cell that starts inside but ends past the right or bottom edge is kept and marked
            // outside.
            if (cell.left >= rect.right) break;
            grid.push_back({cell, cell.right > rect.right || cell.bottom > rect.bottom});
        }
        if (!(options & kCellsSeveralRows)) break;
    }
    return grid;
}
