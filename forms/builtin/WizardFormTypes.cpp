#include "forms/builtin/WizardFormTypes.h"

IMPLEMENT_DYNAMIC(CWizardDocFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CWizardTextFormType, CTextFormType)

namespace {

constexpr LPCTSTR kFixedStyle = "Default";
constexpr LPCTSTR kFixedPrinterPaper = "Default-Portrait";

// The name, and the title the forms tree groups the kind's forms under, unless one is set already.
void NameType(CFormType& type, LPCTSTR name)
{
    type.m_strName = name;
    if (type.m_strTitle.IsEmpty()) type.m_strTitle = name;
    type.m_strWizardCaption = CFormType::NamedWizardCaption(name);
}

} // namespace

CWizardDocFormType::CWizardDocFormType(LPCTSTR name, int kindNumber)
{
    m_nDefaultImageIndex = kindNumber;
    NameType(*this, name);
    AddFixedForm(kFixedTemplateName, "", kFixedStyle, -1, kFixedPrinterPaper);
    m_nWizardDialogId = kFixedWizardDialog;
}

CWizardTextFormType::CWizardTextFormType(LPCTSTR name, int kindNumber, LPCTSTR text)
    : CTextFormType(kindNumber, text)
{
    NameType(*this, name);
}
