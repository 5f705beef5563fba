/*
 * Turns stock templates into entries of an HTML form type and writes the pedigree page into forms
 * made from them. AddStockTemplate splits a menu name into a layout and a number of generations
 * and keeps both as a short options text under the template's name. GetChoiceStyle reads that text
 * back and applies it to m_style, and BuildFormFromChoice writes the page in the resulting style.
 * A wizard takes another path: it hands BuildForm a finished style, so the options texts are not
 * read. A template has to be added before a choice that names it is built.
 */
#include "pedigree/forms/HtmlPedigreeFormType.h"

#include "forms/model/HtmlFormTemplate.h"
#include "pedigree/forms/HtmlPedigree.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CHtmlPedigreeFormType, CHtmlFormType)

namespace {

// The letters go in front of the generations in an entry's options text, so they must be ones that
// ApplyHtmlPedigreeOptions reads.
struct SHtmlLayout
{
    LPCTSTR letters;
    LPCTSTR name;
};

// "p" shows the subject's picture, "a" the ancestors' pictures, "g" colours the cells by sex.
constexpr SHtmlLayout kLayouts[] = {
    {"", "Basic Layout"},
    {"p", "~Animal~'s Picture"},
    {"a", "Ancestors Pictures"},
    {"ap", "~Animal~'s and Ancestors Pictures"},
    {"g", "Gender-~Coloured~ Ancestors"},
};

// Cuts at the last dash, because a layout's name may hold one itself: "Gender-~Coloured~ Ancestors
// - 4 G" leaves "Gender-~Coloured~ Ancestors" once trimmed. The result points into kLayouts, or is
// null when no layout matches or nothing stands before the dash.
const SHtmlLayout* FindLayout(const CString& menuName)
{
    const int dash = menuName.ReverseFind('-');
    if (dash < 1) return nullptr;
    CString name = menuName.Left(dash);
    name.TrimRight();
    for (const SHtmlLayout& layout : kLayouts)
        if (SubstitutedTerms(layout.name) == SubstitutedTerms(name)) return &layout;
    return nullptr;
}

} // namespace

namespace {

HtmlPedigreeWizardFactory g_htmlPedigreeWizardFactory = nullptr;

} // namespace

// Returns the factory it replaces, so that a caller can put it back; after a null factory
// CreateWizard gives null again.
HtmlPedigreeWizardFactory SetHtmlPedigreeWizardFactory(HtmlPedigreeWizardFactory factory)
{
    const HtmlPedigreeWizardFactory previous = g_htmlPedigreeWizardFactory;
    g_htmlPedigreeWizardFactory = factory;
    return previous;
}

CHtmlPedigreeFormType::CHtmlPedigreeFormType(int pedigreeKind, int number, LPCTSTR name, LPCTSTR title)
    : CHtmlFormType(number), m_nPedigreeKind(pedigreeKind)
{
    // The stock templates are the catalogue; the HTML form's fixed entry is not one of them.
    Reset();
    // The form number serves a second time here, as the default image index that AddStockTemplate
    // gives its entries.
    NamePedigreeFormType(*this, pedigreeKind, number, name, title, "HTML");
}

CFormTypeWizard* CHtmlPedigreeFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                     CWnd* parent, BOOL isForm)
{
    return g_htmlPedigreeWizardFactory
               ? g_htmlPedigreeWizardFactory(*this, reg, layoutName, styleId, parent, isForm)
               : nullptr;
}

void CHtmlPedigreeFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                      const CFormTypeWizard* wizard, LPARAM extra)
{
    CHtmlFormType::BuildForm(flags, reg, form, wizard, extra);
    const auto* source = dynamic_cast<const CHtmlPedigreeStyleSource*>(wizard);
    auto* htmlForm = dynamic_cast<CHtmlFormTemplate*>(&form);
    // The form stays as the base class built it when the wizard carries no pedigree style (a null
    // wizard included, since the cast of null is null), when it is not an HTML form, or when the
    // lowest bit of flags is set.
    if (!source || !htmlForm || (flags & 1)) return;
    htmlForm->m_strMarkup = BuildHtmlPedigreeText(source->GetPedigreeStyle(), m_nPedigreeKind);
}

void CHtmlPedigreeFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                                const CFormChoice& choice, LPARAM extra)
{
    // The entry fills the form first and the page then replaces its markup, so the two steps
    // cannot be swapped.
    InitFormFromEntry(flags, reg, form, choice, extra);
    auto* htmlForm = dynamic_cast<CHtmlFormTemplate*>(&form);
    if (!htmlForm || (flags & 1)) return;
    htmlForm->m_strMarkup = BuildHtmlPedigreeText(GetChoiceStyle(choice), m_nPedigreeKind);
}

// Works on a copy: m_style is passed by const reference and stays the same for the next choice.
CHtmlPedigreeStyle CHtmlPedigreeFormType::GetChoiceStyle(const CFormChoice& choice) const
{
    const CPedigreeChoiceOptions chosen = GetPedigreeChoiceOptions(*this, m_entryOptionsTexts, choice);
    return ApplyHtmlPedigreeOptions(m_style, m_nPedigreeKind, chosen.options, chosen.columnStyle);
}

int CHtmlPedigreeFormType::GetChoiceColumnStyle(const CFormChoice& choice) const
{
    return GetPedigreeChoiceOptions(*this, m_entryOptionsTexts, choice).columnStyle;
}

BOOL CHtmlPedigreeFormType::AddStockTemplate(const CPedigreeStockTemplate& stock)
{
    const SHtmlLayout* layout = FindLayout(stock.menuName);
    if (!layout) return FALSE;
    // Only a single animal has a picture of its own to show.
    if (CString(layout->letters).Find('p') >= 0 && m_nPedigreeKind != kAnimalPedigree) return FALSE;
    CString options;
    // The letters "ap" and a menu name ending in "3 G" give "ap3"; the basic layout has no letters
    // and gives just "3".
    options.Format("%s%d", layout->letters, GenerationsOfMenuName(stock.menuName));
    AddNamedEntry(stock.templateName, CHtmlFormTemplate().ToText(), m_nDefaultImageIndex, TRUE,
                  stock.columnStyle);
    // GetPedigreeChoiceOptions looks up a choice's layout name as it stands, so that name must
    // have its terms substituted already. Adding a template of the same name again replaces the
    // text.
    m_entryOptionsTexts[SubstitutedTerms(stock.templateName)] = options;
    return TRUE;
}

const std::vector<CPedigreeStockTemplate>& AnimalHtmlPedigreeTemplates()
{
    // "Basic Layout - 4 G" stands here twice; the template names keep the two entries apart, and
    // the column styles keep their form names apart.
    static const std::vector<CPedigreeStockTemplate> templates = {
        {"Basic Layout - 3 G", "3 G Basic Layout", kColumnVariety, 1},
        {"~Animal~'s Picture - 3 G", "3 G Inbreeding, ~Animal~'s Picture", kStockInbreedingStyle, 0},
        {"Basic Layout - 4 G", "4 G Basic Layout", kColumnVariety, 0},
        {"~Animal~'s and Ancestors Pictures - 3 G", "3 G Inbreeding, ~Animal~'s and Ancestors Pictures",
         kStockInbreedingStyle, 0},
        {"Basic Layout - 4 G", "4 G Reg. No.s", kStockRegNoStyle, 0},
        {"Gender-~Coloured~ Ancestors - 4 G", "4 G Gender ~Coloured~", kColumnVariety, 0},
    };
    return templates;
}

void RegisterAnimalHtmlPedigreeForms(CRecordSchema& schema)
{
    auto* type = new CHtmlPedigreeFormType(kAnimalPedigree, CHtmlPedigreeFormType::kAnimalFormNumber,
                                           "HTML Pedigree", "Pedigree - HTML Pedigree");
    RegisterPedigreeFormType(
        schema, type, AnimalHtmlPedigreeTemplates(),
        [type](const CPedigreeStockTemplate& stock) { return type->AddStockTemplate(stock); });
}

void RegisterPairHtmlPedigreeForms(CRecordSchema& schema, int pedigreeKind, LPCTSTR name,
                                   const std::vector<CPedigreeStockTemplate>& templates)
{
    // Any kind other than a trial mating gets the mating's number.
    const int number = pedigreeKind == kTrialMatingPedigree ? CHtmlPedigreeFormType::kTrialMatingFormNumber
                                                            : CHtmlPedigreeFormType::kMatingFormNumber;
    auto* type = new CHtmlPedigreeFormType(pedigreeKind, number, name, name);
    RegisterPedigreeFormType(schema, type, templates, [type](const CPedigreeStockTemplate& stock) {
        return type->AddStockTemplate(stock);
    });
}
