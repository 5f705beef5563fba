#include "forms/builtin/WizardFormTypes.h"

#include "forms/model/DocForm.h"
#include "forms/text/TextForm.h"
#include "store/schema/BuiltInItems.h"
#include "text/TermTable.h"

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

CGeneticsFormsAdder& GeneticsFormsAdder()
{
    static CGeneticsFormsAdder adder = nullptr;
    return adder;
}

CReportFormsAdder& ReportFormsAdder()
{
    static CReportFormsAdder adder = nullptr;
    return adder;
}

CString BuiltInFormText(const CWizardFormText& formText, const CBuiltInForm& row)
{
    return formText ? SubstitutedTerms(formText(row.m_nTemplateNumber, row.m_strExtra)) : CString();
}

} // namespace

CWizardDocFormType::CWizardDocFormType(LPCTSTR name, int kindNumber)
{
    m_nDefaultImageIndex = kindNumber;
    NameType(*this, name);
    AddFixedForm(kFixedTemplateName, "", kFixedStyle, -1, kFixedPrinterPaper);
    // The built-in forms of the kind are all made on the one layout.
    m_strDefaultTemplateName = kFixedTemplateName;
    m_nWizardDialogId = kFixedWizardDialog;
}

CWizardTextFormType::CWizardTextFormType(LPCTSTR name, int kindNumber, LPCTSTR text)
    : CTextFormType(kindNumber, text)
{
    NameType(*this, name);
    m_strDefaultTemplateName = kFixedEntryName;
}

// A kind without a text of its own (the mating predictions) keeps what its layout put in the form.
void CWizardDocFormType::FillBuiltInForm(CRegister*, CConfigItem& form, const CBuiltInForm& row)
{
    if (!m_formText) return;
    if (auto* document = dynamic_cast<CDocForm*>(&form))
        document->SetTextBoxText(BuiltInFormText(m_formText, row));
}

void CWizardTextFormType::FillBuiltInForm(CRegister*, CConfigItem& form, const CBuiltInForm& row)
{
    if (!m_formText) return;
    if (auto* text = dynamic_cast<CTextForm*>(&form)) text->m_strText = BuiltInFormText(m_formText, row);
}

void SetGeneticsFormsAdder(CGeneticsFormsAdder adder)
{
    GeneticsFormsAdder() = adder;
}

void AddGeneticsForms(CRecordSchema& schema, int recordTypeIndex)
{
    if (GeneticsFormsAdder()) GeneticsFormsAdder()(schema, recordTypeIndex);
}

void SetReportFormsAdder(CReportFormsAdder adder)
{
    ReportFormsAdder() = adder;
}

void AddReportForms(CRecordSchema& schema, int recordTypeIndex)
{
    if (ReportFormsAdder()) ReportFormsAdder()(schema, recordTypeIndex);
}
