#include "ui/document/gui/DatabasePropertiesDlg.h"

#include "resources/backups.h"
#include "store/document/DatabaseProperties.h"

IMPLEMENT_DYNAMIC(CDatabasePropertiesDlg, CMyDialog)

CDatabasePropertiesDlg::CDatabasePropertiesDlg(const CRegistersDocument& document, CWnd* pParent)
    : CMyDialog(IDD_DATABASE_PROPERTIES, pParent), m_document(document)
{
}

BOOL CDatabasePropertiesDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    SetDlgItemText(IDC_DB_PROPERTIES_NAME, GetDatabasePropertiesName(m_document));
    SetDlgItemText(IDC_DB_PROPERTIES_DETAILS, FormatDatabaseDetails(m_document));
    // The details open at their first line: focused, the text would be selected and shown from its end.
    if (CWnd* ok = GetDlgItem(IDOK)) GotoDlgCtrl(ok);
    return FALSE;
}
