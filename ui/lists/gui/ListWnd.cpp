#include "ui/lists/gui/ListWnd.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Keys.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNAMIC(CListWnd, CWnd)

BEGIN_MESSAGE_MAP(CListWnd, CWnd)
ON_MESSAGE(WM_GETDLGCODE, &CListWnd::OnGetDlgCode)
END_MESSAGE_MAP()

namespace {

const char* const kListWndClassName = "LISTWND";
constexpr COLORREF kFallbackText = 0xC0C0C0;
constexpr COLORREF kFallbackBack = 0xFFFFFF;
constexpr int kWheelDelta = 120;

// Lists announced for a control id whose control has not been made yet. Any number may wait: a dialog
// with many lists, or lists announced and never shown.
std::map<UINT, CListWnd*>& PendingListWindows()
{
    static std::map<UINT, CListWnd*> pending;
    return pending;
}

CWnd* ClaimListWindow(UINT nID)
{
    auto& pending = PendingListWindows();
    const auto it = pending.find(nID);
    if (it == pending.end()) return nullptr;
    CListWnd* list = it->second;
    pending.erase(it);
    return list;
}

COLORREF PreferredColour(COLORREF preference, int systemColour)
{
    return preference != kStandardColour ? preference : GetSysColor(systemColour);
}

// The button face lightened by a tenth, each channel capped.
COLORREF LightenedFace()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    auto lighten = [](int c) { return BYTE(std::min(255, c + c * 10 / 100)); };
    return RGB(lighten(GetRValue(face)), lighten(GetGValue(face)), lighten(GetBValue(face)));
}

} // namespace

CListWnd::~CListWnd()
{
    auto& pending = PendingListWindows();
    std::erase_if(pending, [this](const auto& entry) { return entry.second == this; });
}

void CListWnd::Register(UINT controlId)
{
    // The class is registered once a run, when the first list is announced.
    static bool classRegistered = false;
    if (!classRegistered)
        classRegistered = RegisterNamedWndClass(kListWndClassName, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                LoadCursor(nullptr, IDC_ARROW),
                                                GetSysColorBrush(COLOR_BTNFACE), ClaimListWindow);
    PendingListWindows()[controlId] = this;
}

// --- Rows and layout ---

void CListWnd::SetRowCount(int nRows)
{
    m_nRowCount = std::max(0, nRows);
    m_nLastRow = m_nRowCount - 1;
    if (m_nCurRow < 0 && m_nRowCount > 0) m_nCurRow = FindSelectable(0);
    RecalcLayout();
}

void CListWnd::SetCurSel(int nRow)
{
    if (nRow < 0) {
        m_nCurRow = -1;
        return;
    }
    if (nRow == m_nCurRow) return;
    InvalidateRow(m_nCurRow);
    m_nCurRow = nRow;
    InvalidateRow(m_nCurRow);
}

void CListWnd::SetExtent(int nTotalWidth, int nRowHeight)
{
    m_nTotalWidth = nTotalWidth;
    m_nRowHeight = nRowHeight;
    m_nHLine = nTotalWidth / 100;
    m_nHPage = nTotalWidth / 10;
    RecalcLayout();
}

void CListWnd::EnsureVisible(BOOL bCentre)
{
    if (m_nCurRow < 0) return;
    int top = m_nTopRow;
    if (bCentre && m_nRowsPerPage > 2)
        top = std::max(0, m_nCurRow - m_nRowsPerPage / 2);
    else if (m_nCurRow < m_nTopRow)
        top = m_nCurRow;
    else if (m_nCurRow >= m_nTopRow + m_nRowsPerPage)
        top = m_nCurRow - std::max(1, m_nRowsPerPage) + 1;
    ScrollTo(m_nScrollX, top);
}

BOOL CListWnd::GetRowRect(CRect& rect, int nRow, BOOL bAllowNone) const
{
    if (!IsRowVisible(nRow) && !(bAllowNone && nRow == -1)) {
        rect.SetRectEmpty();
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    const int top = (std::max(nRow, 0) - m_nTopRow) * m_nRowHeight + m_nRowsTop;
    rect.SetRect(-m_nScrollX, top, client.right, std::min(top + m_nRowHeight, m_nRowsBottom));
    return TRUE;
}

void CListWnd::InvalidateRow(int nRow, BOOL bAllowNone)
{
    CRect rect;
    if (m_hWnd && GetRowRect(rect, nRow, bAllowNone)) InvalidateRect(&rect, FALSE);
}

void CListWnd::Invalidate(BOOL bErase)
{
    if (!m_hWnd) return;
    m_bRepaintPending = TRUE;
    CWnd::Invalidate(bErase);
}

int CListWnd::FindSelectableForward(int nRow)
{
    for (int row = std::max(nRow, 0); row <= m_nLastRow; ++row) {
        if (IsRowSelectable(row)) return row;
    }
    return -1;
}

int CListWnd::FindSelectableBackward(int nRow)
{
    for (int row = std::min(nRow, m_nLastRow); row >= 0; --row) {
        if (IsRowSelectable(row)) return row;
    }
    return -1;
}

int CListWnd::FindSelectable(int nRow)
{
    const int row = FindSelectableForward(nRow);
    return row >= 0 ? row : FindSelectableBackward(nRow);
}

void CListWnd::RecalcLayout()
{
    m_nRowsTop = m_nHeaderHeight;
    m_nRowsBottom = m_cyClient - m_nFooterHeight;
    if (!m_hWnd || m_bInLayout) return;
    m_bInLayout = TRUE;
    LayOutRows();
    m_bInLayout = FALSE;
}

void CListWnd::LayOutRows()
{
    CRect client;
    GetClientRect(&client);
    if (m_nTotalWidth < 1 || m_nRowHeight < 1) {
        if (!client.IsRectEmpty()) ShowScrollBar(SB_BOTH, FALSE);
        m_nHScrollMax = m_nVScrollMax = 0;
        // Nothing to lay out: the window paints as an empty list.
        m_nRowsPerPage = m_nRowsVisible = 0;
        m_bPartialRow = FALSE;
        Invalidate(TRUE);
        return;
    }
    // The client area as it would be without scroll bars.
    const DWORD style = GetStyle();
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    const int width = client.Width() + (style & WS_VSCROLL ? barWidth : 0);
    const int height = client.Height() + (style & WS_HSCROLL ? barHeight : 0);

    int overflowX = m_nTotalWidth - width;
    int area = 0;
    int overflowRows = 0;
    auto measureRows = [&](int h) {
        area = std::max(0, h - m_nHeaderHeight - m_nFooterHeight);
        overflowRows = m_nRowCount - area / m_nRowHeight;
    };
    measureRows(height);
    const bool horizontalAtFirst = overflowX > 0;
    bool horizontal = horizontalAtFirst;
    if (horizontal) measureRows(height - barHeight);
    const bool vertical = overflowRows > 0;
    if (vertical) {
        overflowX += barWidth;
        if (!horizontal && overflowX > 0) {
            horizontal = true;
            measureRows(height - barHeight);
        }
    }

    const int x = horizontalAtFirst ? std::clamp(m_nScrollX, 0, std::max(overflowX, 0)) : 0;
    const int top = vertical ? std::clamp(m_nTopRow, 0, overflowRows) : 0;
    m_nHScrollMin = m_nVScrollMin = 0;
    m_nHScrollMax = horizontal ? overflowX : 0;
    m_nVScrollMax = vertical ? overflowRows : 0;
    ShowScrollBar(SB_HORZ, horizontal);
    if (horizontal) SetScrollRange(SB_HORZ, 0, overflowX, FALSE);
    ShowScrollBar(SB_VERT, vertical);
    if (vertical) SetScrollRange(SB_VERT, 0, overflowRows, FALSE);

    m_nRowsAreaHeight = area;
    m_nRowsPerPage = area / m_nRowHeight;
    m_nRowsVisible = (area + m_nRowHeight - 1) / m_nRowHeight;
    m_bPartialRow = m_nRowsPerPage != m_nRowsVisible;
    ScrollTo(x, top);

    const int row = FindSelectableBackward(std::min(m_nCurRow, m_nLastRow));
    if (row != m_nCurRow) {
        m_nCurRow = row;
        InvalidateRow(m_nCurRow);
    }
}

void CListWnd::ScrollTo(int x, int nTopRow)
{
    x = std::clamp(x, 0, std::max(m_nHScrollMax, 0));
    nTopRow = std::clamp(nTopRow, 0, std::max(m_nVScrollMax, 0));
    if (m_hWnd) {
        SetScrollPos(SB_HORZ, x);
        SetScrollPos(SB_VERT, nTopRow);
    }
    const int oldTop = m_nTopRow;
    const int delta = oldTop - nTopRow;
    if (m_hWnd) {
        CRect client;
        GetClientRect(&client);
        const CRect rows(client.left, m_nRowsTop, client.right, m_nRowsBottom);
        if (std::abs(delta) >= m_nRowsPerPage) {
            InvalidateRect(&rows, FALSE);
        } else if ((delta != 0 || x != m_nScrollX) && !m_bRepaintPending) {
            const int dx = m_nScrollX - x;
            if (m_nHeaderHeight > 0 && dx != 0) {
                const CRect header(client.left, 0, client.right, m_nHeaderHeight);
                ScrollWindow(dx, 0, &header, &header);
            }
            ScrollWindow(dx, delta * m_nRowHeight, &rows, &rows);
            if (m_nFooterHeight > 0 && dx != 0) {
                const CRect footer(client.left, m_nRowsBottom, client.right, client.bottom);
                ScrollWindow(dx, 0, &footer, &footer);
            }
        }
    }
    m_nTopRow = nTopRow;
    m_nScrollX = x;
    // The partial last row moved up into the page: only part of it was drawn.
    if (m_bPartialRow && delta < 0) InvalidateRow(oldTop + m_nRowsPerPage);
}

void CListWnd::OnScrollBar(int nBar, UINT nCode, int nTrackPos)
{
    if (nBar == SB_VERT && (nCode == SB_THUMBPOSITION || nCode == SB_THUMBTRACK)) {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
        if (GetScrollInfo(SB_VERT, &info, SIF_TRACKPOS)) nTrackPos = info.nTrackPos;
    }
    const int maximum = nBar == SB_VERT ? m_nVScrollMax : m_nHScrollMax;
    if (maximum < 1) return;
    const int old = nBar == SB_VERT ? m_nTopRow : m_nScrollX;
    const int line = nBar == SB_VERT ? 1 : m_nHLine;
    const int page = nBar == SB_VERT ? m_nRowsPerPage : m_nHPage;
    int pos = old;
    switch (nCode) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
        pos = nTrackPos;
        break;
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = maximum;
        break;
    default:
        break;
    }
    pos = std::clamp(pos, 0, maximum);
    if (pos == old) return;
    if (nBar == SB_VERT)
        ScrollTo(m_nScrollX, pos);
    else
        ScrollTo(pos, m_nTopRow);
    Invalidate(TRUE);
    UpdateWindow();
}

// --- Default operations ---

void CListWnd::OnBeginPaint(CDC*) {}

void CListWnd::OnEndPaint(CDC*) {}

void CListWnd::DrawFocus(CDC* pDC, int left, int top, int right, int bottom)
{
    const CRect rect(left, top, right, bottom);
    pDC->DrawFocusRect(&rect);
}

void CListWnd::EraseBackground(CDC* pDC, int left, int top, int right, int bottom)
{
    pDC->FillSolidRect(left, top, right - left, bottom - top, GetSysColor(COLOR_WINDOW));
}

LRESULT CListWnd::NotifyParent(NMHDR& hdr, UINT nCode)
{
    hdr.hwndFrom = m_hWnd;
    hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    hdr.code = nCode;
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

void CListWnd::OnActivateRow(int nFlags, int nRow)
{
    NMLISTACTIVATE notify{{}, nRow, nFlags};
    NotifyParent(notify.hdr, LWN_ACTIVATE);
}

void CListWnd::OnContextRow(int nFlags, int nRow, int x, int y)
{
    NMLISTCONTEXTMENU notify{{}, nRow, nFlags, x, y};
    NotifyParent(notify.hdr, LWN_CONTEXTMENU);
}

void CListWnd::OnSelChanged()
{
    NMHDR hdr{};
    NotifyParent(hdr, LWN_SELCHANGE);
}

void CListWnd::OnClickRow(int, int, int nRow)
{
    if (nRow == m_nCurRow) OnEditCurrent();
}

void CListWnd::OnHorzKey(UINT nKey)
{
    if (nKey == VK_LEFT && m_nScrollX > 0)
        OnScrollBar(SB_HORZ, SB_PAGELEFT, 0);
    else if (nKey == VK_RIGHT && m_nScrollX < m_nHScrollMax)
        OnScrollBar(SB_HORZ, SB_PAGERIGHT, 0);
    InvalidateRow(m_nCurRow);
}

void CListWnd::OnEditCurrent() {}

BOOL CListWnd::IsRowSelectable(int)
{
    return TRUE;
}

BOOL CListWnd::CanLeaveRow(CString&)
{
    return TRUE;
}

// --- Colours ---

void CListWnd::GetRowColours(COLORREF& text, COLORREF& back, BOOL bCurrent, int nRow)
{
    COLORREF normalText, currentText, unselectableText, normalBack, alternateBack, currentBack;
    if (m_bWindowColours) {
        normalText = GetSysColor(COLOR_WINDOWTEXT);
        currentText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        unselectableText = GetSysColor(COLOR_GRAYTEXT);
        normalBack = alternateBack = GetSysColor(COLOR_WINDOW);
        currentBack = GetSysColor(COLOR_HIGHLIGHT);
    } else {
        // The current row reads as a selection does everywhere else on the desktop.
        normalText = PreferredColour(EntColour, COLOR_BTNTEXT);
        currentText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        unselectableText = GetSysColor(COLOR_BTNSHADOW);
        normalBack = PreferredColour(EntBg, COLOR_BTNFACE);
        alternateBack = EntBgAlternate != kStandardColour ? EntBgAlternate : LightenedFace();
        currentBack = PreferredColour(EntBgSelected, COLOR_HIGHLIGHT);
    }
    const bool shadingOn =
        !m_bWindowColours && m_bAlternateShading && AlternatingIndexBackgroundColours && nRow % 2 == 0;
    if (IsWindowEnabled()) {
        if (IsValidRow(nRow) && !IsRowSelectable(nRow))
            text = bCurrent ? normalBack : unselectableText;
        else
            text = bCurrent ? currentText : normalText;
        back = bCurrent ? currentBack : shadingOn ? alternateBack : normalBack;
    } else {
        text = unselectableText;
        back = shadingOn ? alternateBack : normalBack;
    }
    if (back == text) text = currentText;
    if (back == text) {
        text = kFallbackText;
        back = kFallbackBack;
    }
}

// --- Painting ---

void CListWnd::OnPaint()
{
    CPaintDC dc(this);
    const CRect update = dc.m_ps.rcPaint;
    const int oldMode = dc.GetBkMode();
    const COLORREF oldBack = dc.GetBkColor();
    const COLORREF oldText = dc.GetTextColor();
    if (m_nRowsVisible < 1) {
        dc.FillSolidRect(&update, GetSysColor(COLOR_WINDOW));
        return;
    }
    m_bRepaintPending = FALSE;
    OnBeginPaint(&dc);
    auto paintRow = [&](int row) {
        CRect rect;
        CRect overlap;
        if (GetRowRect(rect, row) && overlap.IntersectRect(rect, update))
            DrawRow(&dc, rect.left, rect.top, rect.right, rect.bottom, row, row == m_nCurRow);
    };
    const int last = m_nTopRow + m_nRowsVisible - 1;
    if (m_bPaintBottomUp) {
        for (int row = last; row >= m_nTopRow; --row) {
            if (row <= m_nLastRow) paintRow(row);
        }
    } else {
        for (int row = m_nTopRow; row <= last && row <= m_nLastRow; ++row)
            paintRow(row);
    }
    const int shown = std::min(m_nRowsVisible, m_nRowCount - m_nTopRow);
    const int top = std::max<int>(update.top, shown * m_nRowHeight + m_nRowsTop);
    const int bottom = std::min<int>(update.bottom, m_nRowsBottom);
    if (top < bottom && -m_nScrollX < update.right)
        EraseBackground(&dc, -m_nScrollX, top, update.right, bottom);
    if (GetFocus() == this) {
        CRect rect;
        CRect overlap;
        if (GetRowRect(rect, m_nCurRow, TRUE) && overlap.IntersectRect(rect, update))
            DrawFocus(&dc, rect.left, rect.top, rect.right, rect.bottom);
    }
    OnEndPaint(&dc);
    dc.SetBkMode(oldMode);
    dc.SetBkColor(oldBack);
    dc.SetTextColor(oldText);
}

void CListWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_cxClient = cx;
    m_cyClient = cy;
    RecalcLayout();
}

void CListWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScrollBar(SB_HORZ, nSBCode, short(nPos));
    InvalidateRow(m_nCurRow);
}

void CListWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    OnScrollBar(SB_VERT, nSBCode, short(nPos));
    InvalidateRow(m_nCurRow);
}

LRESULT CListWnd::OnGetDlgCode(WPARAM, LPARAM)
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CListWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    InvalidateRow(m_nCurRow, TRUE);
}

void CListWnd::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    InvalidateRow(m_nCurRow, TRUE);
}

// --- Mouse ---

BOOL CListWnd::AskLeaveRow(BOOL bShowReason)
{
    CString reason;
    if (CanLeaveRow(reason)) return TRUE;
    if (bShowReason && !reason.IsEmpty()) ShowInfoMsg(nullptr, 0, "%s", (LPCTSTR)reason);
    return FALSE;
}

int CListWnd::SelectAtPoint(int x, int y)
{
    if (IsWindowEnabled() && GetFocus() != this) SetFocus();
    if (RowAtHeight(y) < 0) return -1;
    if (!AskLeaveRow(TRUE)) return -1;
    const int row = RowAtHeight(y);
    if (!IsValidRow(row) || !IsRowSelectable(row)) return -1;
    OnClickRow(x, y, row);
    if (row != m_nCurRow) {
        SetCurSel(row);
        if (!IsFullyVisible(row)) ScrollTo(m_nScrollX, row - std::max(1, m_nRowsPerPage) + 1);
        UpdateWindow();
    }
    OnSelChanged();
    return m_nCurRow;
}

int CListWnd::RowAtHeight(int y) const
{
    if (m_nRowHeight < 1 || y < m_nRowsTop || y >= m_nRowsBottom) return -1;
    return (y - m_nRowsTop) / m_nRowHeight + m_nTopRow;
}

void CListWnd::OnLButtonDown(UINT, CPoint point)
{
    SelectAtPoint(point.x, point.y);
}

void CListWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!AskLeaveRow(TRUE)) return;
    const int row = SelectAtPoint(point.x, point.y);
    if (IsValidRow(row) && IsRowSelectable(row)) OnActivateRow(int(nFlags & (MK_SHIFT | MK_CONTROL)), row);
}

void CListWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!AskLeaveRow(TRUE)) return;
    int row = SelectAtPoint(point.x, point.y);
    if (IsValidRow(row) && !IsRowSelectable(row)) row = -1;
    OnContextRow(int(nFlags & (MK_SHIFT | MK_CONTROL)), row, point.x, point.y);
}

void CListWnd::OnContextMenu(CWnd*, CPoint pos)
{
    // Differs from Windows: a click's context menu request comes with the button going down, which
    // has already told the parent; only the keyboard's request (at -1, -1) is answered here.
    if (pos.x != -1 || pos.y != -1) return;
    if (IsValidRow(m_nCurRow)) OnContextRow(KeyFlags(), m_nCurRow, -1, -1);
}

int CListWnd::KeyFlags()
{
    return (GetKeyState(VK_SHIFT) < 0 ? int(MK_SHIFT) : 0) |
           (GetKeyState(VK_CONTROL) < 0 ? int(MK_CONTROL) : 0);
}

// --- Keyboard and wheel ---

void CListWnd::ScrollToLastWholeRow(int nRow)
{
    ScrollTo(m_nScrollX, nRow - std::max(1, m_nRowsPerPage) + 1);
}

void CListWnd::MoveCurrentTo(int nTarget, BOOL bScrollToTop)
{
    InvalidateRow(m_nCurRow);
    m_nCurRow = nTarget;
    if (!IsFullyVisible(nTarget)) {
        if (bScrollToTop)
            ScrollTo(m_nScrollX, nTarget);
        else
            ScrollToLastWholeRow(nTarget);
    }
    InvalidateRow(m_nCurRow);
}

void CListWnd::MoveUp()
{
    if (!AskLeaveRow(TRUE)) return;
    const int target = FindSelectableBackward(m_nCurRow - 1);
    if (target >= 0)
        MoveCurrentTo(target, TRUE);
    else if (IsValidRow(m_nCurRow) && !IsFullyVisible(m_nCurRow))
        ScrollTo(m_nScrollX, m_nCurRow);
}

void CListWnd::MoveDown()
{
    if (!AskLeaveRow(TRUE)) return;
    const int target = FindSelectableForward(m_nCurRow + 1);
    if (target >= 0)
        MoveCurrentTo(target, FALSE);
    else if (m_nTopRow < m_nVScrollMax)
        OnScrollBar(SB_VERT, SB_LINEDOWN, 0);
    else if (IsValidRow(m_nCurRow) && !IsFullyVisible(m_nCurRow))
        ScrollToLastWholeRow(m_nCurRow);
}

void CListWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_nRowCount <= 0) return;
    const int before = m_nCurRow;
    switch (nChar) {
    case VK_RETURN:
        if (IsValidRow(m_nCurRow)) OnActivateRow(KeyFlags(), m_nCurRow);
        return;
    case VK_PRIOR: {
        if (!AskLeaveRow(TRUE)) return;
        const int target = FindSelectableBackward(std::max(m_nCurRow - m_nRowsPerPage, 0));
        if (target >= 0 && target != m_nCurRow) {
            m_nCurRow = target;
            ScrollTo(m_nScrollX, target);
            Invalidate(TRUE);
        }
        break;
    }
    case VK_NEXT: {
        if (!AskLeaveRow(TRUE)) return;
        const int target = FindSelectableForward(std::min(m_nLastRow, m_nCurRow + m_nRowsPerPage));
        if (target >= 0 && target != m_nCurRow) {
            m_nCurRow = target;
            ScrollToLastWholeRow(target);
            Invalidate(TRUE);
        }
        break;
    }
    case VK_END:
    case VK_HOME: {
        if (!AskLeaveRow(TRUE)) return;
        const bool end = nChar == VK_END;
        const int target = end ? FindSelectableBackward(m_nRowCount - 1) : FindSelectableForward(0);
        if (target < 0) {
            if (IsValidRow(m_nCurRow) && !IsFullyVisible(m_nCurRow)) {
                if (end)
                    ScrollToLastWholeRow(m_nCurRow);
                else
                    ScrollTo(m_nScrollX, m_nCurRow);
                UpdateWindow();
            }
            return;
        }
        m_nCurRow = target;
        if (end)
            ScrollToLastWholeRow(target);
        else
            ScrollTo(m_nScrollX, target);
        Invalidate(TRUE);
        break;
    }
    case VK_UP:
        MoveUp();
        break;
    case VK_DOWN:
        MoveDown();
        break;
    case VK_LEFT:
    case VK_RIGHT:
        OnHorzKey(nChar);
        break;
    case VK_F2:
        OnEditCurrent();
        break;
    default:
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    if (m_nCurRow != before) OnSelChanged();
}

BOOL CListWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if (nFlags & (MK_SHIFT | MK_CONTROL)) return FALSE;
    if (m_nRowCount <= 0 || !AskLeaveRow(FALSE) || !IsValidRow(m_nCurRow)) return FALSE;
    const int steps = std::clamp(MulDiv(-zDelta, 1, kWheelDelta), -m_nRowsPerPage, m_nRowsPerPage);
    const int before = m_nCurRow;
    if (steps < 0) {
        const int target = FindSelectableBackward(m_nCurRow + steps);
        if (target >= 0) {
            MoveCurrentTo(target, TRUE);
        } else {
            if (!IsRowVisible(m_nCurRow)) ScrollTo(m_nScrollX, m_nCurRow);
            Invalidate(TRUE);
        }
    } else if (steps > 0) {
        const int target = FindSelectableForward(m_nCurRow + steps);
        if (target >= 0) {
            MoveCurrentTo(target, FALSE);
        } else {
            if (m_nTopRow < m_nVScrollMax) OnScrollBar(SB_VERT, SB_LINEDOWN, 0);
            Invalidate(TRUE);
        }
    }
    UpdateWindow();
    if (m_nCurRow != before) OnSelChanged();
    return TRUE;
}
