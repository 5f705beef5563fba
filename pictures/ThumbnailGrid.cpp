/*
 * Does the integer arithmetic of a scrolling grid of equal cells. The cell size, the count and the
 * client area go into Layout, which derives the columns and rows that scrolling, hit tests and key
 * moves work from, so it has to run again after one of them changes. Until the first layout there
 * are no columns, and hit tests and visibility queries find nothing. Selection and scroll position
 * are separate state: changing the selection does not scroll.
 */
#include "pictures/ThumbnailGrid.h"

#include "platform/base/AppProfile.h"

#include <algorithm>

CSize ThumbnailCellSizeFromValues(int x, int y)
{
    // One missing value discards the other too: 200 and -1 give 120 by 120, while 10 and 200 give
    // 30 by 200.
    if (x < 0 || y < 0) return CSize(kThumbnailDefaultCell, kThumbnailDefaultCell);
    return CSize(std::max(x, kThumbnailMinimumCell), std::max(y, kThumbnailMinimumCell));
}

CSize ReadThumbnailCellSize(LPCTSTR section, LPCTSTR key)
{
    const CAppProfile& profile = AfxGetAppProfile();
    const CString keyText(key);
    return ThumbnailCellSizeFromValues(profile.GetProfileInt(section, keyText + "_x", -1),
                                       profile.GetProfileInt(section, keyText + "_y", -1));
}

void WriteThumbnailCellSize(LPCTSTR section, LPCTSTR key, CSize size)
{
    const CAppProfile& profile = AfxGetAppProfile();
    const CString keyText(key);
    profile.WriteProfileInt(section, keyText + "_x", size.cx);
    profile.WriteProfileInt(section, keyText + "_y", size.cy);
}

CSize ThumbnailCellSizeFromOutline(const CRect& outline)
{
    return CSize(std::max(outline.Width(), kThumbnailMinimumCell),
                 std::max(outline.Height(), kThumbnailMinimumCell));
}

void CThumbnailGrid::SetCellSize(CSize size)
{
    m_cell =
        CSize(std::max(int(size.cx), kThumbnailMinimumCell), std::max(int(size.cy), kThumbnailMinimumCell));
}

BOOL CThumbnailGrid::SetCount(int count)
{
    count = std::max(count, 0);
    if (count == m_nCount) return FALSE;
    m_nCount = count;
    // An emptied grid ends with -1, no selection. With cell 7 selected, a drop from 10 cells to 4
    // selects cell 3.
    m_nCurrent = std::min(m_nCurrent, m_nCount - 1);
    return TRUE;
}

void CThumbnailGrid::Layout(int clientWidth, int clientHeight)
{
    // The minimum cell size keeps the divisors above 0. A client area of 400 by 300 with cells of
    // 120 has 2 full rows, 3 visible ones (240 is less than 300) and 3 columns.
    m_nFullRows = std::max(clientHeight / m_cell.cy, 1);
    m_nVisibleRows = m_nFullRows + (m_nFullRows * m_cell.cy < clientHeight ? 1 : 0);
    m_nColumns = std::max(clientWidth / m_cell.cx, 1);
    // Comes last because the last top row depends on the new columns and full rows.
    m_nTopRow = std::min(m_nTopRow, GetLastTopRow());
}

int CThumbnailGrid::GetLastTopRow() const
{
    if (m_nColumns <= 0) return 0;
    // Rounds the rows up: 10 cells in 3 columns make 4 rows, so with 2 full rows the last top row
    // is 2.
    return std::max((m_nCount + m_nColumns - 1) / m_nColumns - m_nFullRows, 0);
}

BOOL CThumbnailGrid::SetTopRow(int row)
{
    row = std::clamp(row, 0, GetLastTopRow());
    if (row == m_nTopRow) return FALSE;
    m_nTopRow = row;
    return TRUE;
}

CRect CThumbnailGrid::GetCellRect(int index) const
{
    const int columns = std::max(m_nColumns, 1);
    // Cells above the top row get a negative y. In 3 columns of 120 with top row 1, cell 7 starts
    // at (120, 120).
    const CPoint topLeft((index % columns) * m_cell.cx, (index / columns - m_nTopRow) * m_cell.cy);
    return CRect(topLeft, m_cell);
}

int CThumbnailGrid::HitTest(CPoint point) const
{
    // Division rounds towards zero, so a point just outside the left or top edge would otherwise
    // hit the first column or row.
    if (point.x < 0 || point.y < 0) return -1;
    const int column = point.x / m_cell.cx;
    // Without this, the blank strip right of the last column would hit a cell of the next row.
    if (column >= m_nColumns) return -1;
    const int index = column + (point.y / m_cell.cy + m_nTopRow) * m_nColumns;
    return index < m_nCount ? index : -1;
}

int CThumbnailGrid::HitTestResizeCorner(CPoint point) const
{
    // Half a cell up and left of a point near a cell's bottom-right corner lies inside that cell.
    const int index = HitTest(CPoint(point.x - m_cell.cx / 2, point.y - m_cell.cy / 2));
    if (index < 0) return -1;
    const CRect cell = GetCellRect(index);
    // Both edges count: a cell from 0 to 120 has its corner from 108 to 120 in each direction.
    const BOOL bInCorner = point.x <= cell.right && point.x >= cell.right - kThumbnailResizeCorner &&
                           point.y <= cell.bottom && point.y >= cell.bottom - kThumbnailResizeCorner;
    return bInCorner ? index : -1;
}

BOOL CThumbnailGrid::IsOnScreen(int index) const
{
    if (index < 0 || index >= m_nCount || m_nColumns <= 0) return FALSE;
    const int row = index / m_nColumns;
    return row >= m_nTopRow && row < m_nTopRow + m_nVisibleRows;
}

BOOL CThumbnailGrid::MakeVisible(int index, BOOL bPartial)
{
    if (index < 0 || index >= m_nCount || m_nColumns <= 0) return FALSE;
    const int shownRows = bPartial ? m_nVisibleRows : m_nFullRows;
    const int row = index / m_nColumns;
    int top = m_nTopRow;
    // Scrolls no further than needed: from top row 0 with 2 rows shown, row 5 gives top row 4.
    if (row > top + shownRows - 1) top = row - shownRows + 1;
    if (row < top) top = row;
    if (top == m_nTopRow) return FALSE;
    m_nTopRow = top;
    return TRUE;
}

BOOL CThumbnailGrid::SetCurrent(int index)
{
    // An index out of range clears the selection instead of moving to the nearest cell.
    if (index < -1 || index >= m_nCount) index = -1;
    if (index == m_nCurrent) return FALSE;
    m_nCurrent = index;
    return TRUE;
}

int CThumbnailGrid::KeyTarget(ThumbnailKey key, BOOL bCtrl) const
{
    const int a = m_nCurrent;
    if (a < 0 || m_nCount <= 0) return a;
    const int columns = std::max(m_nColumns, 1);
    const int page = columns * std::max(m_nFullRows, 1);
    const int rowStart = a - a % columns;
    int b = a;
    switch (key) {
    case ThumbnailKey::PageUp:
        // Whole rows back keep the column.
        b = a - page;
        // Adds just enough whole rows to reach the first one: in 3 columns with pages of 6, cell 4
        // goes to -2 and then to 1.
        if (b < 0) b += (-b + columns - 1) / columns * columns;
        break;
    case ThumbnailKey::PageDown:
        b = a + page;
        // Takes off whole rows until the cell exists: with 10 cells in 3 columns and pages of 6,
        // cell 5 goes to 11 and back to 8.
        if (b >= m_nCount) b -= (b - m_nCount) / columns * columns + columns;
        break;
    case ThumbnailKey::End:
        b = bCtrl ? m_nCount - 1 : rowStart + columns - 1;
        break;
    case ThumbnailKey::Home:
        b = bCtrl ? 0 : rowStart;
        break;
    case ThumbnailKey::Left:
        b = a - 1;
        break;
    case ThumbnailKey::Right:
        b = a + 1;
        break;
    case ThumbnailKey::Up:
        b = a - columns >= 0 ? a - columns : a;
        break;
    case ThumbnailKey::Down:
        b = a + columns < m_nCount ? a + columns : a;
        break;
    }
    // Stops Left and Right at the ends of the grid and End at the last cell of a short row.
    return std::clamp(b, 0, m_nCount - 1);
}
