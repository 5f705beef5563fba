/*
 * Puts a report text into the "Text" box of a document form made for a number of generations.
 * AddVariantLayout records a variant number under each layout's name, and BuildForm looks it up
 * from the layout chosen in the wizard. Stock forms skip that lookup, taking the variant from
 * their row and the count from the type itself. Both paths get the text from the derived type's
 * GetReportText.
 */
#include "forms/model/GenerationsDocFormType.h"

#include "forms/model/DocForm.h"
#include "store/schema/BuiltInItems.h"

IMPLEMENT_DYNAMIC(CGenerationsDocFormType, CDocFormType)

CGenerationsDocFormType::CGenerationsDocFormType(LPCTSTR name, int formTypeId, int minGenerations,
                                                 int maxGenerations)
    : m_nMinGenerations(minGenerations), m_nMaxGenerations(maxGenerations)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = formTypeId;
    m_strWizardCaption = NamedWizardCaption(name);
    m_nWizardDialogId = kGenerationsWizardDialog;
}

void CGenerationsDocFormType::AddVariantLayout(LPCTSTR name, int variant, LPCTSTR printerPaper)
{
    AddFixedForm(name, "", "Default", -1, printerPaper);
    m_entryOptionValues.SetAt(name, variant);
}

void CGenerationsDocFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                        const CFormTypeWizard* wizard, LPARAM extra)
{
    // A null wizard or one of another kind ends here, before anything is built.
    const auto* generations = dynamic_cast<const CGenerationsWizard*>(wizard);
    if (!generations) return;
    CDocFormType::BuildForm(flags, reg, form, wizard, extra);
    auto* document = dynamic_cast<CDocForm*>(&form);
    if ((flags & 1) || !document) return;
    const CString layout = wizard->GetFormChoice().m_strLayoutName;
    // Stays 0 when the chosen layout has no recorded variant.
    int variant = 0;
    m_entryOptionValues.Lookup(layout, variant);
    // The extra value must be a text pointer or 0, as it is cast without a check.
    const auto value = reinterpret_cast<LPCTSTR>(extra);
    document->SetTextBoxText(GetReportText(reg, form, variant, generations->GetGenerationCount(), value));
}

void CGenerationsDocFormType::FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row)
{
    if (auto* document = dynamic_cast<CDocForm*>(&form))
        document->SetTextBoxText(
            GetReportText(reg, form, row.m_nTemplateNumber, m_generations, row.m_strExtra));
}
