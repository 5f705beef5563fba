#pragma once
// The geometry of the thumbnail viewer without its window: cells of one size in rows as wide as the
// window allows, the rows shown, the selected cell, hit testing, the resize corner and the keys that
// move the selection. The viewer window asks it and draws what it answers.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// No cell is smaller than this in either direction, however its corner is dragged.
inline constexpr int kThumbnailMinimumCell = 30;
// The size cells take when the profile holds none.
inline constexpr int kThumbnailDefaultCell = 120;
// How far left of and above a cell's bottom-right corner its resize corner reaches, in pixels.
inline constexpr int kThumbnailResizeCorner = 12;

// The cell size of the profile's two values (-1 for a value that is missing): both default when
// either is negative, else each raised to the minimum.
CSize ThumbnailCellSizeFromValues(int x, int y);
// The cell size kept in the program's profile under section as the entries key + "_x" and key + "_y".
CSize ReadThumbnailCellSize(LPCTSTR section, LPCTSTR key);
void WriteThumbnailCellSize(LPCTSTR section, LPCTSTR key, CSize size);

// The keys that move the selection.
enum class ThumbnailKey
{
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Right,
    Up,
    Down
};

class CThumbnailGrid
{
public:
    CSize GetCellSize() const { return m_cell; }
    // Takes a cell size (each raised to the minimum); the caller lays out again.
    void SetCellSize(CSize size);

    int GetCount() const { return m_nCount; }
    // Takes a new number of cells, lowering the selection to the last one; TRUE when the count
    // changed, and the caller lays out again.
    BOOL SetCount(int count);

    // Fits the grid into a client area: full and visible rows, columns (at least one of each) and
    // the top row held to the last top row.
    void Layout(int clientWidth, int clientHeight);
    int GetColumns() const { return m_nColumns; }
    int GetFullRows() const { return m_nFullRows; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    int GetTopRow() const { return m_nTopRow; }
    // The largest top row: the one that shows the last row at the bottom, at least 0.
    int GetLastTopRow() const;
    // Moves the top row, held between 0 and the last top row; TRUE when it moved.
    BOOL SetTopRow(int row);

    // The cell's rectangle in window coordinates.
    CRect GetCellRect(int index) const;
    // The cell under a window point, or -1.
    int HitTest(CPoint point) const;
    // The cell whose resize corner holds a window point, or -1.
    int HitTestResizeCorner(CPoint point) const;
    // TRUE when the cell's row is among the visible rows.
    BOOL IsOnScreen(int index) const;
    // Scrolls so that the cell shows (in full, or in a partly shown last row when bPartial); TRUE
    // when the top row moved.
    BOOL MakeVisible(int index, BOOL bPartial);

    int GetCurrent() const { return m_nCurrent; }
    // Selects a cell (-1 for none); TRUE when the selection changed. The caller makes it visible.
    BOOL SetCurrent(int index);
    // The cell a key moves the selection to from the current one; the current one (or -1) when the
    // key does not move it.
    int KeyTarget(ThumbnailKey key, BOOL bCtrl) const;

private:
    CSize m_cell{kThumbnailDefaultCell, kThumbnailDefaultCell};
    int m_nColumns = 0;
    int m_nTopRow = 0;
    int m_nVisibleRows = 0;
    int m_nFullRows = 0;
    int m_nCount = 0;
    int m_nCurrent = -1;
};

// The cell size a resize outline gives: its width and height, each at least the minimum.
CSize ThumbnailCellSizeFromOutline(const CRect& outline);
