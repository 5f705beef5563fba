/*
 * Edits a working copy of one output field and hands it back only on OK. Two empty strings carry
 * meaning: an empty m_strLabel stands for the default label, and an empty m_strName marks a field
 * of custom text, the only kind whose output string can be edited.
 */
#include "ui/registers/gui/AdornedOutputFieldDlg.h"

#include "resources/output_fields.h"
#include "ui/exchange/RadioExchange.h"
#include "ui/exchange/TextExchange.h"

IMPLEMENT_DYNAMIC(CAdornedOutputFieldDlg, CMyDialog)

BEGIN_MESSAGE_MAP(CAdornedOutputFieldDlg, CMyDialog)
ON_BN_CLICKED(IDC_FIELD_DEFAULT_LABEL, &CAdornedOutputFieldDlg::OnLabelChoice)
ON_BN_CLICKED(IDC_FIELD_CUSTOM_LABEL, &CAdornedOutputFieldDlg::OnLabelChoice)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxTextLength = 32767;

BOOL EditCustomField(CCustomFieldItem& item, CRegister& reg, CWnd* parent)
{
    CAdornedOutputFieldDlg dialog(parent, reg);
    dialog.m_item.Assign(item);
    if (dialog.DoModal() != IDOK) return FALSE;
    item.Assign(dialog.m_item);
    return TRUE;
}

} // namespace

CAdornedOutputFieldDlg::CAdornedOutputFieldDlg(CWnd* pParent, CRegister& reg)
    : CAdornedOutputFieldDlg(IDD_CUSTOMISE_FIELD, IDC_FIELD_OUTPUT_CAPTION, pParent, reg)
{
}

CAdornedOutputFieldDlg::CAdornedOutputFieldDlg(UINT templateId, UINT outputCaptionId, CWnd* pParent,
                                               CRegister& reg)
    : CMyDialog(templateId, pParent), m_reg(reg), m_nOutputCaptionId(outputCaptionId)
{
}

BOOL CAdornedOutputFieldDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    CString caption;
    GetDlgItemText(IDC_FIELD_DEFAULT_LABEL, caption);
    // The button's caption holds a %s that is replaced as plain text, so a label containing a
    // percent sign does no harm.
    caption.Replace("%s", GetDefaultFieldLabel(m_item.m_strName, m_reg));
    SetDlgItemText(IDC_FIELD_DEFAULT_LABEL, caption);
    const BOOL customText = m_item.m_strName.IsEmpty();
    for (int id : {int(m_nOutputCaptionId), IDC_FIELD_OUTPUT}) {
        // The caption's id depends on the template, and a control the template lacks is skipped.
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(customText);
    }
    EnableLabel();
    return result;
}

void CAdornedOutputFieldDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // When loading, this sets the radio buttons; when saving, their state overwrites it.
    int useDefault = m_item.m_strLabel.IsEmpty();
    DdxRadioYesNo(pDX, IDC_FIELD_DEFAULT_LABEL, useDefault);
    // Choosing the default clears any typed label, since the empty string is what stores that
    // choice.
    if (pDX->m_bSaveAndValidate && useDefault)
        m_item.m_strLabel.Empty();
    else
        DdxText(pDX, IDC_FIELD_LABEL, m_item.m_strLabel, 1, kMaxTextLength);
    // For a named field m_strOutput is neither shown nor overwritten.
    if (m_item.m_strName.IsEmpty()) DdxText(pDX, IDC_FIELD_OUTPUT, m_item.m_strOutput, 1, kMaxTextLength);
}

void CAdornedOutputFieldDlg::OnLabelChoice()
{
    EnableLabel();
}

void CAdornedOutputFieldDlg::EnableLabel()
{
    if (CWnd* edit = GetDlgItem(IDC_FIELD_LABEL))
        edit->EnableWindow(IsDlgButtonChecked(IDC_FIELD_CUSTOM_LABEL));
}

void InstallCustomFieldDialog()
{
    InstallCustomFieldEditor(&EditCustomField);
}
