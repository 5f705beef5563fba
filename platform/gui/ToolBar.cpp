#include "platform/gui/ToolBar.h"

#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// The classic toolbar's sizes: 23 by 22 buttons with 16 by 15 images, 8-pixel separators.
constexpr int kToolButtonWidth = 23;
constexpr int kToolButtonHeight = 22;
constexpr int kToolSeparatorWidth = 8;
constexpr int kToolBarMargin = 2;

} // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd) return FALSE;
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    rect.bottom = rect.top + CalcFixedLayout(TRUE, TRUE).cy;
    return CreateBar(pParentWnd, dwStyle, rect, nID);
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON& button) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    button = m_buttons[size_t(nIndex)];
    return TRUE;
}

BOOL CToolBar::SetButton(int nIndex, const TBBUTTON& button)
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    m_buttons[size_t(nIndex)] = button;
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::DeleteButton(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    m_buttons.erase(m_buttons.begin() + nIndex);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::InsertButton(int nIndex, const TBBUTTON& button)
{
    if (nIndex < 0 || nIndex > GetButtonCount()) return FALSE;
    m_buttons.insert(m_buttons.begin() + nIndex, button);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::AddButtons(int nCount, const TBBUTTON* pButtons)
{
    if (nCount < 0 || (nCount > 0 && !pButtons)) return FALSE;
    m_buttons.insert(m_buttons.end(), pButtons, pButtons + nCount);
    if (m_hWnd) Invalidate();
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        if (UINT(m_buttons[size_t(i)].idCommand) == nIDFind) return i;
    }
    return -1;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int length = 2 * kToolBarMargin;
    for (const TBBUTTON& button : m_buttons)
        length += button.idCommand == 0 ? kToolSeparatorWidth : kToolButtonWidth;
    return CSize(bStretch ? 32767 : length, kToolButtonHeight + 2 * kToolBarMargin);
}

CRect CToolBar::GetItemRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return CRect();
    int x = kToolBarMargin;
    for (int i = 0;; ++i) {
        const int width = m_buttons[size_t(i)].idCommand == 0 ? kToolSeparatorWidth : kToolButtonWidth;
        if (i == nIndex) return CRect(x, kToolBarMargin, x + width, kToolBarMargin + kToolButtonHeight);
        x += width;
    }
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBorders(&dc, client);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetButtonCount(); ++i) {
        CRect rect = GetItemRect(i);
        const TBBUTTON& button = m_buttons[size_t(i)];
        if (button.idCommand == 0) {
            const int x = rect.CenterPoint().x;
            dc.FillSolidRect(x - 1, rect.top + 2, 1, rect.Height() - 4, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(x, rect.top + 2, 1, rect.Height() - 4, GetSysColor(COLOR_BTNHIGHLIGHT));
            continue;
        }
        rect.DeflateRect(1, 1);
        dc.DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
        CString number;
        number.Format("%d", button.iBitmap + 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(number, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}
