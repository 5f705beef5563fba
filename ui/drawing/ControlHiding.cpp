/*
 * Hides controls given by pointer or by dialog and id. The id versions look the control up and
 * call the pointer versions, whose null check covers both a missing dialog and an unknown id.
 */
#include "ui/drawing/ControlHiding.h"

#include "platform/gui/Wnd.h"

namespace {

CWnd* DialogItem(CWnd* pDialog, int nId)
{
    return pDialog ? pDialog->GetDlgItem(nId) : nullptr;
}

} // namespace

void HideControlAndLabel(CWnd* pControl)
{
    if (!pControl) return;
    // The first control of a dialog has no label before it.
    if (CWnd* label = pControl->GetWindow(GW_HWNDPREV)) label->ShowWindow(SW_HIDE);
    pControl->ShowWindow(SW_HIDE);
}

void HideDlgItemAndLabel(CWnd* pDialog, int nId)
{
    HideControlAndLabel(DialogItem(pDialog, nId));
}

void HideControl(CWnd* pControl)
{
    if (pControl) pControl->ShowWindow(SW_HIDE);
}

void HideDlgItem(CWnd* pDialog, int nId)
{
    HideControl(DialogItem(pDialog, nId));
}
