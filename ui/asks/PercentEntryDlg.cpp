/*
 * Accepts text only if it passes the base's check first and then parses into m_value.
 */
#include "ui/asks/PercentEntryDlg.h"

CPercentEntryDlg::CPercentEntryDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CTextEntryDlg(nIDTemplate, pParentWnd)
{
}

CString CPercentEntryDlg::CheckText(const CString& text)
{
    CString message = CTextEntryDlg::CheckText(text);
    if (message.IsEmpty() && !m_value.Parse(text)) message = "Invalid percentage";
    return message;
}
