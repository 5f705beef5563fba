/*
 * Builds pedigree and certificate forms around an ancestor tree box. A form comes either from a
 * pedigree wizard, through BuildForm, or from a plain choice, through BuildFormFromChoice, which
 * takes the type's own settings in the chosen style. Both paths end in ApplyTreeSettings, which
 * lays a stock form's data text over the settings and hands the result to the form's tree and
 * details boxes. The type's m_treeSettings is only copied on the way, so building one form leaves
 * the starting point of the next unchanged.
 */
#include "pedigree/charts/PedigreeFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"

#include <cctype>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CPedigreeFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CMatingCertificateFormType, CPedigreeFormType)
IMPLEMENT_DYNAMIC(CLitterCertificateFormType, CPedigreeFormType)

namespace {

// Null until SetPedigreeWizardFactory installs one; CreateWizard then falls back to the document
// form wizard.
PedigreeWizardFactory g_pedigreeWizardFactory = nullptr;

constexpr int kMatingCertificateKind = 7;
constexpr int kLitterCertificateKind = 8;

LPCTSTR WizardCaptionOfKind(int kind)
{
    // The %s stays in the returned text for a later formatting step, so a new caption must keep
    // exactly one.
    switch (kind) {
    case 1:
    case kAnimalPedigree:
        return "Pedigree %sWizard";
    case kMatingCertificateKind:
        return "Mating Certificate %sWizard";
    case kLitterCertificateKind:
        return "Litter Certificate %sWizard";
    case kLitterPedigree:
        return "Litter Pedigree %sWizard";
    case kTrialMatingPedigree:
        return "Trial Mating Pedigree %sWizard";
    default:
        return CFormType::kDefaultWizardCaption;
    }
}

bool IsCertificateKind(int kind)
{
    return kind == kMatingCertificateKind || kind == kLitterCertificateKind;
}

void NameCertificate(CFormType& type, LPCTSTR name, LPCTSTR plural, int number)
{
    type.m_strName = name;
    type.m_strTitle = name;
    type.m_strTitlePrefix = name;
    type.m_strSingularName = name;
    type.m_strPluralName = plural;
    type.m_nDefaultImageIndex = number;
}

} // namespace

// Answers the factory that was installed before, so that a caller can put it back afterwards.
PedigreeWizardFactory SetPedigreeWizardFactory(PedigreeWizardFactory factory)
{
    const PedigreeWizardFactory previous = g_pedigreeWizardFactory;
    g_pedigreeWizardFactory = factory;
    return previous;
}

void ApplyPedigreeStockData(CGenerationTextTable3& settings, LPCTSTR data, int columnStyle)
{
    // A null text counts as empty, so a form without stock data leaves the settings as they were.
    const CString text(data ? data : "");
    if (text.IsEmpty()) return;
    // With "t3" the letter picks the table grid and the rest, "3", sets three generations. With
    // "k" alone the grid changes and the count stays.
    switch (text[0]) {
    case 'x':
        settings.m_gridStyle = kGridBoxes;
        break;
    case 't':
        settings.m_gridStyle = kGridTable;
        break;
    case 'v':
        settings.m_gridStyle = kGridVariableTable;
        break;
    case 'k':
        settings.m_gridStyle = kGridBracketed;
        break;
    default:
        break;
    }
    const CString number = text.Mid(1);
    // The digit test comes first because strtol would also accept leading blanks and a sign. The
    // cast keeps isdigit defined for characters above 127.
    if (number.IsEmpty() || !isdigit(static_cast<unsigned char>(number[0]))) return;
    char* end = nullptr;
    const long generations = strtol(number, &end, 10);
    // A count outside 3 to 8 is dropped, not clamped: "t9" still sets the table grid but keeps the
    // generations, widths and columns.
    if (generations < CGenerationTextTable3::kMinTreeGenerations ||
        generations > CGenerationTextTable3::kMaxTreeGenerations)
        return;
    settings.m_nGenerations = int(generations);
    // Widths and columns follow the new count, so they are set after it. A negative column style
    // stands for the default one.
    settings.ResetWidths();
    settings.ApplyToColumns(columnStyle < 0 ? GetDefaultPedigreeColumnStyle() : columnStyle);
}

CPedigreeFormType::CPedigreeFormType(int pedigreeKind) : m_nPedigreeKind(pedigreeKind)
{
    m_treeSettings.m_headingStyle.m_nAlign = kPedigreeHeadingAlign;
    ResetAncestorTreeSettings();
    m_strWizardCaption = WizardCaptionOfKind(pedigreeKind);
    // Replaces the pedigree alignment set above for kinds 7 and 8 alone.
    if (IsCertificateKind(pedigreeKind)) m_treeSettings.m_headingStyle.m_nAlign = kCertificateHeadingAlign;
}

void CPedigreeFormType::ResetAncestorTreeSettings()
{
    m_treeSettings.ResetForWizard();
}

CFormTypeWizard* CPedigreeFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                 CWnd* parent, BOOL isForm)
{
    if (g_pedigreeWizardFactory)
        return g_pedigreeWizardFactory(*this, reg, layoutName, styleId, parent, isForm);
    return CDocFormType::CreateWizard(reg, layoutName, styleId, parent, isForm);
}

void CPedigreeFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                                  LPARAM extra)
{
    const auto* pedigreeWizard = dynamic_cast<const CPedigreeFormTypeWizard*>(wizard);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    // Without both a pedigree wizard and a document form there are no tree settings to read or no
    // box to fill, so the base class does all the work.
    if (!pedigreeWizard || !docForm) {
        CDocFormType::BuildForm(flags, reg, form, wizard, extra);
        return;
    }
    const CFormChoice choice = pedigreeWizard->GetFormChoice();
    OnNewForm(flags, reg, *docForm, choice, pedigreeWizard->GetPageSettings(), extra);
    // Bit 0 of the flags leaves the tree and details boxes as the new form has them;
    // BuildFormFromChoice keeps the same rule.
    if (!(flags & 1))
        ApplyTreeSettings(*docForm, pedigreeWizard->GetTreeSettings(), choice.m_nStyleId, extra);
}

void CPedigreeFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                            const CFormChoice& choice, LPARAM extra)
{
    // The base class builds the form first, since ApplyTreeSettings looks its boxes up by name.
    CDocFormType::BuildFormFromChoice(flags, reg, form, choice, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (docForm && !(flags & 1))
        ApplyTreeSettings(*docForm, GetStyleTreeSettings(choice.m_nStyleId), choice.m_nStyleId, extra);
}

CPedigreeTreeWizardStyle CPedigreeFormType::GetStyleTreeSettings(int overallStyle) const
{
    // Works on a copy, so applying a style never alters the type's own settings. The pedigree kind
    // serves as the layout code that picks the heading's subject.
    CPedigreeTreeWizardStyle settings = m_treeSettings;
    settings.ApplyOverallStyle(GetHeadingLayout(),
                               overallStyle < 0 ? GetDefaultPedigreeColumnStyle() : overallStyle);
    return settings;
}

void CPedigreeFormType::ApplyTreeSettings(CDocForm& form, CPedigreeTreeWizardStyle settings, int styleId,
                                          LPARAM extra) const
{
    // The stock data goes on last, so its grid and generations win over the wizard's or the
    // type's. `settings` came by value, and an `extra` of 0 becomes a null text that changes
    // nothing.
    ApplyPedigreeStockData(settings, reinterpret_cast<LPCTSTR>(extra), styleId);
    // A layout without a tree has nowhere to put the settings; the rest of the form stands.
    if (auto* tree = dynamic_cast<CPedigreeTreeElement*>(form.FindBox(CPedigreeTreeElement::kDefaultName)))
        tree->m_style = settings;
    // Looked up apart from the tree box, so a layout with only one of the two still gets its part.
    if (auto* details = dynamic_cast<CCoverSheetElement*>(form.FindBox("Details"))) {
        // Generated from the heading details, not the template's own areas.
        details->m_elementSet.m_custom = 0;
        details->m_elementSet.m_style = settings.m_headingStyle;
    }
}

// Kind 7 goes to the base constructor, which picks the caption and the centred heading from it; 47
// becomes the default image index.
CMatingCertificateFormType::CMatingCertificateFormType() : CPedigreeFormType(kMatingCertificateKind)
{
    ResetAncestorTreeSettings();
    NameCertificate(*this, "Mating Certificate", "Mating Certificates", kKindNumber);
}

CLitterCertificateFormType::CLitterCertificateFormType() : CPedigreeFormType(kLitterCertificateKind)
{
    ResetAncestorTreeSettings();
    NameCertificate(*this, "Litter Certificate", "Litter Certificates", kKindNumber);
}
