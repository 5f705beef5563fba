/*
 * Passes one date between the caller and the edit through the dialog's data exchange, so the
 * caller sets the date, the prompt and the required flag before showing the dialog.
 */
#include "ui/values/gui/DateDlg.h"

#include "resources/value_entry.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CDateDlg, CMyDialog)

CDateDlg::CDateDlg(CWnd* pParent, BOOL allowPartial)
    : CMyDialog(IDD_DATE, pParent), m_bAllowPartial(allowPartial)
{
}

BOOL CDateDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    if (!m_strPrompt.IsEmpty()) SetDlgItemText(IDC_DATE_PROMPT, m_strPrompt);
    return result;
}

void CDateDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_DateButton(pDX, IDC_DATE_EDIT, m_btnDate);
    // DDX_DATE_QUIET is left out, so an unreadable date is reported and refused.
    const int flags = (m_bAllowPartial ? DDX_DATE_PARTIAL : 0) | (m_bRequired ? DDX_DATE_REQUIRED : 0);
    DDX_PartialDate(pDX, IDC_DATE_EDIT, m_date, flags);
}
