#pragma once
// CColourPalettePopup: the grid of the 44 palette colours that drops down from a colour button, with
// a wide item for the automatic colour above it (when the button has a default text) and a wide
// "Other Colours..." item below it that opens the colour dialog (when custom colours are given). The
// chosen colour goes to the button with WM_POPUPRESULT (lParam the colour).

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "ui/controls/gui/DropDownPopup.h"

class CDC;

class CColourPalettePopup : public CDropDownPopup
{
public:
    // Item numbers beside the cells 0..43.
    enum : int
    {
        itemNone = -1,
        itemOther = -2,
        itemDefault = -3,
    };
    static constexpr int kColumns = 11;
    static constexpr int kRows = 4;
    // The automatic colour: the control chooses its own.
    static constexpr COLORREF kAutomaticColour = 0xFF000000;

    // Opens under the anchor (above it, at anchorTop, without room below) with the focus.
    CColourPalettePopup(CPoint anchor, CPoint anchorTop, CWnd* pOwner, COLORREF colour,
                        COLORREF* pCustomColours, LPCTSTR lpszDefault);

    void Accept() override;
    void Cancel() override;

    // Where an arrow key moves the hot item from `item`.
    static int MoveItem(int item, UINT nKey, BOOL bHasDefault, BOOL bHasOther);
    // The item under the point (client coordinates).
    int HitTest(CPoint point) const;
    CRect GetCellRect(int nCell) const;

    HWND m_hWndOwner = nullptr;
    int m_nCols = kColumns;
    int m_nRows = kRows;
    int m_cxCell = 0;
    int m_cyCell = 0;
    int m_cxEdge = 0;
    int m_cyEdge = 0;
    int m_nHot = itemNone;
    int m_nCurrent = itemNone;
    CString m_strDefault;
    CString m_strOther;
    COLORREF m_crInitial;
    COLORREF m_crChosen;
    CRect m_rcOther;
    CRect m_rcDefault;
    COLORREF* m_pCustomColours;
    int m_nGridTop = 0;
    CSize m_sizeClient;

protected:
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    void ComputeLayout();
    // Makes the item hot, redrawing the old and new ones, and takes its colour as the chosen one.
    void SetHot(int nItem);
    CRect GetItemRect(int nItem) const;
    void DrawCell(CDC& dc, int nCell);
    void DrawWideItem(CDC& dc, int nItem);
};
