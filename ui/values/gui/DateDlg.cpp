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
    DDX_PartialDate(pDX, IDC_DATE_EDIT, m_date, m_bAllowPartial ? DDX_DATE_PARTIAL : 0);
}
