/*
 * Edits a text form on a copy held by the dialog, which is assigned back to the caller's form on
 * OK, so Cancel changes nothing.
 */
#include "forms/text/gui/TextFormPropertiesDlg.h"

#include "forms/text/gui/TextFormOptionsExchange.h"
#include "resources/asks.h"
#include "resources/text_forms.h"
#include "ui/dialogs/DialogFonts.h"

// The base class is constructed before m_form, so at that point it is given an address it may keep
// but not yet read through.
CTextFormPropertiesDlg::CTextFormPropertiesDlg(CWnd* pParent)
    : CConfigItemDlg(&m_form, IDD_TEXT_FORM_PROPERTIES, pParent)
{
    m_textBox.m_nExpandDialog = IDD_EDIT_TEXT;
}

BOOL CTextFormPropertiesDlg::OnInitDialog()
{
    const BOOL result = CConfigItemDlg::OnInitDialog();
    // The edit is attached by DDX_Control during the base class's initial exchange, so its font
    // and limit can be set only afterwards.
    m_textBox.SetFont(GetFixedWidthFont());
    m_textBox.SetLimitText(kMaxTextLength);
    return result;
}

void CTextFormPropertiesDlg::DoDataExchange(CDataExchange* pDX)
{
    CConfigItemDlg::DoDataExchange(pDX);
    ExchangeTextFormOptions(pDX, m_form.m_options);
    DDX_Control(pDX, IDC_TEXT_FORM_TEXT, m_textBox);
    // The body keeps its blanks: indents and spacing are the form's layout.
    DDX_Text(pDX, IDC_TEXT_FORM_TEXT, m_form.m_strText);
    DDV_MaxChars(pDX, m_form.m_strText, kMaxTextLength);
}

BOOL EditTextFormProperties(CTextForm& working, CWnd* parent, LPCTSTR caption)
{
    CTextFormPropertiesDlg dialog(parent);
    dialog.m_form.Assign(working);
    dialog.SetCaptionF("%s", caption ? caption : "");
    if (dialog.DoModal() != IDOK) return FALSE;
    working.Assign(dialog.m_form);
    return TRUE;
}

void InstallTextFormPropertiesDialog()
{
    SetTextFormPropertiesEditor(EditTextFormProperties);
}
