#include "ui/controls/gui/MyListCtrl.h"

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
    return widget ? QFontMetrics(widget->font()).height() : 0;
}

} // namespace

CMyListCtrl* CMyHeaderCtrl::GetList() const
{
    return dynamic_cast<CMyListCtrl*>(GetParent());
}

LRESULT CMyHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HDM_LAYOUT) {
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
    if (pResult) *pResult = 0;
    return TRUE;
}

CMyListCtrl::CMyListCtrl() : m_pHeader(std::make_unique<CMyHeaderCtrl>()) {}

CMyListCtrl::~CMyListCtrl()
{
    if (m_pHeader->m_hWnd) m_pHeader->UnsubclassWindow();
}

void CMyListCtrl::SetRedraw(BOOL bRedraw)
{
    if (!bRedraw) {
        if (m_nRedrawLock++ == 0) CListCtrl::SetRedraw(FALSE);
        return;
    }
    if (--m_nRedrawLock > 0) return;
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
    const int end = nFirst < 0 ? (m_pHeader->m_hWnd ? m_pHeader->GetItemCount() : 0) : nFirst + 1;
    for (int col = first; col < end; ++col) {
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
    return m_bAutoSizeOnDividerDblClick;
}

LRESULT CMyListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CListCtrl::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE && result != -1) AttachHeader();
    return result;
}

void CMyListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    AttachHeader();
}

void CMyListCtrl::PostNcDestroy()
{
    CListCtrl::PostNcDestroy();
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
