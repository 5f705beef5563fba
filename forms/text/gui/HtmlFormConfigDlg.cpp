#include "forms/text/gui/HtmlFormConfigDlg.h"

#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"

CHtmlFormConfigDlg::CHtmlFormConfigDlg(CHtmlFormType& type, LPCTSTR templateName, int styleId, CWnd* pParent,
                                       BOOL isForm, UINT nIDTemplate)
    : CMyDialog(nIDTemplate ? nIDTemplate : type.m_nWizardDialogId, pParent), m_type(type),
      m_strTemplate(templateName && *templateName ? templateName
                                                  : LPCTSTR(type.m_defaultChoice.m_strLayoutName)),
      m_nStyleId(styleId)
{
    SetCaptionF("%s", LPCTSTR(type.GetWizardTitle(isForm)));
}

BOOL CHtmlFormConfigDlg::OnInitDialog()
{
    if (auto* templates = static_cast<CComboBox*>(GetDlgItem(IDC_TEXT_FORM_STYLE))) {
        CStringArray names;
        CDWordArray values;
        m_type.ListLayouts(names, values);
        for (const CString& name : names)
            templates->AddString(name);
    }
    return CMyDialog::OnInitDialog();
}

void CHtmlFormConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (GetDlgItem(IDC_TEXT_FORM_STYLE)) DDX_CBStringExact(pDX, IDC_TEXT_FORM_STYLE, m_strTemplate);
}

void InstallHtmlFormWizard()
{
    SetHtmlFormWizardFactory([](CHtmlFormType& type, CRegister*, LPCTSTR layoutName, int styleId,
                                CWnd* parent, BOOL isForm) -> CHtmlFormTypeWizard* {
        return new CHtmlFormConfigDlg(type, layoutName, styleId, parent, isForm);
    });
}
