/*
 * Binds m_amount to the edit in both directions: loading shows it formatted for entry, saving
 * parses the text and stores the result.
 */
#include "ui/values/gui/AmountDlg.h"

#include "resources/value_entry.h"
#include "ui/values/gui/AmountExchange.h"

IMPLEMENT_DYNAMIC(CAmountDlg, CMyDialog)

CAmountDlg::CAmountDlg(CWnd* pParent) : CMyDialog(IDD_AMOUNT, pParent) {}

void CAmountDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_CalculatorButton(pDX, IDC_AMOUNT_EDIT, m_calculator);
    DDX_CurrencyAmount(pDX, IDC_AMOUNT_EDIT, m_amount);
}
