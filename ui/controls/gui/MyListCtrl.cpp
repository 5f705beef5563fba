/*
 * Runs a report-style list view together with the header object it puts on the list view's own
 * header window. Creation and subclassing both lead to AttachHeader and the drag-and-drop
 * registration. From then on the header passes its layout, divider drags and divider double clicks
 * to the list, which decides heights, column widths and repainting. Row and header heights are
 * cached text heights, where 0 or less means still to be measured. Redraw suspension is a counter,
 * so each SetRedraw(FALSE) needs its SetRedraw(TRUE).
 */
#include "ui/controls/gui/MyListCtrl.h"

#include "platform/gui/OwnerDraw.h"
#include "platform/gui/WindowStyles.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMyHeaderCtrl, CHeaderCtrl)
IMPLEMENT_DYNCREATE(CMyListCtrl, CListCtrl)

namespace {

// The space above and below the heading text in the header.
constexpr int kHeaderTextMargin = 2;

// The text height of the window's font: the font set on it, else the one it inherits from its parent.
int TextHeightOf(const CWnd& wnd)
{
    const QWidget* widget = wnd.GetQWidget();
    // Without a widget the result is 0, which the cached heights read as not yet measured, so the
    // next request tries again.
    return widget ? QFontMetrics(widget->font()).height() : 0;
}

} // namespace

BOOL CListDragDrop::HasData()
{
    return m_pList->GetSelectedCount() > 0;
}

BOOL CListDragDrop::FillDataSource(COleDataSource* pDataSource)
{
    return m_pList->FillDragData(pDataSource);
}

BOOL CListDragDrop::CanTakeData(COleDataObject* pDataObject)
{
    return m_pList->CanTakeDropData(pDataObject);
}

BOOL CListDragDrop::TakeData(COleDataObject* pDataObject)
{
    return m_pList->TakeDropData(pDataObject);
}

CMyListCtrl* CMyHeaderCtrl::GetList() const
{
    // Gives null when the parent is not a CMyListCtrl, so callers test the result before using it.
    return dynamic_cast<CMyListCtrl*>(GetParent());
}

LRESULT CMyHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HDM_LAYOUT) {
        // The base class fills in the layout first, because the list then replaces only the top of
        // the row area and the header's height.
        const LRESULT result = CHeaderCtrl::WindowProc(message, wParam, lParam);
        if (CMyListCtrl* list = GetList(); list && result)
            list->OnHeaderLayout(reinterpret_cast<HDLAYOUT*>(lParam));
        return result;
    }
    if (message == kEndTrackMessage && UINT(wParam) == HDN_ENDTRACK) {
        if (CMyListCtrl* list = GetList()) list->OnHeaderEndTrack();
        return 0;
    }
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

BOOL CMyHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // For messages other than WM_NOTIFY lParam need not point to an NMHEADER, so nothing is read
    // through this pointer until the message has been tested.
    const auto* notify = reinterpret_cast<const NMHEADER*>(lParam);
    if (message != WM_NOTIFY || !notify) return CHeaderCtrl::OnChildNotify(message, wParam, lParam, pResult);
    switch (notify->hdr.code) {
    case HDN_ENDTRACK:
        PostMessage(kEndTrackMessage, WPARAM(HDN_ENDTRACK));
        break;
    case HDN_DIVIDERDBLCLICK:
        if (CMyListCtrl* list = GetList(); list && list->CanAutoSizeColumn(notify->iItem))
            list->AutoSizeColumns(notify->iItem, CMyListCtrl::kDividerMinWidth);
        break;
    default:
        return CHeaderCtrl::OnChildNotify(message, wParam, lParam, pResult);
    }
    // Both divider notifications are answered with 0 and kept from the base class, even when the
    // list declines to size the column.
    if (pResult) *pResult = 0;
    return TRUE;
}

CMyListCtrl::CMyListCtrl() : m_pHeader(std::make_unique<CMyHeaderCtrl>()) {}

CMyListCtrl::~CMyListCtrl()
{
    // Releases the header window before m_pHeader is freed, so that the window does not keep
    // pointing to a deleted object.
    if (m_pHeader->m_hWnd) m_pHeader->UnsubclassWindow();
    m_dragDrop.m_dropTarget.Revoke();
}

void CMyListCtrl::SetRedraw(BOOL bRedraw)
{
    // Only the outermost pair reaches the window: FALSE, FALSE, TRUE, TRUE takes the count through
    // 1, 2, 1, 0.
    if (!bRedraw) {
        if (m_nRedrawLock++ == 0) CListCtrl::SetRedraw(FALSE);
        return;
    }
    if (--m_nRedrawLock > 0) return;
    // A TRUE without an earlier FALSE brings the count to -1. Back at 0, the next FALSE suspends
    // drawing again.
    m_nRedrawLock = 0;
    CListCtrl::SetRedraw(TRUE);
    Invalidate();
    if (m_pHeader->m_hWnd) m_pHeader->Invalidate();
}

int CMyListCtrl::GetColumnWidth(int nCol) const
{
    if (!m_hWnd || nCol < 0 || !m_pHeader->m_hWnd || nCol >= m_pHeader->GetItemCount()) return -1;
    return CListCtrl::GetColumnWidth(nCol);
}

void CMyListCtrl::AutoSizeColumns(int nFirst, int nMinWidth)
{
    SetRedraw(FALSE);
    const int first = std::max(nFirst, 0);
    // A negative nFirst covers all the header's columns, while nFirst 3 gives the range 3 to 4,
    // that column alone. With no header attached the negative case has nothing to size.
    const int end = nFirst < 0 ? (m_pHeader->m_hWnd ? m_pHeader->GetItemCount() : 0) : nFirst + 1;
    for (int col = first; col < end; ++col) {
        // Measuring changes the column: each call applies an automatic width and reads it back.
        // The final width must therefore be set afterwards, and redraw stays suspended to hide the
        // steps between. Contents of 80, a heading of 55 and a minimum of 10 give 80.
        const int width = std::max({GetContentWidth(col), GetHeadingWidth(col), nMinWidth});
        // The list view keeps column widths as 16-bit values.
        SetColumnWidth(col, short(width));
    }
    SetRedraw(TRUE);
}

int CMyListCtrl::GetContentWidth(int nCol)
{
    SetColumnWidth(nCol, LVSCW_AUTOSIZE);
    return GetColumnWidth(nCol);
}

int CMyListCtrl::GetHeadingWidth(int nCol)
{
    SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
    return GetColumnWidth(nCol);
}

void CMyListCtrl::OnHeaderLayout(HDLAYOUT* pLayout)
{
    if (!pLayout || !pLayout->prc || !pLayout->pwpos) return;
    if (m_nHeaderHeight <= 0) m_nHeaderHeight = TextHeightOf(*m_pHeader);
    const int height = m_nHeaderHeight + kHeaderTextMargin;
    // The rows begin where the header ends, so both values must be the same, or the two would
    // overlap or leave a gap. A text height of 13 gives 15.
    pLayout->prc->top = height;
    pLayout->pwpos->cy = height;
}

void CMyListCtrl::OnHeaderEndTrack()
{
    Invalidate();
    if (m_pHeader->m_hWnd) m_pHeader->Invalidate();
}

BOOL CMyListCtrl::CanAutoSizeColumn(int)
{
    // The column index is not looked at here; an override can use it to refuse single columns.
    return m_bAutoSizeOnDividerDblClick;
}

void CMyListCtrl::RecalcItemHeight()
{
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS position{};
    position.hwnd = m_hWnd;
    position.cx = window.Width();
    position.cy = window.Height();
    // The size passed is the present one and moving and reordering are excluded, so the window
    // stays as it is while the list view handles the message.
    position.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

LRESULT CMyListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
        // Comes after the base class, so the row is redrawn with the new focus state.
        InvalidateFocusedRow();
        return result;
    }
    case WM_SETFONT: {
        const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
        if (m_bAutoItemHeight) {
            // The new height must be stored before RecalcItemHeight, because the WM_MEASUREITEM
            // answer in OnChildNotify returns the stored value.
            m_nItemHeight = TextHeightOf(*this);
            RecalcItemHeight();
        }
        return result;
    }
    case WM_MOUSEMOVE:
        if (m_dragDrop.TryBeginDrag(this, UINT(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) return 0;
        break;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        m_dragDrop.m_bMouseDown = FALSE;
        break;
    default:
        break;
    }
    const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
    // The header window exists only after the base class has handled WM_CREATE; a result of -1
    // means that creation failed.
    if (message == WM_CREATE && result != -1) {
        AttachHeader();
        m_dragDrop.Register(this);
    }
    return result;
}

BOOL CMyListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_MEASUREITEM && lParam) {
        if (m_nItemHeight <= 0) m_nItemHeight = TextHeightOf(*this);
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = UINT(m_nItemHeight);
        if (pResult) *pResult = TRUE;
        return TRUE;
    }
    const auto* notify = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // A drag can start in two ways: here, when the list view itself reports one, or through
    // TryBeginDrag on WM_MOUSEMOVE.
    if (message == WM_NOTIFY && notify && notify->hdr.code == LVN_BEGINDRAG) {
        m_dragDrop.m_ptMouseDown = CPoint(notify->ptAction.x, notify->ptAction.y);
        m_dragDrop.BeginDrag(this);
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

void CMyListCtrl::InvalidateFocusedRow()
{
    if (!(GetStyle() & LVS_OWNERDRAWFIXED)) return;
    const int focused = GetNextItem(-1, LVNI_FOCUSED);
    CRect row;
    if (focused < 0 || !GetItemRect(focused, &row, LVIR_BOUNDS)) return;
    CRect client;
    GetClientRect(&client);
    // The item's bounds span the columns only and shift with horizontal scrolling, so the area is
    // widened to the whole client width.
    row.left = 0;
    row.right = client.Width();
    InvalidateRect(&row);
}

void CMyListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    // An existing list view that is subclassed has its WM_CREATE behind it, so the header is
    // attached here. If there is no header window yet, AttachHeader returns without effect and the
    // WM_CREATE handling calls it again.
    AttachHeader();
    m_dragDrop.Register(this);
}

void CMyListCtrl::PostNcDestroy()
{
    CListCtrl::PostNcDestroy();
    // Must stay the last statement, as the object is gone afterwards. The flag suits only lists
    // allocated with new.
    if (m_bAutoDelete) delete this;
}

void CMyListCtrl::AttachHeader()
{
    if (m_pHeader->m_hWnd) return;
    if (CHeaderCtrl* header = GetHeaderCtrl()) m_pHeader->SubclassWindow(header->m_hWnd);
    if (!m_pHeader->m_hWnd) return;
    // The header was laid out before it had this object: the list lays it out again when sized.
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(client.Width()), WORD(client.Height())));
}
