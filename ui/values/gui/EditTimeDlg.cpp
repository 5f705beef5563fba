/*
 * Loads the caller's time into the edit and on OK has DDX_Time write straight into the minutes of
 * m_time, so time and prompt are set before the dialog is shown.
 */
#include "ui/values/gui/EditTimeDlg.h"

#include "resources/value_entry.h"
#include "ui/values/gui/TimeExchange.h"

IMPLEMENT_DYNAMIC(CEditTimeDlg, CMyDialog)

CEditTimeDlg::CEditTimeDlg(CWnd* pParent) : CMyDialog(IDD_EDIT_TIME, pParent) {}

BOOL CEditTimeDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    if (!m_strPrompt.IsEmpty()) SetDlgItemText(IDC_TIME_PROMPT, m_strPrompt);
    return result;
}

void CEditTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Time(pDX, IDC_TIME_EDIT, m_time.m_nMinutes);
}
