#include "forms/text/GenerationsTextFormType.h"

#include "forms/text/TextForm.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CGenerationsTextFormType, CTextFormType)

CGenerationsTextFormType::CGenerationsTextFormType(LPCTSTR name, int formTypeId, int minGenerations,
                                                   int maxGenerations)
    : CTextFormType(formTypeId, ""), m_nMinGenerations(minGenerations), m_nMaxGenerations(maxGenerations)
{
    // The report variants are the styles; the text form type's own "Fixed" entry is none of them.
    Reset();
    m_nDefaultImageIndex = formTypeId;
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_strWizardCaption = NamedWizardCaption(name);
    m_nWizardDialogId = kGenerationsTextWizardDialog;
}

void CGenerationsTextFormType::AddVariantStyle(LPCTSTR name, int variant)
{
    CTextForm form;
    AddNamedEntry(name, form.ToText(), m_nDefaultImageIndex, TRUE, variant);
}

void CGenerationsTextFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                         const CFormTypeWizard* wizard, LPARAM extra)
{
    const auto* generations = dynamic_cast<const CGenerationsWizard*>(wizard);
    if (!generations) return;
    CTextFormType::BuildForm(flags, reg, form, wizard, extra);
    auto* text = dynamic_cast<CTextForm*>(&form);
    if ((flags & 1) || !text) return;
    text->m_options.m_nMaxLineLength = 0;
    int variant = 0;
    m_entryOptionValues.Lookup(wizard->GetFormChoice().m_strLayoutName, variant);
    const auto value = reinterpret_cast<LPCTSTR>(extra);
    text->m_strText =
        SubstitutedTerms(GetReportText(reg, form, variant, generations->GetGenerationCount(), value));
}
