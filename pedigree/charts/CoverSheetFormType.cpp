/*
 * Makes pedigree cover sheets: document forms whose details box shows what the layout code and a
 * column style call for. The public constructor stores every stock layout as text under its name.
 * When a form is built, the document form code makes it first, and SetDetails then puts the
 * options into its details box, taken from the wizard or worked out from the style when there is
 * none.
 */
#include "pedigree/charts/CoverSheetFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/CoverSheetLayouts.h"
#include "pedigree/charts/WizardDetailsChoice.h"
#include "pedigree/forms/PedigreeColumnStyles.h"

IMPLEMENT_DYNAMIC(CCoverSheetFormType, CDocFormType)

namespace {

CoverSheetWizardFactory g_coverSheetWizardFactory = nullptr;

} // namespace

// Answers the factory installed before, which lets a caller restore it.
CoverSheetWizardFactory SetCoverSheetWizardFactory(CoverSheetWizardFactory factory)
{
    const CoverSheetWizardFactory previous = g_coverSheetWizardFactory;
    g_coverSheetWizardFactory = factory;
    return previous;
}

// The name serves as the title unless the base class has already set one.
CCoverSheetFormType::CCoverSheetFormType(LPCTSTR name, int layout) : m_layoutCode(layout)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = kEntryNumber;
    m_strWizardCaption = "Pedigree Cover Sheet %sWizard";
    // Forms made from a cover sheet are marked as such in the form model.
    m_nNewFormFlag = 1;
    for (const CCoverSheetLayout& stock : BuildCoverSheetLayouts(layout))
        AddNamedEntry(stock.name, stock.form->ToText(), kEntryNumber, TRUE, stock.allStyles);
}

// Adds no entries and leaves m_nNewFormFlag as the base class set it. The layout code still
// decides the details that BuildFormFromChoice applies.
CCoverSheetFormType::CCoverSheetFormType(LPCTSTR name, int layout, int entryNumber, LPCTSTR wizardCaption)
    : m_layoutCode(layout)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    m_nDefaultImageIndex = entryNumber;
    m_strWizardCaption = wizardCaption;
}

CFormTypeWizard* CCoverSheetFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                   CWnd* parent, BOOL isForm)
{
    if (g_coverSheetWizardFactory)
        return g_coverSheetWizardFactory(*this, reg, layoutName, styleId, parent, isForm);
    return CDocFormType::CreateWizard(reg, layoutName, styleId, parent, isForm);
}

void CCoverSheetFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                    const CFormTypeWizard* wizard, LPARAM extra)
{
    // Both casts must succeed; a null wizard or a form that is no document form goes to the base
    // class.
    const auto* coverWizard = dynamic_cast<const CCoverSheetFormTypeWizard*>(wizard);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!coverWizard || !docForm) {
        CDocFormType::BuildForm(flags, reg, form, wizard, extra);
        return;
    }
    OnNewForm(flags, reg, *docForm, coverWizard->GetFormChoice(), coverWizard->GetPageSettings(), extra);
    if (!(flags & 1)) SetDetails(*docForm, coverWizard->GetDetailsOptions());
}

void CCoverSheetFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                              const CFormChoice& choice, LPARAM extra)
{
    CDocFormType::BuildFormFromChoice(flags, reg, form, choice, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    // Bit 0 of the flags leaves the details box as the layout made it, as in BuildForm.
    if (!docForm || (flags & 1)) return;
    CWizardDetailsChoice details;
    // A negative style is replaced by the default column style before the details are worked out.
    details.Apply(m_layoutCode, choice.m_nStyleId < 0 ? GetDefaultPedigreeColumnStyle() : choice.m_nStyleId);
    SetDetails(*docForm, details.m_options);
}

// Both members are set together: clearing m_custom makes the box generate its text, and m_style
// says from which options. A box of that name but another type is left alone, like a missing one.
void CCoverSheetFormType::SetDetails(CDocForm& form, const CStyleValue& options)
{
    auto* details = dynamic_cast<CCoverSheetElement*>(form.FindBox(kDetailsBoxName));
    if (!details) return;
    details->m_elementSet.m_custom = 0;
    details->m_elementSet.m_style = options;
}
