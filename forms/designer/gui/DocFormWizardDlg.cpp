#include "forms/designer/gui/DocFormWizardDlg.h"

#include "forms/model/DocForm.h"

CDocFormWizardDlg::CDocFormWizardDlg(CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                     CWnd* pParent, BOOL isForm)
    : CFormWizardBase(type.m_nWizardDialogId, pParent, isForm),
      m_frame(reg, type, layoutName, styleId, isForm), m_type(type)
{
    SetCaptionF("%s", LPCTSTR(type.GetWizardTitle(isForm)));
}

BOOL CDocFormWizardDlg::OnInitDialog()
{
    m_frame.Attach(this);
    const BOOL result = CFormWizardBase::OnInitDialog();
    m_frame.AfterInitDialog();
    return result;
}

void CDocFormWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CFormWizardBase::DoDataExchange(pDX);
    m_frame.DoDataExchange(pDX);
}

CPrintSettings CDocFormWizardDlg::GetPageSettings() const
{
    CDocForm layout;
    const CString* text = m_type.m_entryTexts.PLookup(m_frame.GetLayoutName());
    if (text) layout.FromText(*text);
    return layout.m_settings;
}

void InstallDocFormWizard()
{
    SetDocFormWizardFactory([](CDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                               CWnd* parent, BOOL isForm) -> CDocFormTypeWizard* {
        return new CDocFormWizardDlg(type, reg, layoutName, styleId, parent, isForm);
    });
}
