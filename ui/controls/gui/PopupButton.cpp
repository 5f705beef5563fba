/*
 * Draws a push button and hands keyboard focus matters to the pop-up around it. Both mouse release
 * and focus loss find that window through GetPopupWindow and do nothing more when it gives null.
 */
#include "ui/controls/gui/PopupButton.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "ui/drawing/SystemColours.h"

void CPopupButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    CRect rect(lpDrawItemStruct->rcItem);
    const bool disabled = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    dc->DrawFrameControl(&rect, DFC_BUTTON,
                         DFCS_BUTTONPUSH | ((lpDrawItemStruct->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0) |
                             (disabled ? DFCS_INACTIVE : 0));
    CString caption;
    GetWindowText(caption);
    // The caption lies on the button's face, in the colour of button texts.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(SystemColours[disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT]);
    dc->DrawText(caption, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

CWnd* CPopupButton::GetPopupWindow() const
{
    return GetOwner() ? GetParent() : nullptr;
}

// The message is posted, so the pop-up handles it after the focus change, with the window that
// gets the focus in wParam.
void CPopupButton::OnKillFocus(CWnd* pNewWnd)
{
    // Not passed on: the pop-up decides whether the focus left it.
    if (CWnd* popup = GetPopupWindow())
        popup->PostMessage(WM_KILLFOCUS, WPARAM(pNewWnd ? pNewWnd->m_hWnd : nullptr), 0);
}

void CPopupButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    // The base class handles the release before the focus moves. SetFocus then takes the focus
    // from this button, so OnKillFocus posts the pop-up a message naming the pop-up itself.
    CMyButton::OnLButtonUp(nFlags, point);
    if (CWnd* popup = GetPopupWindow()) popup->SetFocus();
}
