/*
 * Asks for a sort direction and lets an optional extra item add its own controls to the same
 * dialog.
 */
#include "ui/schema/gui/FieldComparisonDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/find_dialogs.h"
#include "store/schema/FieldType.h"
#include "ui/schema/gui/PaneLayout.h"

CFieldComparisonDlg::CFieldComparisonDlg(CWnd* pParent, LPCTSTR fieldName, int ascending)
    : CFieldComparisonDlg(IDD_FIELD_COMPARISON, pParent, fieldName, ascending)
{
}

// The flag is brought to 0 or 1 because it serves as a radio index: an ascending value of 5
// becomes 1.
CFieldComparisonDlg::CFieldComparisonDlg(UINT templateId, CWnd* pParent, LPCTSTR fieldName, int ascending)
    : CMyDialog(templateId, pParent), m_bAscending(ascending ? 1 : 0), m_strFieldName(fieldName)
{
}

BOOL CFieldComparisonDlg::OnInitDialog()
{
    FillFieldPrompt(this, IDC_COMPARISON_PROMPT, m_strFieldName);
    const BOOL result = CMyDialog::OnInitDialog();
    // InitOptionsPane stands left of && so that it runs even when result is FALSE.
    if (m_pExtraItem && m_pExtraSchema) return m_pExtraItem->InitOptionsPane(this, *m_pExtraSchema) && result;
    return result;
}

void CFieldComparisonDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // "&Descending order" comes first, so the radio index is the ascending flag.
    DDX_Radio(pDX, IDC_COMPARISON_DESCENDING, m_bAscending);
    // The second argument asks for checks only when the dialog is being saved.
    if (m_pExtraItem) m_pExtraItem->ExchangeOptions(pDX, pDX->m_bSaveAndValidate);
}
