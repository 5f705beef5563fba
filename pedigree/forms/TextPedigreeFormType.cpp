/*
 * Makes the text pedigree available as a form type. A stock template is kept as a text form
 * without a pedigree plus a short options text under the same name; making a form from a choice
 * turns those options into a style and writes the pedigree's markup into the form. The Configure
 * Form route takes the style from the dialog instead. Registration creates the type and adds its
 * templates through a callback.
 */
#include "pedigree/forms/TextPedigreeFormType.h"

#include "forms/text/TextForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CTextPedigreeFormType, CTextFormType)

CTextPedigreeFormType::CTextPedigreeFormType(int pedigreeKind, LPCTSTR nameMarkup, LPCTSTR name,
                                             LPCTSTR title)
    : CTextFormType(kTextPedigreeFormNumber, nameMarkup), m_nPedigreeKind(pedigreeKind),
      m_strNameMarkup(nameMarkup ? nameMarkup : "")
{
    // The stock templates are the catalogue; the text form's fixed entry is not one of them.
    Reset();
    NamePedigreeFormType(*this, pedigreeKind, kTextPedigreeFormNumber, name, title, "Text");
}

namespace {

TextPedigreeWizardFactory g_textPedigreeWizardFactory = nullptr;

} // namespace

// Returns the factory it replaces so that the caller can put it back; with null, CreateWizard
// gives no dialog again.
TextPedigreeWizardFactory SetTextPedigreeWizardFactory(TextPedigreeWizardFactory factory)
{
    const TextPedigreeWizardFactory previous = g_textPedigreeWizardFactory;
    g_textPedigreeWizardFactory = factory;
    return previous;
}

CFormTypeWizard* CTextPedigreeFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                     CWnd* parent, BOOL isForm)
{
    return g_textPedigreeWizardFactory
               ? g_textPedigreeWizardFactory(*this, reg, layoutName, styleId, parent, isForm)
               : nullptr;
}

void CTextPedigreeFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                      const CFormTypeWizard* wizard, LPARAM extra)
{
    CTextFormType::BuildForm(flags, reg, form, wizard, extra);
    // A cross-cast: the style source is a separate base that a wizard class may also have. A null
    // wizard, or one without that base, leaves the form as the text form type built it, and so
    // does bit 0 of flags.
    const auto* source = dynamic_cast<const CTextPedigreeStyleSource*>(wizard);
    auto* textForm = dynamic_cast<CTextForm*>(&form);
    if (!source || !textForm || (flags & 1)) return;
    textForm->m_options.m_nMaxLineLength = 0;
    // The dialog's style is already complete: with an empty options text the builder takes it
    // unchanged and never uses the -1.
    textForm->m_strText = BuildTextPedigreeText(source->GetPedigreeStyle(), m_nPedigreeKind, "", -1);
}

void CTextPedigreeFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                                const CFormChoice& choice, LPARAM extra)
{
    InitFormFromEntry(flags, reg, form, choice, extra);
    auto* textForm = dynamic_cast<CTextForm*>(&form);
    if (!textForm || (flags & 1)) return;
    // The tree is as wide as it grows: no wrapping.
    textForm->m_options.m_nMaxLineLength = 0;
    // GetChoiceStyle has already applied the template's options, so none are passed again.
    textForm->m_strText = BuildTextPedigreeText(GetChoiceStyle(choice), m_nPedigreeKind, "", -1);
}

CTextPedigreeStyle CTextPedigreeFormType::GetChoiceStyle(const CFormChoice& choice) const
{
    // The options are applied to a copy, so m_style stays the starting point for every choice. A
    // template stored as "c10" gives compact and ten generations, with their columns set from the
    // chosen column style.
    const CPedigreeChoiceOptions chosen = GetPedigreeChoiceOptions(*this, m_entryOptionsTexts, choice);
    return ApplyTextPedigreeOptions(m_style, m_nPedigreeKind, chosen.options, chosen.columnStyle);
}

int CTextPedigreeFormType::GetChoiceColumnStyle(const CFormChoice& choice) const
{
    return GetPedigreeChoiceOptions(*this, m_entryOptionsTexts, choice).columnStyle;
}

BOOL CTextPedigreeFormType::AddStockTemplate(const CPedigreeStockTemplate& stock)
{
    const int generations = GenerationsOfMenuName(stock.menuName);
    CString options;
    // The importable style is tested first because its menu names, such as "4 G", begin with
    // neither word; that one gives "ci4". "Spaced - 3 G" gives "s3", and other names count as
    // compact: "Compact - 10 G" gives "c10".
    if (stock.columnStyle == kColumnImportable)
        options.Format("ci%d", generations);
    else
        options.Format("%c%d", CString(stock.menuName).Find("Spaced") == 0 ? 's' : 'c', generations);
    CTextForm form;
    form.m_options.m_strTitle = m_strNameMarkup;
    form.m_options.m_nMaxLineLength = 0;
    AddNamedEntry(stock.templateName, form.ToText(), kTextPedigreeFormNumber, TRUE, stock.columnStyle);
    // Keyed by the same name as the entry added above, which ties the options to the template; a
    // second template of that name would replace the first one's options.
    m_entryOptionsTexts[stock.templateName] = options;
    return TRUE;
}

const std::vector<CPedigreeStockTemplate>& AnimalTextPedigreeTemplates()
{
    static const std::vector<CPedigreeStockTemplate> templates = {
        {"2 G", "Importable 2 G", kColumnImportable, 0},
        {"3 G", "Importable 3 G", kColumnImportable, 0},
        {"4 G", "Importable 4 G", kColumnImportable, 0},
        {"5 G", "Importable 5 G", kColumnImportable, 0},
        {"6 G", "Importable 6 G", kColumnImportable, 0},
        {"Compact - 4 G", "4 G Compact, Inbreeding", kStockInbreedingStyle, 1},
        {"Spaced - 3 G", "3 G Spaced", kColumnVariety, 0},
        {"Compact - 10 G", "10 G Compact, Inbreeding", kStockInbreedingStyle, 0},
        {"Compact - 5 G", "5 G Compact, Reg. No.s", kStockRegNoStyle, 0},
        {"Compact - 6 G", "6 G Compact, Inbreeding", kStockInbreedingStyle, 0},
        {"Compact - 8 G", "8 G Compact, Inbreeding", kStockInbreedingStyle, 0},
    };
    return templates;
}

void RegisterAnimalTextPedigreeForms(CRecordSchema& schema)
{
    // The callback captures this pointer, so the templates land on the type being registered; it
    // isn't deleted here and must stay alive while registration runs.
    auto* type = new CTextPedigreeFormType(kAnimalPedigree, "<FullTitledName>");
    RegisterPedigreeFormType(
        schema, type, AnimalTextPedigreeTemplates(),
        [type](const CPedigreeStockTemplate& stock) { return type->AddStockTemplate(stock); });
}

void RegisterPairTextPedigreeForms(CRecordSchema& schema, int pedigreeKind, LPCTSTR name, LPCTSTR nameMarkup,
                                   const std::vector<CPedigreeStockTemplate>& templates)
{
    // One name serves both as the type's own name and as the group its forms are listed in.
    auto* type = new CTextPedigreeFormType(pedigreeKind, nameMarkup, name, name);
    RegisterPedigreeFormType(schema, type, templates, [type](const CPedigreeStockTemplate& stock) {
        return type->AddStockTemplate(stock);
    });
}
