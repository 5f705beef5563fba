/*
 * Builds document forms around a circular pedigree and files the stock forms offered for them.
 * Both ways of building first let the document form code make the form, then ApplySettings finds
 * two boxes by name and writes the chart's table and the heading details into them. The settings
 * come from the wizard or from a copy of m_wizardStyle, and a stock form's data text is laid over
 * them last. That text is the generation count which RegisterCircularPedigreeForms puts into each
 * definition and ApplyCircularStockData parses.
 */
#include "pedigree/charts/CircularPedigreeFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/PedigreeStockForms.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CCircularPedigreeFormType, CDocFormType)

namespace {

// While this is null, CreateWizard falls back to the document form wizard.
CircularPedigreeWizardFactory g_circularWizardFactory = nullptr;

constexpr LPCTSTR kCircularWizardCaption = "Circular Pedigree %sWizard";
constexpr LPCTSTR kHeadingBoxName = "Details";

// Any negative style, not just -1, stands for the default column style.
int ColumnStyleOrDefault(int columnStyle)
{
    return columnStyle < 0 ? GetDefaultPedigreeColumnStyle() : columnStyle;
}

bool IsCircularExtra(const std::vector<CCircularExtraForm>& extras, int fieldSetId, const CString& name)
{
    for (const CCircularExtraForm& extra : extras)
        if (extra.fieldSetId == fieldSetId && name == extra.name) return true;
    return false;
}

} // namespace

// The count is set before ApplyDefaultSizes because the default sizes depend on it.
void CCircularPedigreeWizardStyle::ResetForWizard()
{
    m_nGenerations = kMinCircularGenerations;
    m_headingStyle.Clear();
    ApplyDefaultSizes();
}

// Takes the style as it is given; GetStyleSettings replaces a negative one by the default before
// calling.
void CCircularPedigreeWizardStyle::ApplyOverallStyle(int layoutCode, int columnStyle)
{
    ApplyDefaultDetails(columnStyle);
    SetDefaultSubjectOptions(layoutCode, columnStyle, m_headingStyle);
}

// Hands back the factory that was installed, so a caller can put it back later.
CircularPedigreeWizardFactory SetCircularPedigreeWizardFactory(CircularPedigreeWizardFactory factory)
{
    const CircularPedigreeWizardFactory previous = g_circularWizardFactory;
    g_circularWizardFactory = factory;
    return previous;
}

// With "5" the count becomes 5 and the sizes and ring details are replaced by the defaults for it;
// with null, "9" or text that is no number the settings stay untouched. The count goes in first,
// as the defaults depend on it. Heading details lie outside the base type taken here and are kept.
void ApplyCircularStockData(CGenerationTextTable4& settings, LPCTSTR data, int columnStyle)
{
    int generations = 0;
    if (!data || !ParseInt(data, generations) ||
        generations < CGenerationTextTable4::kMinCircularGenerations ||
        generations > CGenerationTextTable4::kMaxCircularGenerations)
        return;
    settings.m_nGenerations = generations;
    settings.ApplyDefaultSizes();
    settings.ApplyDefaultDetails(ColumnStyleOrDefault(columnStyle));
}

// RegisterCircularPedigreeForms compares this text with the names of the extra forms, so a change
// of the pattern must be made in those names too.
CString CircularStockFormName(LPCTSTR layout, int generations)
{
    CString name;
    name.Format("%s - %d G", layout, generations);
    return name;
}

CCircularPedigreeFormType::CCircularPedigreeFormType(int kind) : m_kind(kind)
{
    if (kind == 1 || kind == 2) m_strWizardCaption = kCircularWizardCaption;
}

CFormTypeWizard* CCircularPedigreeFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                         CWnd* parent, BOOL isForm)
{
    if (g_circularWizardFactory)
        return g_circularWizardFactory(*this, reg, layoutName, styleId, parent, isForm);
    return CDocFormType::CreateWizard(reg, layoutName, styleId, parent, isForm);
}

void CCircularPedigreeFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                          const CFormTypeWizard* wizard, LPARAM extra)
{
    // A null wizard also gives null here and so takes the document form path.
    const auto* circularWizard = dynamic_cast<const CCircularPedigreeFormTypeWizard*>(wizard);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!circularWizard || !docForm) {
        CDocFormType::BuildForm(flags, reg, form, wizard, extra);
        return;
    }
    const CFormChoice choice = circularWizard->GetFormChoice();
    OnNewForm(flags, reg, *docForm, choice, circularWizard->GetPageSettings(), extra);
    // With bit 0 of the flags set the boxes keep what the layout gave them.
    if (!(flags & 1))
        ApplySettings(*docForm, circularWizard->GetCircularSettings(), choice.m_nStyleId, extra);
}

void CCircularPedigreeFormType::BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form,
                                                    const CFormChoice& choice, LPARAM extra)
{
    // The form must be made first, since ApplySettings looks for its boxes.
    CDocFormType::BuildFormFromChoice(flags, reg, form, choice, extra);
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (docForm && !(flags & 1))
        ApplySettings(*docForm, GetStyleSettings(choice.m_nStyleId), choice.m_nStyleId, extra);
}

CCircularPedigreeWizardStyle CCircularPedigreeFormType::GetStyleSettings(int overallStyle) const
{
    // Works on a copy, so the type's own starting settings don't change with the style asked for.
    CCircularPedigreeWizardStyle settings = m_wizardStyle;
    settings.ApplyOverallStyle(m_kind, ColumnStyleOrDefault(overallStyle));
    return settings;
}

// The settings are passed by value because the stock data may change them before they are stored.
// The chart's table takes just the CGenerationTextTable4 part of them; the heading style goes to
// the details box. A missing box, or one of another type, is skipped without affecting the other.
void CCircularPedigreeFormType::ApplySettings(CDocForm& form, CCircularPedigreeWizardStyle settings,
                                              int styleId, LPARAM extra) const
{
    ApplyCircularStockData(settings, reinterpret_cast<LPCTSTR>(extra), styleId);
    // A layout without a chart has nowhere to put the settings; the rest of the form stands.
    if (auto* chart =
            dynamic_cast<CCircularPedigreeElement*>(form.FindBox(CCircularPedigreeElement::kDefaultName)))
        chart->m_table = settings;
    if (auto* details = dynamic_cast<CCoverSheetElement*>(form.FindBox(kHeadingBoxName))) {
        // Generated from the heading details, not the template's own areas.
        details->m_elementSet.m_custom = 0;
        details->m_elementSet.m_style = settings.m_headingStyle;
    }
}

void RegisterCircularPedigreeForms(CRecordSchema& schema, CCircularPedigreeFormType* type,
                                   const std::vector<int>& generationCounts, int defaultGenerations,
                                   LPCTSTR printerPaper, const std::vector<CCircularExtraForm>& extras)
{
    // The type is registered before its styles and definitions are filed under it.
    schema.RegisterItemByKind(type);
    CStringArray layouts;
    CDWordArray combinable;
    type->ListLayouts(layouts, combinable);
    for (const CPedigreeFieldSet& fieldSet : ListPedigreeFieldSets(0)) {
        schema.AddFormStyle(type->GetRuntimeClass(), fieldSet.name, fieldSet.id);
        CString definitions;
        for (int i = 0; i < layouts.GetSize(); ++i) {
            for (const int generations : generationCounts) {
                const CString name = CircularStockFormName(layouts[i], generations);
                // With a default count of 5, an enabled field set and a layout "Details" marked
                // for all, "Details - 5 G" is offered by itself, while "Details - 4 G" needs an
                // entry in the extras for this field set.
                const bool byDefault =
                    fieldSet.enabled && combinable[i] != 0 && generations == defaultGenerations;
                if (!byDefault && !IsCircularExtra(extras, fieldSet.id, name)) continue;
                if (!definitions.IsEmpty()) definitions += ";";
                definitions += BuildDefinitionText(layouts[i], " - " + name, printerPaper, 0,
                                                   IntToString(generations), nullptr);
            }
        }
        // A field set with no form to offer still has its style added above, but gets no
        // definitions.
        if (!definitions.IsEmpty()) schema.DefineFromText(*type, fieldSet.id, fieldSet.name, definitions);
    }
    for (const CCircularExtraForm& extra : extras) {
        const CString name =
            type->m_strName + " - " + GetColumnStyleName(extra.fieldSetId) + " - " + extra.name;
        schema.SetBuiltInFormTitle(*type, name, extra.displayName, extra.makeDefault);
    }
}
