/*
 * Shows a document's name and details as text that is formatted once, when the dialog opens.
 */
#include "store/document/gui/DatabasePropertiesDlg.h"

#include "resources/backups.h"
#include "store/document/DatabaseProperties.h"

IMPLEMENT_DYNAMIC(CDatabasePropertiesDlg, CMyDialog)

CDatabasePropertiesDlg::CDatabasePropertiesDlg(const CRegistersDocument& document, CWnd* pParent)
    : CMyDialog(IDD_DATABASE_PROPERTIES, pParent), m_document(document)
{
}

BOOL CDatabasePropertiesDlg::OnInitDialog()
{
    // The base class goes first, as the texts below need the dialog's controls to be in place.
    const BOOL result = CMyDialog::OnInitDialog();
    SetDlgItemText(IDC_DB_PROPERTIES_NAME, GetDatabasePropertiesName(m_document));
    SetDlgItemText(IDC_DB_PROPERTIES_DETAILS, FormatDatabaseDetails(m_document));
    return result;
}
