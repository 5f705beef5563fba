/*
 * Keeps and paints a bar whose parts are given by right edges, each part starting where the one
 * before it ends. The setters store into m_parts, or into separate fields for the simple text, and
 * invalidate the bar if it has a window; OnPaint then draws one or the other. PartRect works out
 * the rectangles for both GetRect and OnPaint. Create asks GetBarHeight once, so a minimum height
 * has to be set before it to count there.
 */
#include "platform/gui/StatusBarCtrl.h"

#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBarCtrl, CWnd)

namespace {

// The common control allows up to 256 parts.
constexpr int kMaxStatusParts = 256;
// Around a line of text: an edge and a margin above and below.
constexpr int kStatusLineAround = 6;
constexpr int kStatusTextMarginX = 2;

void SelectStatusFont(CDC& dc, CWnd* wnd)
{
    if (CFont* font = wnd->GetFont())
        dc.SelectObject(font);
    else
        dc.SelectStockObject(DEFAULT_GUI_FONT);
}

} // namespace

BOOL CStatusBarCtrl::Create(DWORD dwStyle, const RECT&, CWnd* pParentWnd, UINT nID)
{
    if (!pParentWnd) return FALSE;
    CRect client;
    pParentWnd->GetClientRect(&client);
    // The height depends on the window's font, so the window is first made over the whole client
    // area and then moved. With a font 16 high the bar is 16 + 6 = 22, and in a client area 300
    // high it starts at 278.
    if (!CWnd::Create(nullptr, nullptr, dwStyle | WS_CHILD, client, pParentWnd, nID)) return FALSE;
    const int height = GetBarHeight();
    MoveWindow(client.left, client.bottom - height, client.Width(), height, FALSE);
    return TRUE;
}

BOOL CStatusBarCtrl::SetParts(int nParts, const int* pRightEdges)
{
    if (nParts < 1 || nParts > kMaxStatusParts || !pRightEdges) return FALSE;
    // Resizing keeps the text and type of the parts that remain; added parts start empty, and
    // those cut off lose theirs.
    m_parts.resize(size_t(nParts));
    for (int i = 0; i < nParts; ++i)
        m_parts[size_t(i)].nRight = pRightEdges[i];
    if (m_hWnd) Invalidate();
    return TRUE;
}

int CStatusBarCtrl::GetParts(int nParts, int* pRightEdges) const
{
    // The full count is returned however few edges are copied, so a caller can pass null first to
    // learn how much room it needs.
    if (pRightEdges) {
        for (int i = 0; i < nParts && i < int(m_parts.size()); ++i)
            pRightEdges[i] = m_parts[size_t(i)].nRight;
    }
    return int(m_parts.size());
}

void CStatusBarCtrl::SetSimple(BOOL bSimple)
{
    m_bSimple = bSimple;
    if (m_hWnd) Invalidate();
}

BOOL CStatusBarCtrl::SetText(LPCTSTR lpszText, int nPane, int nType)
{
    if (nPane == SB_SIMPLEID) {
        m_strSimpleText = lpszText;
        m_nSimpleType = nType;
    } else if (IsPart(nPane)) {
        m_parts[size_t(nPane)].strText = lpszText;
        m_parts[size_t(nPane)].nType = nType;
    } else {
        return FALSE;
    }
    if (m_hWnd) Invalidate();
    return TRUE;
}

CString CStatusBarCtrl::GetText(int nPane, int* pType) const
{
    if (nPane == SB_SIMPLEID) {
        if (pType) *pType = m_nSimpleType;
        return m_strSimpleText;
    }
    // For a missing part pType is left as it was.
    if (!IsPart(nPane)) return CString();
    if (pType) *pType = m_parts[size_t(nPane)].nType;
    return m_parts[size_t(nPane)].strText;
}

BOOL CStatusBarCtrl::GetRect(int nPane, LPRECT lpRect) const
{
    if (!lpRect || (nPane != SB_SIMPLEID && !IsPart(nPane))) return FALSE;
    *lpRect = PartRect(nPane);
    return TRUE;
}

void CStatusBarCtrl::SetMinHeight(int nMin)
{
    // A negative minimum counts as none. The window is not resized here; the value is used the
    // next time GetBarHeight is called.
    m_nMinHeight = std::max(0, nMin);
}

int CStatusBarCtrl::GetBarHeight() const
{
    CClientDC dc(nullptr);
    // The cast is there only because SelectStatusFont takes a plain pointer; the bar is not
    // changed.
    SelectStatusFont(dc, const_cast<CStatusBarCtrl*>(this));
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    return std::max<int>(m_nMinHeight, metrics.tmHeight + kStatusLineAround);
}

CRect CStatusBarCtrl::PartRect(int nPane) const
{
    CRect client;
    GetClientRect(&client);
    if (nPane == SB_SIMPLEID) return client;
    // The index must be a valid part here, which GetRect checks and the loop in OnPaint ensures.
    // With edges 100, 250 and -1 in a bar 400 wide, the parts span 0 to 100, 100 to 250 and 250 to
    // 400.
    const int left = nPane == 0 ? client.left : std::max<int>(client.left, m_parts[size_t(nPane) - 1].nRight);
    const int right = m_parts[size_t(nPane)].nRight < 0 ? client.right : m_parts[size_t(nPane)].nRight;
    // An edge to the left of the part's start gives an empty rectangle rather than one inside out.
    return CRect(left, client.top, std::max(left, right), client.bottom);
}

void CStatusBarCtrl::DrawPart(CDC& dc, CRect rect, const CString& text, int nType) const
{
    // The rectangle is a copy, so the shrinking by BF_ADJUST does not reach the caller.
    if (!(nType & SBT_NOBORDERS))
        dc.DrawEdge(&rect, nType & SBT_POPOUT ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    rect.DeflateRect(kStatusTextMarginX, 0);
    dc.DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CStatusBarCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The whole bar is filled first, which removes old texts and covers any room to the right of
    // the last part.
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    SelectStatusFont(dc, this);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    if (m_bSimple) {
        DrawPart(dc, client, m_strSimpleText, m_nSimpleType);
        return;
    }
    for (int i = 0; i < int(m_parts.size()); ++i)
        DrawPart(dc, PartRect(i), m_parts[size_t(i)].strText, m_parts[size_t(i)].nType);
}
