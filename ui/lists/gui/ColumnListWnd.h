#pragma once
// CColumnListWnd: a list window with columns: a heading strip with embossed titles, a thin footer,
// separator lines, column widths that the user drags and that are remembered across runs
// (ColumnExtents.h), and an optional cell cursor. The parent draws the cells: it hears LWN_DRAWCELL for
// every visible cell and usually answers with DrawCellText.

#include "platform/gui/GdiTypes.h"
#include "ui/lists/gui/ListWnd.h"

#include <vector>

class CFont;

struct NMLISTDRAWCELL
{
    NMHDR hdr;
    HDC hDC;
    RECT rcCell;
    BOOL bSelected;
    COLORREF crText;
    COLORREF crBack;
    int nRow;
    int nColumn;
    int nData;
};

struct NMLISTEDITCELL
{
    NMHDR hdr;
    RECT rcCell; // with the column's margins
    int nRow;
    int nColumn;
    int nData;
};

// One column, in display order. Column i spans x - nMarginLeft .. x + nWidth + nMarginRight - 1 of the
// row; the next one's x is that end plus its own left margin.
struct CListColumn
{
    int nWidthSpec = 0; // negative: a fixed width of -nWidthSpec pixels; positive: that many average
                        // characters of the list font; 0: no request
    int nWidth = 0;
    int x = 0;
    int nMarginLeft = 0;
    int nMarginRight = 0;
    CString strHeading;
    CString strKey; // of the stored width; empty: neither stored nor draggable
    int nData = 0;
    int nRowHeight = 0;
};

class CColumnListWnd : public CListWnd
{
    DECLARE_DYNAMIC(CColumnListWnd)
public:
    CColumnListWnd();

    void ResetColumns();
    // The new column's index. A row height of 0 is the list font's height and a little leading.
    int AddColumn(LPCTSTR lpszHeading, int nWidthSpec, int nRowHeight = 0, LPCTSTR lpszKey = nullptr,
                  int nData = 0);
    void LayoutColumns();
    int GetColumnCount() const { return int(m_columns.size()); }
    const CListColumn& GetColumn(int nColumn) const { return m_columns[size_t(nColumn)]; }
    // rect's left is the row's left edge: it becomes the column's content rectangle (the last column
    // reaching to rect's right less its margin).
    void GetColumnRect(int nColumn, CRect& rect) const;
    // Fits the text into the cell, ending it with "..." when it is cut short.
    void DrawCellText(CDC* pDC, int left, int top, int right, int bottom, BOOL bSelected, COLORREF crText,
                      COLORREF crBack, LPCTSTR lpszText);

    BOOL m_bCellMode = FALSE;
    // A key whose stored value, when positive, is the least row height.
    CString m_strRowHeightKey;

protected:
    void OnBeginPaint(CDC* pDC) override;
    void OnEndPaint(CDC* pDC) override;
    void DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent) override;
    void DrawFocus(CDC* pDC, int left, int top, int right, int bottom) override;
    void EraseBackground(CDC* pDC, int left, int top, int right, int bottom) override;
    void OnContextRow(int nFlags, int nRow, int x, int y) override;
    void ScrollTo(int x, int nTopRow) override;
    void OnClickRow(int x, int y, int nRow) override;
    void OnHorzKey(UINT nKey) override;
    void OnEditCurrent() override;
    virtual void OnContextCell(int nFlags, int nRow, int nColumn, int x, int y);
    virtual void DrawCell(CDC* pDC, const CRect& rect, BOOL bSelected, COLORREF crText, COLORREF crBack,
                          int nRow, int nColumn, int nData);

    // The first column but the last with a key whose right end is within 2 pixels of x (row
    // coordinates); -1 for none.
    int GetDividerAt(int x) const;
    int TotalWidth() const;

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    std::vector<CListColumn> m_columns;
    int m_cxEllipsis = 0;
    CString m_strEllipsis;
    CFont* m_hOldFont = nullptr;
    int m_nDragColumn = -1;
    int m_xDragStart = 0;
    int m_xDragLine = 0;
    int m_xDragMin = 0;
    int m_xDragMax = 0;
    int m_nMaxColumnRowHeight = 0;
    int m_nCurColumn = -1;

private:
    void ShareSpareWidth(int nSpare, const std::vector<bool>& stored);
    // The separators of every column from top to bottom, with the row's left edge at `left`.
    void DrawSeparators(CDC* pDC, int left, int top, int bottom);
    // The drag line's rectangle over the row area, at x in row coordinates.
    CRect DragLineRect(int x) const;
    bool IsDragging() const;
};
