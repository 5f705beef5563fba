/*
 * Lays out and paints a row of text panes. SetIndicators fills m_panes with ids, texts and
 * measured widths, and the setters change single entries. Pane rectangles are not stored:
 * CalcPaneRects derives them from the current client area, and both GetItemRect and OnPaint use
 * it, so a reported rectangle is the one drawn. Measuring, height and painting share
 * SelectBarFont; widths are measured only in SetIndicators, so a font set later does not change
 * them.
 */
#include "platform/gui/StatusBar.h"

#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"

#include <algorithm>
#include <numeric>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// A pane's edge, and the room between the edge and the text.
constexpr int kPaneEdge = 1;
constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 1;
// The room between two panes.
constexpr int kPaneGap = 2;

int PaneWidth(int cxText)
{
    // A text 30 wide makes a pane of 30 + 2 * (1 + 2) = 36.
    return cxText + 2 * (kPaneEdge + kTextMarginX);
}

} // namespace

CStatusBar::CStatusBar()
{
    m_cxLeftBorder = 2;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 2;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd) return FALSE;
    SetBarStyle(dwStyle);
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    // Only the height of the layout is used, as the width comes from the parent. The minimum keeps
    // the bar inside a parent lower than itself. In a client area 300 high, a bar 22 high gets top
    // 278, or with CBRS_ALIGN_TOP bottom 22.
    const int height = std::min<int>(CalcFixedLayout(TRUE, TRUE).cy, rect.Height());
    if (dwStyle & CBRS_ALIGN_TOP)
        rect.bottom = rect.top + height;
    else
        rect.top = rect.bottom - height;
    return CreateBar(pParentWnd, dwStyle, rect, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // A count of 0 is valid even without an array and leaves the bar with no panes.
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray)) return FALSE;
    // Measured as on the screen, which is what the bar is drawn on.
    CClientDC dc(nullptr);
    SelectBarFont(dc);
    BOOL result = TRUE;
    // The new panes are built aside and start from the defaults, so styles set earlier through
    // SetPaneInfo are lost.
    std::vector<CPane> panes(static_cast<size_t>(nIDCount));
    for (int i = 0; i < nIDCount; ++i) {
        CPane& pane = panes[size_t(i)];
        pane.nID = lpIDArray[i];
        // A separator skips the lookup and so cannot fail. A missing string does not stop the
        // loop: the other panes are still filled, and the new row replaces the old one even when
        // the result is FALSE.
        if (pane.nID != ID_SEPARATOR && !pane.strText.LoadString(pane.nID)) result = FALSE;
        pane.cxText = dc.GetTextExtent(pane.strText).cx;
    }
    m_panes = std::move(panes);
    if (m_hWnd) Invalidate();
    return result;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    // Ids may repeat, as separators usually do, and the lowest index wins.
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind) return int(i);
    }
    return -1;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = IsPane(nIndex) ? CalcPaneRects()[size_t(nIndex)] : CRect();
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[size_t(nIndex)].strText : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (!IsPane(nIndex)) return FALSE;
    CPane& pane = m_panes[size_t(nIndex)];
    const CString text = lpszNewText ? lpszNewText : "";
    // The same text again would only flicker.
    if (pane.strText == text) return TRUE;
    // The width is not measured again, so no other pane moves and repainting this one is enough.
    pane.strText = text;
    // Without bUpdate nothing is invalidated, and the new text shows at the next repaint.
    if (bUpdate && m_hWnd) {
        CRect rect;
        GetItemRect(nIndex, &rect);
        InvalidateRect(&rect);
        UpdateWindow();
    }
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // A default pane stands in for a missing one, which gives the zeros.
    const CPane pane = IsPane(nIndex) ? m_panes[size_t(nIndex)] : CPane();
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsPane(nIndex)) return;
    CPane& pane = m_panes[size_t(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    // A negative width would make the pane narrower than its own edges and margins.
    pane.cxText = std::max(cxWidth, 0);
    // A new width moves the panes after it.
    if (m_hWnd) Invalidate();
}

int CStatusBar::PaneHeight() const
{
    CClientDC dc(nullptr);
    SelectBarFont(dc);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // A font 16 high gives 16 + 2 * (1 + 1) = 20.
    return metrics.tmHeight + 2 * (kPaneEdge + kTextMarginY);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    // What lies around the panes: an empty rectangle shrunk by it comes out that much inside out.
    CRect around;
    // The width and height of this rectangle come out negative, so subtracting them adds the
    // borders. If 2 is taken off each side, both are -4, and panes 20 high make a bar of 20 + 4 =
    // 24.
    CalcInsideRect(around);
    int length = 32767;
    if (!bStretch) {
        // The sum starts at the borders and adds each pane, then one gap fewer than there are
        // panes. Texts of 30 and 50 with borders of 4 give 4 + 36 + 56 + 2 = 98.
        length = std::accumulate(m_panes.begin(), m_panes.end(), -around.Width(),
                                 [](int sum, const CPane& pane) { return sum + PaneWidth(pane.cxText); });
        if (!m_panes.empty()) length += kPaneGap * int(m_panes.size() - 1);
    }
    return CSize(length, PaneHeight() - around.Height());
}

std::vector<CRect> CStatusBar::CalcPaneRects() const
{
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside);
    int used = 0;
    for (const CPane& pane : m_panes)
        used += PaneWidth(pane.cxText) + kPaneGap;
    // The loop counted a gap after each pane, but there is none after the last.
    if (!m_panes.empty()) used -= kPaneGap;
    // The first stretching pane takes the room the others leave.
    int extra = std::max(0, inside.Width() - used);
    std::vector<CRect> rects;
    rects.reserve(m_panes.size());
    int x = inside.left;
    for (const CPane& pane : m_panes) {
        int width = PaneWidth(pane.cxText);
        if (pane.nStyle & SBPS_STRETCH) {
            width += extra;
            // Spent once, so a second stretching pane keeps its own width.
            extra = 0;
        }
        // One rectangle is added per pane in the same order, so OnPaint can use one index for
        // both.
        rects.emplace_back(x, inside.top, x + width, inside.bottom);
        x += width + kPaneGap;
    }
    return rects;
}

void CStatusBar::SelectBarFont(CDC& dc) const
{
    if (CFont* font = GetFont())
        dc.SelectObject(font);
    else
        dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void CStatusBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBorders(&dc, client);
    SelectBarFont(dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    const std::vector<CRect> rects = CalcPaneRects();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const CPane& pane = m_panes[i];
        CRect rect = rects[i];
        // BF_ADJUST shrinks the rectangle to the inside of the edge it draws; the borderless case
        // shrinks it by hand, so texts line up either way.
        if (pane.nStyle & SBPS_NOBORDERS)
            rect.DeflateRect(kPaneEdge, kPaneEdge);
        else
            dc.DrawEdge(&rect, pane.nStyle & SBPS_POPOUT ? BDR_RAISEDINNER : BDR_SUNKENOUTER,
                        BF_RECT | BF_ADJUST);
        // A disabled pane has its edge already and loses only its text.
        if (pane.nStyle & SBPS_DISABLED) continue;
        rect.DeflateRect(kTextMarginX, kTextMarginY);
        // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an "&" as it
        // is.
        dc.DrawText(pane.strText, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}
