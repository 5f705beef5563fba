#include "ui/exchange/SpinRange.h"

#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"

void SetSpinRange(CWnd* pDialog, int nId, int lowest, int highest)
{
    CWnd* control = pDialog ? pDialog->GetDlgItem(nId) : nullptr;
    CWnd* spin = control ? control->GetWindow(GW_HWNDNEXT) : nullptr;
    if (spin) spin->SendMessage(UDM_SETRANGE, 0, MAKELONG(WORD(highest), WORD(lowest)));
}

void DdxSpinRange(CDataExchange* pDX, int nId, int lowest, int highest)
{
    SetSpinRange(pDX->m_pDlgWnd, nId, lowest, highest);
}
