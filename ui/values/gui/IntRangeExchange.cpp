/*
 * Carries a whole number between a variable and an edit box; the conversions and the checks
 * against the limits are left to IntRangeToText and IntRangeFromText.
 */
#include "ui/values/gui/IntRangeExchange.h"

#include "platform/gui/Wnd.h"

void DDX_IntRange(CDataExchange* pDX, int nIDC, int& value, int minimum, int maximum, int flags)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, IntRangeToText(value, minimum, maximum));
        return;
    }
    CString text, error;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    if (!IntRangeFromText(text, value, minimum, maximum, flags, &error)) {
        ShowDataExchangeMessage(pDX->m_pDlgWnd, error);
        pDX->Fail();
    }
}
