/*
 * Builds the Breedings document and text form types, whose entries stand for sort orders 0 to 5.
 * When a form is made, the base class builds it first, then the wizard's chosen layout name is
 * turned back into a sort order and SetReport writes the matching markup. Ready-made forms skip
 * the name look-up and take the order from their row.
 */
#include "reports/BreedingsFormType.h"

#include "forms/builtin/WizardFormTypes.h"
#include "forms/model/DocForm.h"
#include "forms/text/TextForm.h"
#include "reports/BreedingsReport.h"
#include "reports/ReportFormTypes.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CBreedingsDocFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CBreedingsTextFormType, CTextFormType)

namespace {

constexpr LPCTSTR kBreedingsName = "Breedings";
// Must agree with CBreedingsReportSettings::kSortOrders, as each number below it becomes an entry
// and is passed to BuildBreedingsTable.
constexpr int kBreedingsSorts = 6;

// The sort order the chosen layout stands for.
int ChosenSort(const CFormType& type, const CFormTypeWizard& wizard)
{
    // Order 0, by father, mother and date, stands when the look-up stores nothing for the layout
    // name.
    int sort = 0;
    type.m_entryOptionValues.Lookup(wizard.GetFormChoice().m_strLayoutName, sort);
    return sort;
}

// The report of the sort order in a document form's "Text" box, or as a text form's text, not
// word-wrapped since the report is a table.
void SetReport(CConfigItem& form, const CString& recordTitle, int sort)
{
    // The form's actual class decides where the markup goes; a form of neither kind is left as it
    // is.
    if (auto* document = dynamic_cast<CDocForm*>(&form)) {
        document->SetTextBoxText(BuildBreedingsTable(recordTitle, sort));
    } else if (auto* text = dynamic_cast<CTextForm*>(&form)) {
        text->m_options.m_nMaxLineLength = 0;
        text->m_strText = BuildBreedingsTable(recordTitle, sort);
    }
}

} // namespace

CBreedingsDocFormType::CBreedingsDocFormType(LPCTSTR recordTitle) : m_strRecordTitle(recordTitle)
{
    m_strName = kBreedingsName;
    m_strTitle = kBreedingsName;
    m_nDefaultImageIndex = kFormTypeId;
    m_strWizardCaption = NamedWizardCaption(kBreedingsName);
    m_nWizardDialogId = CWizardDocFormType::kFixedWizardDialog;
    for (int sort = 0; sort < kBreedingsSorts; ++sort) {
        const CString layout = SubstitutedTerms(BreedingsSortCaption(sort));
        AddFixedForm(layout, "", "Default", -1, "Default-Portrait");
        // The key must be the very text given to AddFixedForm, terms already substituted, because
        // ChosenSort looks up the order by the chosen layout's name.
        m_entryOptionValues.SetAt(layout, sort);
    }
}

void CBreedingsDocFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                      const CFormTypeWizard* wizard, LPARAM extra)
{
    CDocFormType::BuildForm(flags, reg, form, wizard, extra);
    // Runs after the base class so that the report replaces whatever text the box was given.
    // Without a wizard there is no choice to read and the base form stands.
    if (!(flags & 1) && wizard) SetReport(form, m_strRecordTitle, ChosenSort(*this, *wizard));
}

void CBreedingsDocFormType::FillBuiltInForm(CRegister*, CConfigItem& form, const CBuiltInForm& row)
{
    // BuildBreedingsTable takes the number modulo 6, so a row numbered 7 gets order 1, written as
    // 2 in the field.
    SetReport(form, m_strRecordTitle, row.m_nTemplateNumber);
}

CBreedingsTextFormType::CBreedingsTextFormType(LPCTSTR recordTitle)
    : CTextFormType(CBreedingsDocFormType::kFormTypeId, ""), m_strRecordTitle(recordTitle)
{
    // The sort orders are the styles; the text form type's own "Fixed" entry is none of them.
    Reset();
    m_nDefaultImageIndex = CBreedingsDocFormType::kFormTypeId;
    m_strName = kBreedingsName;
    m_strTitle = kBreedingsName;
    m_strWizardCaption = NamedWizardCaption(kBreedingsName);
    // One default text form, in its text shape, serves as the content of all six styles; the
    // report itself is put in when a form is built.
    const CString entry = CTextForm().ToText();
    for (int sort = 0; sort < kBreedingsSorts; ++sort)
        AddNamedEntry(BreedingsSortCaption(sort), entry, -1, TRUE, sort);
}

void CBreedingsTextFormType::BuildForm(int flags, CRegister* reg, CConfigItem& form,
                                       const CFormTypeWizard* wizard, LPARAM extra)
{
    CTextFormType::BuildForm(flags, reg, form, wizard, extra);
    // The base class comes first here too, so that the line length of 0 and the report text set by
    // SetReport are not overwritten by it.
    if (!(flags & 1) && wizard) SetReport(form, m_strRecordTitle, ChosenSort(*this, *wizard));
}

void CBreedingsTextFormType::FillBuiltInForm(CRegister*, CConfigItem& form, const CBuiltInForm& row)
{
    SetReport(form, m_strRecordTitle, row.m_nTemplateNumber);
}

void RegisterBreedingsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle, BOOL forAnimals)
{
    RegisterReportFormTypes<CBreedingsDocFormType, CBreedingsTextFormType>(schema, recordTitle,
                                                                           BreedingsFormTypes(forAnimals));
}
