#include "forms/text/gui/TextFormWizardDlg.h"

#include "forms/text/gui/GenerationsTextWizardDlg.h"
#include "forms/text/gui/TextFormOptionsExchange.h"
#include "platform/gui/ComboBox.h"
#include "resources/text_forms.h"

CTextFormWizardDlg::CTextFormWizardDlg(CTextFormType& type, UINT nIDTemplate, LPCTSTR styleName, int styleId,
                                       CWnd* pParent, BOOL isForm)
    : CMyDialog(nIDTemplate, pParent), m_type(type), m_strStyle(styleName ? styleName : ""),
      m_nStyleId(styleId), m_options(type.GetEntryOptions(m_strStyle))
{
    SetCaptionF("%s", LPCTSTR(type.GetWizardTitle(isForm)));
}

BOOL CTextFormWizardDlg::OnInitDialog()
{
    if (auto* styles = static_cast<CComboBox*>(GetDlgItem(IDC_TEXT_FORM_STYLE))) {
        CStringArray names;
        CDWordArray values;
        m_type.ListLayouts(names, values);
        for (const CString& name : names)
            styles->AddString(name);
    }
    return CMyDialog::OnInitDialog();
}

void CTextFormWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (GetDlgItem(IDC_TEXT_FORM_STYLE)) DDX_CBStringExact(pDX, IDC_TEXT_FORM_STYLE, m_strStyle);
    ExchangeTextFormOptions(pDX, m_options);
}

CTextFormTypeWizard* MakeTextFormWizard(CTextFormType& type, CRegister*, LPCTSTR layoutName, int styleId,
                                        CWnd* parent, BOOL isForm)
{
    if (auto* generations = dynamic_cast<CGenerationsTextFormType*>(&type))
        return new CGenerationsTextWizardDlg(*generations, layoutName, styleId, parent, isForm);
    return new CTextFormWizardDlg(type, type.m_nWizardDialogId, layoutName, styleId, parent, isForm);
}

void InstallTextFormWizard()
{
    SetTextFormWizardFactory(MakeTextFormWizard);
}
