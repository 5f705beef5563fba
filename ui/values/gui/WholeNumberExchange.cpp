/*
 * Carries a whole number between a variable and an edit box. Saving refuses a text that is no
 * number before it looks at the limits, and both refusals leave through one function that shows
 * the message and fails the exchange.
 */
#include "ui/values/gui/WholeNumberExchange.h"

#include "platform/gui/Wnd.h"
#include "text/NumberText.h"
#include "values/IntRange.h"

namespace {

[[noreturn]] void RefuseWholeNumber(CDataExchange* pDX, const CString& message)
{
    ShowDataExchangeMessage(pDX->m_pDlgWnd, message);
    pDX->Fail();
}

} // namespace

void DdxWholeNumber(CDataExchange* pDX, int nIDC, int& value, int lowest, int highest)
{
    pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(nIDC, IntToString(value));
        return;
    }
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, text);
    if (!ParseWholeNumber(text, value)) RefuseWholeNumber(pDX, "Please enter a whole number.");
    // The number is already in value by now, so one outside the limits stays there after the
    // refusal.
    if (value < lowest || value > highest) {
        CString message("Please enter a whole number between %1 and %2.");
        message.Replace("%1", IntToString(lowest));
        message.Replace("%2", IntToString(highest));
        RefuseWholeNumber(pDX, message);
    }
}
