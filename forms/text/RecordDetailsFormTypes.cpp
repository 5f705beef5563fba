/*
 * Sets up the document and the text form type for record details and fills their new forms. Both
 * AdjustForm methods get the layout from DetailsLayout, which asks the register's prototype record
 * for it; one puts it into the document's "Text" box, the other makes it the whole text of the
 * form after substituting terms.
 */
#include "forms/text/RecordDetailsFormTypes.h"

#include "forms/model/DocForm.h"
#include "forms/text/TextForm.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CRecordDetailsDocFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CRecordDetailsTextFormType, CTextFormType)

namespace {

// Both types carry this name, so only their titles tell them apart.
constexpr LPCTSTR kTypeName = "Record Details";
// The text kind's title. Ready-made forms are named under their type's title, so that the two kinds'
// forms of one style ("Admin", "Notes") stay apart wherever all the forms are listed together.
constexpr LPCTSTR kTextTitle = "Record Details - Text Forms";
constexpr LPCTSTR kWizardCaption = "Record Details %sWizard";

// The form's kind is passed on, so a record type can answer differently for document and text
// forms. Without a register, a prototype or a form list item the layout is empty, and the callers
// then set an empty text.
CString DetailsLayout(CRegister* reg, const CConfigItem& form, int styleId, LPARAM extra)
{
    const auto* item = dynamic_cast<const CFormListItem*>(&form);
    const CRecord* prototype = reg ? reg->GetPrototype() : nullptr;
    return item && prototype ? prototype->GetDetailsFormSpec(item->GetKind(), styleId, extra) : CString();
}

} // namespace

CRecordDetailsDocFormType::CRecordDetailsDocFormType()
{
    m_strName = kTypeName;
    if (m_strTitle.IsEmpty()) m_strTitle = kTypeName;
    // Copied after the fallback above, so that the prefix is never taken from a title still to be
    // filled in.
    m_strTitlePrefix = m_strTitle;
    m_nDefaultImageIndex = kRecordDetailsFormNumber;
    AddFixedForm("Fixed", "", "Default", -1, CDocForm::kDefaultPrinterPaper);
    m_nWizardDialogId = kWizardDialog;
    m_strWizardCaption = kWizardCaption;
}

void CRecordDetailsDocFormType::AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra)
{
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!docForm) return;
    docForm->SetTextBoxText(DetailsLayout(reg, form, styleId, extra));
    docForm->SetTextBoxFlag();
}

CRecordDetailsTextFormType::CRecordDetailsTextFormType(LPCTSTR titleTemplate)
    : CTextFormType(kRecordDetailsFormNumber, titleTemplate)
{
    m_strName = kTypeName;
    m_strTitle = m_strTitlePrefix = kTextTitle;
    m_strWizardCaption = kWizardCaption;
}

void CRecordDetailsTextFormType::AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra)
{
    auto* textForm = dynamic_cast<CTextForm*>(&form);
    if (textForm) textForm->m_strText = SubstitutedTerms(DetailsLayout(reg, form, styleId, extra));
}
