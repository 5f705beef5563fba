/*
 * Lays out, paints and resizes the columns of a scrolling list. ResetColumns and AddColumn collect
 * the columns; LayoutColumns then gives them widths and positions, so it has to run before
 * painting or hit testing. Positions are row coordinates: a client x plus m_nScrollX gives a row
 * x. OnBeginPaint draws the strips around the rows and DrawRow the rows, asking the parent for the
 * content of the cells. Dragging a divider only moves a line; releasing the button changes the
 * width and stores it, and the next layout reads it back.
 */
#include "ui/lists/gui/ColumnListWnd.h"

#include "persist/SettingsGroups.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Keys.h"
#include "platform/gui/SysColors.h"
#include "ui/controls/gui/CellText.h"
#include "ui/lists/gui/ColumnExtents.h"
#include "ui/lists/gui/ListCursors.h"
#include "ui/lists/gui/ListFonts.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CColumnListWnd, CListWnd)

namespace {

constexpr int kHeadingPadding = 10;
// One pixel above the title, one below it that takes the lower edge of the offset highlight copy,
// and the four lines that close the heading.
constexpr int kHeaderExtra = 6;
constexpr int kFooterHeight = 2;
constexpr int kLeastRowHeight = 15;
constexpr int kDividerReach = 2;
constexpr int kLeastDragRoom = 3;
constexpr int kLeastColumnWidth = 3;
constexpr int kTextInset = 2;

void VerticalLine(CDC* pDC, int x, int top, int bottom, int colour)
{
    if (bottom > top) pDC->FillSolidRect(x, top, 1, bottom - top, GetSysColor(colour));
}

void HorizontalLine(CDC* pDC, int left, int right, int y, int colour)
{
    if (right > left) pDC->FillSolidRect(left, y, right - left, 1, GetSysColor(colour));
}

} // namespace

CColumnListWnd::CColumnListWnd()
{
    m_bWindowColours = FALSE;
}

// --- Columns ---

void CColumnListWnd::ResetColumns()
{
    m_columns.clear();
    m_nHeaderHeight = GetListBoldFontHeight() + kHeaderExtra;
    m_nFooterHeight = kFooterHeight;
}

// Only records the request: nWidth, x and the margins stay 0 until LayoutColumns runs.
int CColumnListWnd::AddColumn(LPCTSTR lpszHeading, int nWidthSpec, int nRowHeight, LPCTSTR lpszKey, int nData)
{
    CListColumn column;
    column.strHeading = lpszHeading;
    column.nWidthSpec = nWidthSpec;
    column.strKey = lpszKey ? lpszKey : "";
    column.nData = nData;
    if (nRowHeight == 0) {
        const TEXTMETRIC& metrics = GetListFontMetrics();
        // At least one pixel is added, so a font with little or no internal leading still leaves a
        // gap: height 16 and leading 3 give 17.
        nRowHeight = metrics.tmHeight + std::max<int>(1, metrics.tmInternalLeading / 2);
    }
    column.nRowHeight = nRowHeight;
    m_columns.push_back(column);
    return int(m_columns.size()) - 1;
}

int CColumnListWnd::TotalWidth() const
{
    if (m_columns.empty()) return 0;
    const CListColumn& last = m_columns.back();
    return last.x + last.nWidth + last.nMarginRight;
}

// Works out each width, then places the columns left to right. With a first column 50 wide, its
// margins of 1 and 1 put x at 1 and the running total at 52; the second column, with a left margin
// of 2, gets x = 54. It can run before the window exists, but then no spare width is shared out.
// It also puts the cell cursor back on the first column and scrolls back to the left edge.
void CColumnListWnd::LayoutColumns()
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    m_strEllipsis = kCellEllipsis;
    CFont* previous = dc.SelectObject(GetListFont());
    m_cxEllipsis = dc.GetTextExtent(m_strEllipsis).cx;
    // Headings are painted in the bold font, so they are measured in it; the ellipsis above
    // belongs to cell text and needs the normal font.
    dc.SelectObject(GetListBoldFont());

    const int averageChar = GetListFontMetrics().tmAveCharWidth;
    std::vector<bool> stored(m_columns.size());
    int total = 0;
    m_nMaxColumnRowHeight = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        CListColumn& column = m_columns[i];
        // A stored width replaces both the request and the heading's own width, so a column the
        // user made narrower than its title stays that way.
        const int width = column.strKey.IsEmpty() ? 0 : LookupColumnExtent(column.strKey);
        stored[i] = width > 0;
        column.nMarginLeft = i == 0 ? 1 : 2;
        column.nMarginRight = i + 1 == m_columns.size() ? 2 : 1;
        if (width > 0) {
            column.nWidth = width;
        } else {
            const int requested =
                column.nWidthSpec < 0 ? -column.nWidthSpec : column.nWidthSpec * averageChar;
            // The request cannot cut off the heading: 10 characters averaging 6 pixels ask for 60,
            // but a title 70 pixels wide gives 80.
            column.nWidth = std::max(dc.GetTextExtent(column.strHeading).cx + kHeadingPadding, requested);
        }
        column.x = total + column.nMarginLeft;
        total += column.nMarginLeft + column.nWidth + column.nMarginRight;
        m_nMaxColumnRowHeight = std::max(m_nMaxColumnRowHeight, column.nRowHeight);
    }
    // The list's font must be out of the DC before the DC is destroyed at the end of the function.
    dc.SelectObject(previous);
    if (!m_strRowHeightKey.IsEmpty())
        m_nMaxColumnRowHeight = std::max(m_nMaxColumnRowHeight, LookupColumnExtent(m_strRowHeightKey));

    if (m_hWnd) {
        CRect client;
        GetClientRect(&client);
        if (client.Width() > 0 && total < client.Width()) ShareSpareWidth(client.Width() - total, stored);
    }
    m_nCurColumn = m_bCellMode ? 0 : -1;
    // The total is taken again here because sharing out the spare width may have widened columns.
    SetExtent(TotalWidth(), std::max(m_nMaxColumnRowHeight, kLeastRowHeight));
    if (m_hWnd) {
        Invalidate(TRUE);
        ScrollTo(0, m_nTopRow);
    }
}

// Shares nSpare among the columns without a stored width, in proportion to their positive specs;
// other columns get the average of those as their weight. Specs 10, 20 and 0 with 100 pixels to
// spare make sum 45 and the missing weight 15; unit is 100 / 45 = 2, so the columns gain 20, 40
// and 30, and the 10 left over go to no column.
void CColumnListWnd::ShareSpareWidth(int nSpare, const std::vector<bool>& stored)
{
    int unstored = 0;
    int withSpec = 0;
    int sum = 0;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (stored[i]) continue;
        ++unstored;
        if (m_columns[i].nWidthSpec > 0) {
            ++withSpec;
            sum += m_columns[i].nWidthSpec;
        }
    }
    // Every column has a stored width: the spare width stays empty (and there is nothing to divide by).
    if (unstored == 0) return;
    int weightWithoutSpec = 0;
    if (withSpec < unstored) {
        // The sum is scaled up to include the columns without a spec. If no column has one, each
        // weighs 1, which also avoids dividing by zero.
        sum = withSpec > 0 ? (unstored - withSpec) * sum / withSpec + sum : unstored;
        weightWithoutSpec = sum / unstored;
    }
    const int unit = std::max(1, nSpare / std::max(sum, 1));
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (stored[i]) continue;
        const int weight = m_columns[i].nWidthSpec > 0 ? m_columns[i].nWidthSpec : weightWithoutSpec;
        // As unit is at least 1 even when the spare width is less than the sum, the gain is capped
        // by what is left; once that is used up the loop stops.
        const int extra = std::min(weight * unit, nSpare);
        if (extra < 1) break;
        nSpare -= extra;
        m_columns[i].nWidth += extra;
        // Positions are absolute, so a wider column pushes all the later ones along.
        for (size_t later = i + 1; later < m_columns.size(); ++later)
            m_columns[later].x += extra;
    }
}

// Takes the row's rectangle in and gives the column's content out, leaving top and bottom alone.
// With a row from -30 to 400, a column at x 54 and 80 wide becomes 24 to 104, while a last column
// with a right margin of 2 ends at 398 whatever its nWidth. The index is not checked.
void CColumnListWnd::GetColumnRect(int nColumn, CRect& rect) const
{
    const CListColumn& column = m_columns[size_t(nColumn)];
    const int right = rect.right;
    rect.left += column.x;
    rect.right =
        size_t(nColumn) + 1 == m_columns.size() ? right - column.nMarginRight : rect.left + column.nWidth;
}

void CColumnListWnd::DrawCellText(CDC* pDC, int left, int top, int right, int bottom, BOOL, COLORREF crText,
                                  COLORREF crBack, LPCTSTR lpszText)
{
    ::DrawCellText(pDC, CRect(left, top, right, bottom), crText, crBack, lpszText, m_strEllipsis,
                   m_cxEllipsis);
}

// --- Painting ---

void CColumnListWnd::OnBeginPaint(CDC* pDC)
{
    // Needed for the embossed titles: an opaque background would wipe out the highlight copy when
    // the text is drawn over it.
    pDC->SetBkMode(TRANSPARENT);
    CRect clip;
    pDC->GetClipBox(&clip);
    CRect client;
    GetClientRect(&client);
    const CRect heading(-m_nScrollX, 0, client.right, m_nHeaderHeight);
    CRect overlap;
    if (m_nHeaderHeight > 0 && overlap.IntersectRect(heading, clip)) {
        pDC->FillSolidRect(&heading, GetSysColor(COLOR_BTNFACE));
        const int lines[] = {COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT};
        for (int i = 0; i < 4; ++i)
            HorizontalLine(pDC, heading.left, heading.right, m_nHeaderHeight - 4 + i, lines[i]);
        CFont* previous = pDC->SelectObject(GetListBoldFont());
        // Only the first font replaced is kept, as that is the one the DC came with; OnEndPaint
        // puts it back.
        if (!m_hOldFont) m_hOldFont = previous;
        COLORREF text, back;
        GetRowColours(text, back, FALSE, -1);
        for (int i = 0; i < GetColumnCount(); ++i) {
            const CListColumn& column = m_columns[size_t(i)];
            if (column.nMarginLeft == 2)
                pDC->SetPixel(column.x - 2 - m_nScrollX, m_nHeaderHeight - 1, GetSysColor(COLOR_BTNSHADOW));
            CRect title(heading);
            GetColumnRect(i, title);
            title.bottom = m_nHeaderHeight - 5;
            // With the header as high as the bold font plus 6, this puts the title's top at 1.
            title.top = title.bottom - GetListBoldFontHeight();
            pDC->SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
            CRect raised(title);
            raised.OffsetRect(1, 1);
            pDC->ExtTextOut(raised.left + kTextInset, raised.top, ETO_CLIPPED, &raised, column.strHeading,
                            nullptr);
            pDC->SetTextColor(text);
            pDC->ExtTextOut(title.left + kTextInset, title.top, ETO_CLIPPED, &title, column.strHeading,
                            nullptr);
        }
    }
    if (m_nRowsBottom < client.bottom) {
        pDC->FillSolidRect(client.left, m_nRowsBottom, client.Width(), client.bottom - m_nRowsBottom,
                           GetSysColor(COLOR_BTNFACE));
        // A strip one pixel high has room only for the highlight line, and the shadow line would
        // land above it among the rows.
        if (client.bottom - m_nRowsBottom >= 2)
            HorizontalLine(pDC, client.left, client.right, client.bottom - 2, COLOR_BTNSHADOW);
        HorizontalLine(pDC, client.left, client.right, client.bottom - 1, COLOR_BTNHIGHLIGHT);
        for (const CListColumn& column : m_columns)
            pDC->SetPixel(column.x - column.nMarginLeft - m_nScrollX - 1, m_nRowsBottom,
                          GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    CFont* previous = pDC->SelectObject(GetListFont());
    if (!m_hOldFont) m_hOldFont = previous;
}

void CColumnListWnd::OnEndPaint(CDC* pDC)
{
    // The drag line is drawn over whatever the paint left; moving it repaints where it was.
    if (IsDragging()) {
        const CRect line = DragLineRect(m_xDragLine);
        pDC->InvertRect(&line);
    }
    if (m_hOldFont) {
        pDC->SelectObject(m_hOldFont);
        m_hOldFont = nullptr;
    }
}

// A left margin of 2 gets a shadow and highlight pair that looks like a groove; the first column's
// margin of 1 has room only for the highlight.
void CColumnListWnd::DrawSeparators(CDC* pDC, int left, int top, int bottom)
{
    for (const CListColumn& column : m_columns) {
        const int x = left + column.x - column.nMarginLeft;
        if (column.nMarginLeft == 2) {
            VerticalLine(pDC, x, top, bottom, COLOR_BTNSHADOW);
            VerticalLine(pDC, x + 1, top, bottom, COLOR_BTNHIGHLIGHT);
        } else {
            VerticalLine(pDC, x, top, bottom, COLOR_BTNHIGHLIGHT);
        }
    }
}

void CColumnListWnd::DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent)
{
    COLORREF currentText, currentBack, normalText, normalBack;
    GetRowColours(currentText, currentBack, bCurrent, nRow);
    GetRowColours(normalText, normalBack, FALSE, nRow);
    // In cell mode the row keeps its normal colours, and only the cell under the cursor is passed
    // the current ones.
    pDC->FillSolidRect(left, top, right - left, bottom - top, m_bCellMode ? normalBack : currentBack);
    DrawSeparators(pDC, left, top, bottom);
    CRect clip;
    pDC->GetClipBox(&clip);
    for (int i = 0; i < GetColumnCount(); ++i) {
        const CListColumn& column = m_columns[size_t(i)];
        CRect cell(left, top, right, bottom);
        GetColumnRect(i, cell);
        CRect overlap;
        // Cells outside the clip box are skipped, which spares the parent a notification for each.
        if (overlap.IntersectRect(cell, clip)) {
            if (m_bCellMode) {
                const bool selected = bCurrent && i == m_nCurColumn;
                DrawCell(pDC, cell, selected, selected ? currentText : normalText,
                         selected ? currentBack : normalBack, nRow, i, column.nData);
            } else {
                DrawCell(pDC, cell, bCurrent, currentText, currentBack, nRow, i, column.nData);
            }
        }
        // The right margin lies outside the cell's rectangle, so it is drawn here, after the cell.
        // The last column's two pixels close the row.
        if (column.nMarginRight > 0) VerticalLine(pDC, cell.right, top, bottom, COLOR_BTNFACE);
        if (column.nMarginRight > 1) VerticalLine(pDC, cell.right + 1, top, bottom, COLOR_BTNSHADOW);
    }
}

void CColumnListWnd::DrawCell(CDC* pDC, const CRect& rect, BOOL bSelected, COLORREF crText, COLORREF crBack,
                              int nRow, int nColumn, int nData)
{
    // The initialisers follow the struct's field order. The header comes first in the struct, so a
    // receiver can cast its address back to the whole notification.
    NMLISTDRAWCELL notify{{}, pDC->GetSafeHdc(), rect, bSelected, crText, crBack, nRow, nColumn, nData};
    NotifyParent(notify.hdr, LWN_DRAWCELL);
}

void CColumnListWnd::EraseBackground(CDC* pDC, int left, int top, int right, int bottom)
{
    pDC->FillSolidRect(left, top, right - left, bottom - top, GetSysColor(COLOR_BTNFACE));
    // The separators need the row's left edge, which moves with scrolling, and not the left side
    // of the area being erased.
    DrawSeparators(pDC, -m_nScrollX, top, bottom);
    if (!m_columns.empty()) {
        CRect client;
        GetClientRect(&client);
        VerticalLine(pDC, client.right - 1, top, bottom, COLOR_BTNSHADOW);
    }
}

void CColumnListWnd::DrawFocus(CDC* pDC, int left, int top, int right, int bottom)
{
    for (int i = 0; i < GetColumnCount(); ++i) {
        if (m_bCellMode && i != m_nCurColumn) continue;
        CRect cell(left, top, right, bottom);
        GetColumnRect(i, cell);
        pDC->DrawFocusRect(&cell);
    }
}

// --- Scrolling and cells ---

void CColumnListWnd::ScrollTo(int x, int nTopRow)
{
    // The heading and the separators are drawn whole each time.
    Invalidate(TRUE);
    CListWnd::ScrollTo(x, nTopRow);
}

void CColumnListWnd::OnContextRow(int nFlags, int nRow, int x, int y)
{
    // Negative coordinates name no place in the list, so the call is passed on with column -1. A
    // point between two content rectangles, on the margins, leads to no call.
    if (x < 0 || y < 0) {
        OnContextCell(nFlags, nRow, -1, x, y);
        return;
    }
    CRect client;
    GetClientRect(&client);
    client.OffsetRect(-m_nScrollX, 0);
    for (int i = 0; i < GetColumnCount(); ++i) {
        CRect column(client);
        GetColumnRect(i, column);
        if (x >= column.left && x < column.right) {
            OnContextCell(nFlags, nRow, i, x, y);
            return;
        }
    }
}

void CColumnListWnd::OnContextCell(int, int, int, int, int) {}

void CColumnListWnd::OnClickRow(int x, int, int nRow)
{
    if (!m_bCellMode) return;
    const int rowX = x + m_nScrollX;
    for (int i = 0; i < GetColumnCount(); ++i) {
        const CListColumn& column = m_columns[size_t(i)];
        const bool last = i + 1 == GetColumnCount();
        // Margins count as part of the cell here, so no gap is left between columns; anything
        // right of the last column belongs to it.
        if (rowX < column.x - column.nMarginLeft) continue;
        if (!last && rowX > column.x + column.nWidth + column.nMarginRight - 1) continue;
        if (i != m_nCurColumn) {
            m_nCurColumn = i;
            // The first click on another column only moves the cell cursor. A click on the current
            // column opens the editor, provided its row is current too.
            InvalidateRow(m_nCurRow);
        } else if (nRow == m_nCurRow) {
            OnEditCurrent();
        }
        return;
    }
}

// Moves the cell cursor by one column and stops at either end without wrapping. If the new cell is
// partly out of view, its left edge is scrolled to the client's left, or for the last column the
// list goes to its far end.
void CColumnListWnd::OnHorzKey(UINT nKey)
{
    if (!m_bCellMode || m_columns.empty()) return;
    if (nKey == VK_LEFT && m_nCurColumn > 0)
        --m_nCurColumn;
    else if (nKey == VK_RIGHT && m_nCurColumn + 1 < GetColumnCount())
        ++m_nCurColumn;
    else
        return;
    const CListColumn& column = m_columns[size_t(m_nCurColumn)];
    const int cellLeft = column.x - column.nMarginLeft;
    const int cellRight = column.x + column.nWidth + column.nMarginRight;
    CRect client;
    GetClientRect(&client);
    if (cellLeft < m_nScrollX || cellRight > m_nScrollX + client.Width()) {
        if (m_nCurColumn + 1 == GetColumnCount())
            OnScrollBar(SB_HORZ, SB_BOTTOM, 0);
        else
            ScrollTo(cellLeft, m_nTopRow);
    }
    InvalidateRow(m_nCurRow);
}

void CColumnListWnd::OnEditCurrent()
{
    if (!IsValidRow(m_nCurRow) || !IsRowVisible(m_nCurRow) || m_nCurColumn < 0) return;
    CRect cell;
    GetRowRect(cell, m_nCurRow);
    GetColumnRect(m_nCurColumn, cell);
    const CListColumn& column = m_columns[size_t(m_nCurColumn)];
    // GetColumnRect gives the content only; adding the margins back lets the editor cover the
    // whole cell.
    cell.left -= column.nMarginLeft;
    cell.right += column.nMarginRight;
    NMLISTEDITCELL notify{{}, cell, m_nCurRow, m_nCurColumn, column.nData};
    NotifyParent(notify.hdr, LWN_EDITCELL);
}

// --- Dragging column widths ---

int CColumnListWnd::GetDividerAt(int x) const
{
    // The last column has no divider, since its content runs to the right edge of the row.
    for (int i = 0; i + 1 < GetColumnCount(); ++i) {
        const CListColumn& column = m_columns[size_t(i)];
        if (column.strKey.IsEmpty()) continue;
        if (std::abs(column.x + column.nWidth + column.nMarginRight - x) <= kDividerReach) return i;
    }
    return -1;
}

CRect CColumnListWnd::DragLineRect(int x) const
{
    // Three pixels wide, centred on x, and moved from row to client coordinates.
    return CRect(x - m_nScrollX - 1, m_nRowsTop, x - m_nScrollX + 2, m_nRowsBottom);
}

bool CColumnListWnd::IsDragging() const
{
    // Capture is tested as well as the index: once another window has taken it, moves and releases
    // go to the base class again.
    return m_nDragColumn >= 0 && ::GetCapture() == m_hWnd && m_hWnd;
}

BOOL CColumnListWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_SETCURSOR && LOWORD(DWORD(lParam)) == HTCLIENT) {
        // WM_SETCURSOR carries no position, so the pointer is asked for it. The TRUE result keeps
        // the cursor set here from being replaced by a default one.
        CPoint point;
        ::GetCursorPos(&point);
        ScreenToClient(&point);
        if (GetDividerAt(point.x + m_nScrollX) >= 0) {
            ::SetCursor(LoadListCursor(IDC_COLUMN_DIVIDER));
            *pResult = TRUE;
            return TRUE;
        }
    }
    return CListWnd::OnWndMsg(message, wParam, lParam, pResult);
}

void CColumnListWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int divider = GetDividerAt(point.x + m_nScrollX);
    if (divider < 0) {
        CListWnd::OnLButtonDown(nFlags, point);
        return;
    }
    CRect client;
    GetClientRect(&client);
    m_xDragMin = m_columns[size_t(divider)].x + 4;
    m_xDragMax = client.Width() + m_nScrollX;
    // Too little room to the right of the column's start means no drag. The test also ensures that
    // the minimum is below the maximum, which std::clamp relies on.
    if (m_xDragMax - m_xDragMin <= kLeastDragRoom) return;
    m_nDragColumn = divider;
    SetCapture();
    // The start is the point pressed, not the divider itself, so a press 2 pixels off does not
    // make the width jump.
    m_xDragStart = m_xDragLine = std::clamp<int>(point.x + m_nScrollX, m_xDragMin, m_xDragMax);
    const CRect line = DragLineRect(m_xDragLine);
    InvalidateRect(&line, FALSE);
    ::SetCursor(LoadListCursor(IDC_COLUMN_DIVIDER));
}

void CColumnListWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!IsDragging()) {
        CListWnd::OnMouseMove(nFlags, point);
        return;
    }
    const int x = std::clamp<int>(point.x + m_nScrollX, m_xDragMin, m_xDragMax);
    if (x == m_xDragLine) return;
    // The line is never erased directly: both places are invalidated, and OnEndPaint inverts the
    // new one after the rows are repainted.
    const CRect before = DragLineRect(m_xDragLine);
    InvalidateRect(&before, FALSE);
    m_xDragLine = x;
    const CRect after = DragLineRect(m_xDragLine);
    InvalidateRect(&after, FALSE);
}

void CColumnListWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!IsDragging()) {
        CListWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // The line's place is invalidated while m_xDragLine still holds it; after the release
    // IsDragging is false, so the repaint leaves the line out.
    const CRect line = DragLineRect(m_xDragLine);
    InvalidateRect(&line, FALSE);
    ::ReleaseCapture();
    const int delta = std::clamp<int>(point.x + m_nScrollX, m_xDragMin, m_xDragMax) - m_xDragStart;
    CListColumn& column = m_columns[size_t(m_nDragColumn)];
    // A press at 52 and release at 72 turn a width of 50 into 70. A result of 3 or less is
    // dropped, and the column keeps its old width.
    if (column.nWidth + delta > kLeastColumnWidth) {
        column.nWidth += delta;
        if (!column.strKey.IsEmpty()) {
            StoreColumnExtent(column.strKey, column.nWidth);
            // A dragged width is saved at once, as a settings dialog's OK saves, not left for the exit.
            ConfirmSaveSettings(FALSE);
        }
        for (size_t later = size_t(m_nDragColumn) + 1; later < m_columns.size(); ++later)
            m_columns[later].x += delta;
        SetExtent(TotalWidth(), std::max(m_nMaxColumnRowHeight, kLeastRowHeight));
        Invalidate(TRUE);
    }
    m_nDragColumn = -1;
}
