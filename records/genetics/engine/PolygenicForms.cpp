/*
 * Defines the built-in polygenic analysis forms and adds them to a record schema. Both form types
 * hold a callback that builds the text from the variant number when a form is made, so
 * registration stores only names and numbers. AddPolygenicForms registers the types, defines one
 * form per variant in each, then gives titles to the all-polygenes forms.
 */
#include "records/genetics/engine/PolygenicForms.h"

#include "records/genetics/engine/PolygenicFamilyReport.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CPolygenicFormType, CWizardDocFormType)
IMPLEMENT_DYNAMIC(CPolygenicTextFormType, CWizardTextFormType)

namespace {

constexpr LPCTSTR kPolygenicName = "Polygenic Familial Analysis";

// The groups whose all-polygenes form the form lists show under a title, in the order they are listed.
constexpr int kTitledRelations[] = {0, 4, 1, 2, 3};

// The callback keeps its own copy of the subject, so the caller's string need not outlive the form
// type.
CWizardFormText PolygenicText(const CString& subject)
{
    return
        [subject](int variant, const CString&) { return BuildPolygenicFamilialAnalysis(subject, variant); };
}

} // namespace

CPolygenicFormType::CPolygenicFormType(LPCTSTR subject)
    : CWizardDocFormType(kPolygenicName, kPolygenicFamilialAnalysisKind)
{
    m_strTitlePrefix = "Genetics - Document Forms";
    m_formText = PolygenicText(subject);
}

CPolygenicTextFormType::CPolygenicTextFormType(LPCTSTR subject)
    : CWizardTextFormType(kPolygenicName, kPolygenicFamilialAnalysisKind, kPolygenicName)
{
    m_strTitlePrefix = "Genetics";
    m_formText = PolygenicText(subject);
}

void AddPolygenicForms(CRecordSchema& schema, LPCTSTR subject, bool animalRelatives)
{
    auto* document = new CPolygenicFormType(subject);
    schema.RegisterItemByKind(document);
    auto* text = new CPolygenicTextFormType(subject);
    schema.RegisterItemByKind(text);
    // The variant number passed here is the one the text callback later receives, so names and
    // texts must use the same numbering.
    for (int variant = 0; variant < kPolygenicVariants; ++variant) {
        const CString name = PolygenicFormName(variant, animalRelatives);
        schema.DefineFromText(*document, variant, name, "");
        schema.DefineFromText(*text, variant, name, "");
    }
    // A relation index is also the variant id of that group's form in the first category, all
    // polygenes. Index 4 comes second, so half siblings follow full siblings.
    for (int relation : kTitledRelations) {
        const CString layout = SubstitutedTerms(PolygenicRelationName(relation, animalRelatives));
        CString form, title;
        form.Format("Polygenic Familial Analysis - %s - All Polygenes", LPCTSTR(layout));
        title.Format("Polygenic Analysis - %s", LPCTSTR(layout));
        schema.SetBuiltInFormTitle(*document, form, title, FALSE);
        schema.SetBuiltInFormTitle(*text, form, title, FALSE);
    }
}
