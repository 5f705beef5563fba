/*
 * Edits one column's label and, for a custom column, its template, and installs that dialog as the
 * column code's edit callback. Field and custom columns share the dialog; a field column has its
 * template control disabled and its template emptied.
 */
#include "ui/indexes/gui/CustomiseColumnDlg.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/index_columns.h"
#include "store/registers/Register.h"

IMPLEMENT_DYNAMIC(CCustomiseColumnDlg, CMyDialog)

namespace {

constexpr int kMaxColumnText = 32767;

BOOL RunCustomiseColumn(CCustomColumn& column, CRegister& reg, CWnd* parent)
{
    CCustomiseColumnDlg dialog(parent, column, reg);
    return dialog.DoModal() == IDOK;
}

} // namespace

CCustomiseColumnDlg::CCustomiseColumnDlg(CWnd* pParent, CCustomColumn& column, CRegister& reg)
    : CMyDialog(IDD_CUSTOMISE_COLUMN, pParent), m_column(column), m_reg(reg)
{
}

BOOL CCustomiseColumnDlg::OnInitDialog()
{
    if (!CMyDialog::OnInitDialog()) return FALSE;
    CString what = "Custom Column";
    if (!m_column.IsCustom()) {
        what.Format("Field: %s", LPCTSTR(m_reg.GetFieldName(m_column.m_nFieldId)));
        GetDlgItem(IDC_CUSTOMISE_COLUMN_STRING)->EnableWindow(FALSE);
    }
    SetDlgItemText(IDC_CUSTOMISE_COLUMN_WHAT, what);
    return TRUE;
}

void CCustomiseColumnDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    const CString fieldLabel =
        m_column.IsCustom() ? CString() : m_reg.GetFieldColumnLabel(m_column.m_nFieldId);
    if (!pDX->m_bSaveAndValidate && !m_column.IsCustom()) {
        // Loading already writes to the column, so after Cancel it can hold the field's label and
        // an empty template; this is why the caller passes a copy.
        if (m_column.m_strLabel.IsEmpty()) m_column.m_strLabel = fieldLabel;
        m_column.m_strTemplate.Empty();
    }
    // The controls exchange with locals, so a save reaches the column after both texts have been
    // taken.
    CString label = m_column.m_strLabel;
    DdxText(pDX, IDC_CUSTOMISE_COLUMN_LABEL, label, 1, kMaxColumnText);
    CString templateText = m_column.m_strTemplate;
    if (m_column.IsCustom()) DdxText(pDX, IDC_CUSTOMISE_COLUMN_STRING, templateText, 1, kMaxColumnText);
    if (!pDX->m_bSaveAndValidate) return;
    // With the field label "Name", a field column typed "Name" stores an empty label, while "Full
    // name" is stored as typed.
    m_column.m_strLabel = !m_column.IsCustom() && label == fieldLabel ? CString() : label;
    m_column.m_strTemplate = templateText;
}

void InstallColumnDialogs()
{
    SetCustomColumnEditor(RunCustomiseColumn);
}
