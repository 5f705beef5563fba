/*
 * Registers a document and a text form type with a record schema and fills both with the same
 * built-in forms. Each form stores only a variant and a generation count; its text is built on
 * demand by the callback from InheritanceText, which passes both to BuildGeneInheritanceReport.
 * AddGeneProbabilityForms must register the types first, then define the forms, and give a few of
 * them titles last.
 */
#include "records/genetics/engine/GeneProbabilityForms.h"

#include "records/genetics/engine/GeneInheritanceReport.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CGeneticsDocFormType, CWizardDocFormType)
IMPLEMENT_DYNAMIC(CGeneticsTextFormType, CWizardTextFormType)

namespace {

constexpr LPCTSTR kGeneProbabilitiesName = "Gene Probabilities";

// The four forms the form lists show under a title of their own, all over four generations.
constexpr struct
{
    // Has to match the full name of a defined form, generation suffix included, so a change to the
    // suffix format or the variant names must be repeated here.
    LPCTSTR form;
    LPCTSTR title;
} kTitledForms[] = {
    {"Gene Probabilities - All Genes - All Allele Permutations - 4 G",
     "Gene Probabilities, All Allele Permutations"},
    {"Gene Probabilities - All Genes - Alleles Present - 4 G", "Gene Probabilities, Alleles Present"},
    {"Gene Probabilities - All Genes - Heterozygous Alleles - 4 G",
     "Gene Probabilities, Heterozygous Alleles"},
    {"Gene Probabilities - All Genes - Polygenes - 4 G", "Gene Probabilities, Polygenes"},
};

// One built-in form per generation count: its name's suffix " - 4 G" and the count as its value.
CString GenerationDefinitions()
{
    CString text;
    // Both ends are included: 2 to 8 gives seven definitions, which over 42 variants makes the 294
    // forms of each type.
    for (int g = kFirstInheritanceGenerations; g <= kLastInheritanceGenerations; ++g) {
        CString suffix, value;
        suffix.Format(" - %d G", g);
        value.Format("%d", g);
        const CString definition = BuildDefinitionText("", suffix, "", 0, value, "");
        // The first definition is taken as it is, so the list does not begin with an empty entry.
        text = text.IsEmpty() ? definition : JoinWithSemicolons({text, definition});
    }
    return text;
}

// A form's value text is the number of generations its probabilities are worked out over.
CWizardFormText InheritanceText(const CString& subject)
{
    // The subject is captured by value as a CString, because the callback runs long after the
    // constructor's LPCTSTR argument may be gone.
    return [subject](int variant, const CString& generations) {
        return BuildGeneInheritanceReport(subject, variant, generations);
    };
}

} // namespace

CGeneticsDocFormType::CGeneticsDocFormType(LPCTSTR subject)
    : CWizardDocFormType(kGeneProbabilitiesName, kGeneProbabilitiesKind)
{
    m_strTitlePrefix = "Genetics - Document Forms";
    m_formText = InheritanceText(subject);
}

CGeneticsTextFormType::CGeneticsTextFormType(LPCTSTR subject)
    : CWizardTextFormType(kGeneProbabilitiesName, kGeneProbabilitiesKind, kGeneProbabilitiesName)
{
    m_strTitlePrefix = "Genetics";
    m_formText = InheritanceText(subject);
}

void AddGeneProbabilityForms(CRecordSchema& schema, LPCTSTR subject)
{
    auto* document = new CGeneticsDocFormType(subject);
    schema.RegisterItemByKind(document);
    auto* text = new CGeneticsTextFormType(subject);
    schema.RegisterItemByKind(text);
    // The generation list is the same for every variant, so it is built once before the loop.
    const CString definitions = GenerationDefinitions();
    for (int variant = 0; variant < kGeneInheritanceVariants; ++variant) {
        const CString name = GeneInheritanceFormName(variant);
        schema.DefineFromText(*document, variant, name, definitions);
        schema.DefineFromText(*text, variant, name, definitions);
    }
    // Runs after the loop because the titles refer to forms by the names defined there.
    for (const auto& titled : kTitledForms) {
        schema.SetBuiltInFormTitle(*document, titled.form, titled.title, FALSE);
        schema.SetBuiltInFormTitle(*text, titled.form, titled.title, FALSE);
    }
}
