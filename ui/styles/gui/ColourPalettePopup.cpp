/*
 * Lays out, draws and runs a popup grid of palette colours with up to two wide items, and reports
 * the outcome to the owner window. The constructor measures the layout, creates the window, marks
 * the current item and takes the focus. Mouse and arrow keys both go through SetHot, which moves
 * the highlight and updates m_crChosen. Accept sends that colour, after running the colour dialog
 * when the "Other" item is hot; Cancel sends a cancellation. Hit testing and painting rely on the
 * rectangles and grid offset from ComputeLayout, which therefore has to run before the window
 * exists.
 */
#include "ui/styles/gui/ColourPalettePopup.h"

#include "persist/SettingsGroups.h"
#include "platform/gui/DC.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WindowStyles.h"
#include "text/ShellValues.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/PlacePopupRect.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/styles/gui/ColourDialog.h"
#include "values/NamedColours.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kCellCount = kPaletteColourCount;
constexpr int kLastCell = kCellCount - 1;
// Cells are at least this large, and fit an edge on each side and a swatch of this size.
constexpr int kLeastCell = 18;
constexpr int kSwatch = 7;
// The thin frame of WS_BORDER around the client area.
constexpr int kBorder = 1;

} // namespace

CColourPalettePopup::CColourPalettePopup(CPoint anchor, CPoint anchorTop, CWnd* pOwner, COLORREF colour,
                                         COLORREF* pCustomColours, LPCTSTR lpszDefault)
    : m_hWndOwner(pOwner ? pOwner->m_hWnd : nullptr), m_strDefault(lpszDefault ? lpszDefault : ""),
      m_crInitial(colour), m_crChosen(colour), m_pCustomColours(pCustomColours)
{
    // An empty m_strOther or m_strDefault is how the rest of the class knows that the item is
    // absent.
    if (pCustomColours) m_strOther = AmericanEnglish ? "Other Colors..." : "Other Colours...";
    m_cxEdge = GetSystemMetrics(SM_CXEDGE);
    m_cyEdge = GetSystemMetrics(SM_CYEDGE);
    // With edges of 2 pixels this is max(2 * 2 + 7, 18) = 18; the cells grow only when an edge
    // reaches 6 pixels, which gives 19.
    m_cxCell = std::max(2 * m_cxEdge + kSwatch, kLeastCell);
    m_cyCell = std::max(2 * m_cyEdge + kSwatch, kLeastCell);
    ComputeLayout();

    // The layout gives the client size, while placing and creating need the whole window, one
    // border wider on each side.
    const CSize frame(m_sizeClient.cx + 2 * kBorder, m_sizeClient.cy + 2 * kBorder);
    const CRect rect = PlacePopupRect(anchor.x, anchor.y, anchorTop.x, anchorTop.y, frame.cx, frame.cy);
    if (!CreateEx(0, m_strClassName, "", WS_POPUP | WS_VISIBLE | WS_BORDER, rect, pOwner, 0)) return;
    m_hWndPopup = m_hWnd;

    if (colour == kAutomaticColour && !m_strDefault.IsEmpty()) {
        m_nCurrent = itemDefault;
    } else {
        // A colour that no cell has is marked on the "Other" item, or nowhere without that item.
        // The loop stops at the first cell that matches.
        m_nCurrent = !m_strOther.IsEmpty() ? int(itemOther) : int(itemNone);
        for (int i = 0; i < kCellCount; ++i)
            if (GetPaletteColour(i) == colour) {
                m_nCurrent = i;
                break;
            }
    }
    UpdateWindow();
    SetFocus();
}

void CColourPalettePopup::ComputeLayout()
{
    // Ends as the larger width and the larger height of the two texts plus an edge on each side,
    // so both wide items have the same height.
    CSize wide(0, 0);
    if (!m_strDefault.IsEmpty() || !m_strOther.IsEmpty()) {
        CClientDC dc(nullptr);
        CFont* previous = dc.SelectObject(GetDialogFont());
        for (const CString* text : {&m_strDefault, &m_strOther}) {
            const CSize size = dc.GetTextExtent(*text);
            wide.cx = std::max(wide.cx, size.cx);
            wide.cy = std::max(wide.cy, size.cy);
        }
        if (previous) dc.SelectObject(previous);
        wide.cx += 2 * m_cxEdge;
        wide.cy += 2 * m_cyEdge;
    }
    // For 11 by 4 cells of 18 pixels and edges of 2, the bare grid takes 202 by 76 pixels.
    int width = m_nCols * m_cxCell + 2 * m_cxEdge;
    int height = m_nRows * m_cyCell + 2 * m_cyEdge;
    m_nGridTop = 0;
    if (!m_strDefault.IsEmpty()) {
        width = std::max(width, int(wide.cx));
        m_rcDefault = CRect(m_cxEdge, m_cyEdge, width - m_cxEdge, m_cyEdge + wide.cy);
        height += wide.cy + 3 * m_cyEdge;
        // GetCellRect adds one edge itself, so one is taken off here. With edges of 2 and an item
        // 20 high, the item spans 2 to 22, m_nGridTop is 24 and the first cell starts at 26,
        // leaving a gap of two edges.
        m_nGridTop = m_rcDefault.bottom + 2 * m_cyEdge - m_cyEdge;
    }
    if (!m_strOther.IsEmpty()) {
        width = std::max(width, int(wide.cx));
        // The item starts one edge below everything placed so far, so height must already include
        // the default item. The two edges added next are the one above it and the one below.
        m_rcOther = CRect(m_cxEdge, height + m_cyEdge, width - m_cxEdge, height + m_cyEdge + wide.cy);
        height += wide.cy + 2 * m_cyEdge;
    }
    // A wide item may have widened the window after the other was placed.
    if (!m_strDefault.IsEmpty()) m_rcDefault.right = width - m_cxEdge;
    m_sizeClient = CSize(width, height);
}

CRect CColourPalettePopup::GetCellRect(int nCell) const
{
    // Cells run row by row: with 11 columns, cell 12 is in column 1 of row 1.
    const int left = (nCell % m_nCols) * m_cxCell + m_cxEdge;
    const int top = (nCell / m_nCols) * m_cyCell + m_cyEdge + m_nGridTop;
    return CRect(left, top, left + m_cxCell, top + m_cyCell);
}

CRect CColourPalettePopup::GetItemRect(int nItem) const
{
    if (nItem == itemOther) return m_rcOther;
    if (nItem == itemDefault) return m_rcDefault;
    // itemNone gives an empty rectangle, which SetHot takes as nothing to redraw.
    return nItem >= 0 ? GetCellRect(nItem) : CRect();
}

int CColourPalettePopup::HitTest(CPoint point) const
{
    if (!m_strOther.IsEmpty() && m_rcOther.PtInRect(point)) return itemOther;
    if (!m_strDefault.IsEmpty() && m_rcDefault.PtInRect(point)) return itemDefault;
    for (int i = 0; i < kCellCount; ++i)
        if (GetCellRect(i).PtInRect(point)) return i;
    // The margins and the gaps between the grid and the wide items belong to no item.
    return itemNone;
}

int CColourPalettePopup::MoveItem(int item, UINT nKey, BOOL bHasDefault, BOOL bHasOther)
{
    // Before the first cell: the default item, else "Other Colours...", else the last cell; after the
    // last one the other way round.
    const int beforeFirst = bHasDefault ? int(itemDefault) : bHasOther ? int(itemOther) : kLastCell;
    // With both wide items the order is a ring: default item, cells, "Other" item, and round
    // again. With neither, the last cell and the first one are neighbours.
    const int afterLast = bHasOther ? int(itemOther) : bHasDefault ? int(itemDefault) : 0;
    const bool back = nKey == VK_LEFT || nKey == VK_UP;
    if (nKey != VK_LEFT && nKey != VK_UP && nKey != VK_RIGHT && nKey != VK_DOWN) return item;
    if (item == itemDefault) return back ? (bHasOther ? int(itemOther) : kLastCell) : 0;
    if (item == itemOther) return back ? kLastCell : (bHasDefault ? int(itemDefault) : 0);
    // With no item to start from, back enters at the last cell and forward at the first.
    if (item < 0) return back ? kLastCell : 0;
    switch (nKey) {
    case VK_LEFT:
        return item > 0 ? item - 1 : beforeFirst;
    case VK_RIGHT:
        return item < kLastCell ? item + 1 : afterLast;
    case VK_UP:
        return item >= kColumns ? item - kColumns : beforeFirst;
    default:
        // Down from cell 30 gives 41, in the last row; from cell 35 it would give 46, beyond 43,
        // so it leaves the grid.
        return item + kColumns <= kLastCell ? item + kColumns : afterLast;
    }
}

void CColourPalettePopup::SetHot(int nItem)
{
    if (nItem == m_nHot) return;
    // Taken before m_nHot changes, since the old item has to be redrawn without its highlight.
    const CRect old = GetItemRect(m_nHot);
    m_nHot = nItem;
    if (!old.IsRectEmpty()) InvalidateRect(&old, FALSE);
    const CRect now = GetItemRect(m_nHot);
    if (!now.IsRectEmpty()) InvalidateRect(&now, FALSE);
    if (nItem == itemDefault) m_crChosen = kAutomaticColour;
    // The "Other" item leaves m_crChosen alone, so the dialog opens on the colour that was hot
    // last, or on the initial one.
    if (nItem >= 0) m_crChosen = GetPaletteColour(nItem);
}

void CColourPalettePopup::OnMouseMove(UINT nFlags, CPoint point)
{
    CDropDownPopup::OnMouseMove(nFlags, point);
    const int item = HitTest(point);
    // Over a gap the last hot item stays hot, so the highlight does not flicker between items.
    if (item != itemNone) SetHot(item);
}

void CColourPalettePopup::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDropDownPopup::OnLButtonUp(nFlags, point);
    const int item = HitTest(point);
    if (item == itemNone) return;
    // Accept works from m_nHot and m_crChosen, so the item under the release has to be made hot
    // first.
    SetHot(item);
    Accept();
}

void CColourPalettePopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The keys start from the current colour until an item is hot.
    const int start = m_nHot == itemNone ? m_nCurrent : m_nHot;
    if (nChar == VK_LEFT || nChar == VK_RIGHT || nChar == VK_UP || nChar == VK_DOWN)
        SetHot(MoveItem(start, nChar, !m_strDefault.IsEmpty(), !m_strOther.IsEmpty()));
    CDropDownPopup::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CColourPalettePopup::Accept()
{
    if (m_nHot == itemOther) {
        // The dialog takes the focus away, which must not close the popup while it waits for the
        // answer.
        m_bCloseOnFocusLoss = FALSE;
        // A copy from before the dialog, so that the settings are saved only when a custom colour
        // really changed.
        COLORREF custom[kCustomColourCount] = {};
        if (m_pCustomColours) std::memcpy(custom, m_pCustomColours, sizeof custom);
        // The dialog needs a real colour to start from, so the automatic one becomes black.
        COLORREF colour = m_crChosen == kAutomaticColour ? COLORREF(0) : m_crChosen;
        const HWND hWnd = m_hWnd;
        const BOOL chosen = RunColourDialog(GetParent(), colour, m_pCustomColours);
        // The custom colours are kept with the preferences, whatever the dialog's answer, and saved at
        // once, as a settings dialog's OK saves, not left for the exit.
        if (m_pCustomColours && std::memcmp(custom, m_pCustomColours, sizeof custom) != 0) {
            SettingsChanged = TRUE;
            ConfirmSaveSettings(FALSE);
        }
        if (!IsWindow(hWnd)) return;
        m_bCloseOnFocusLoss = TRUE;
        // Cancelling the dialog cancels the whole popup; it does not return to the grid.
        if (!chosen) {
            Cancel();
            return;
        }
        m_crChosen = colour;
    }
    // The owner is told before the base class ends the popup, because the message needs members of
    // this object. Cancel keeps the same order.
    NotifyOwnerAccepted(m_hWndOwner, 0, LPARAM(m_crChosen));
    CDropDownBehaviour::Accept();
}

void CColourPalettePopup::Cancel()
{
    NotifyOwnerCancelled(m_hWndOwner);
    CDropDownBehaviour::Cancel();
}

void CColourPalettePopup::OnPaint()
{
    CPaintDC dc(this);
    if (!m_strDefault.IsEmpty()) DrawWideItem(dc, itemDefault);
    for (int i = 0; i < kCellCount; ++i)
        DrawCell(dc, i);
    if (!m_strOther.IsEmpty()) DrawWideItem(dc, itemOther);
}

void CColourPalettePopup::DrawCell(CDC& dc, int nCell)
{
    CRect cell = GetCellRect(nCell);
    const bool hot = nCell == m_nHot;
    // Hot wins over current, so an item that is both is drawn raised, not sunken.
    const bool current = nCell == m_nCurrent && !hot;
    dc.FillSolidRect(&cell, SystemColours[current ? COLOR_BTNHIGHLIGHT : COLOR_INFOBK]);
    if (hot) dc.DrawEdge(&cell, EDGE_RAISED, BF_RECT);
    if (current) dc.DrawEdge(&cell, EDGE_SUNKEN, BF_RECT);
    CRect swatch = cell;
    // One pixel more than the edge keeps the swatch clear of it: a cell of 18 with edges of 2
    // leaves a swatch of 12.
    swatch.DeflateRect(m_cxEdge + 1, m_cyEdge + 1);
    CBrush brush(GetPaletteColour(nCell));
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(GetStockColourPen(COLOR_BTNSHADOW));
    dc.Rectangle(&swatch);
    // The old pen and brush go back before the local brush is destroyed, as a brush must not be
    // deleted while selected.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void CColourPalettePopup::DrawWideItem(CDC& dc, int nItem)
{
    CRect rect = GetItemRect(nItem);
    const bool hot = nItem == m_nHot;
    const bool current = nItem == m_nCurrent && !hot;
    dc.FillSolidRect(&rect, SystemColours[COLOR_BTNFACE]);
    // The inner fill is one pixel smaller on each side, so the light shade of the current item
    // keeps a rim in the button face colour.
    CRect inner = rect;
    inner.DeflateRect(1, 1);
    dc.FillSolidRect(&inner, SystemColours[current ? COLOR_3DLIGHT : COLOR_BTNFACE]);
    if (hot) dc.DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
    if (current) dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT);
    CFont* previous = dc.SelectObject(GetDialogFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(SystemColours[COLOR_BTNTEXT]);
    // DT_VCENTER works only together with DT_SINGLELINE.
    dc.DrawText(nItem == itemOther ? m_strOther : m_strDefault, &rect,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (previous) dc.SelectObject(previous);
}
