/*
 * Lets the user pick descending or ascending order for a named field; m_bAscending enters as the
 * starting choice and is rewritten by the radio exchange.
 */
#include "store/schema/dialogs/FieldComparisonDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/find_dialogs.h"
#include "store/schema/dialogs/PaneLayout.h"

CFieldComparisonDlg::CFieldComparisonDlg(CWnd* pParent, LPCTSTR fieldName, int ascending)
    : CFieldComparisonDlg(IDD_FIELD_COMPARISON, pParent, fieldName, ascending)
{
}

// The flag doubles as a zero-based radio index, so a non-zero value is reduced to 1: passing 5
// selects the second button.
CFieldComparisonDlg::CFieldComparisonDlg(UINT templateId, CWnd* pParent, LPCTSTR fieldName, int ascending)
    : CMyDialog(templateId, pParent), m_bAscending(ascending ? 1 : 0), m_strFieldName(fieldName)
{
}

BOOL CFieldComparisonDlg::OnInitDialog()
{
    FillFieldPrompt(this, IDC_COMPARISON_PROMPT, m_strFieldName);
    return CMyDialog::OnInitDialog();
}

void CFieldComparisonDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // "&Descending order" comes first, so the radio index is the ascending flag.
    DDX_Radio(pDX, IDC_COMPARISON_DESCENDING, m_bAscending);
}
