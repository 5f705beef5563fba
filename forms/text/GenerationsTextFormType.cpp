/*
 * Turns a chosen report variant and number of generations into the text of a text form. Each style
 * stores its variant as the option value of its entry; BuildForm finds it again by the chosen
 * layout name, while FillBuiltInForm takes it from the stock row. Both end in SetReportText, which
 * gets the text from the derived type's GetReportText.
 */
#include "forms/text/GenerationsTextFormType.h"

#include "forms/text/TextForm.h"
#include "store/schema/BuiltInItems.h"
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
    // The base fills the form first, so the report text set below replaces its text; with bit 0
    // set, the base's result stands.
    CTextFormType::BuildForm(flags, reg, form, wizard, extra);
    if (flags & 1) return;
    // Stays 0 if the layout name has no entry.
    int variant = 0;
    m_entryOptionValues.Lookup(wizard->GetFormChoice().m_strLayoutName, variant);
    // The LPARAM must carry the address of a text, not a number.
    SetReportText(reg, form, variant, generations->GetGenerationCount(), reinterpret_cast<LPCTSTR>(extra));
}

void CGenerationsTextFormType::FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row)
{
    SetReportText(reg, form, row.m_nTemplateNumber, m_generations, row.m_strExtra);
}

void CGenerationsTextFormType::SetReportText(CRegister* reg, CConfigItem& form, int variant,
                                             const CGenerationCount& generations, LPCTSTR value) const
{
    // A form of another class is left untouched.
    auto* text = dynamic_cast<CTextForm*>(&form);
    if (!text) return;
    text->m_options.m_nMaxLineLength = 0;
    text->m_strText = SubstitutedTerms(GetReportText(reg, form, variant, generations, value));
}
