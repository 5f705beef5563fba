/*
 * Turns compile-time tables of listed forms into the stock forms of the Ancestors, Descendants and
 * Breedings types, then files them with a schema. Each row holds only a variant id, a generation
 * count and a title; the layout comes from splitting the id again and asking for the variant's
 * name. Ancestors and Descendants lists are built once and shared, while Breedings lists are built
 * for each call because their titles depend on the record type. DefineReportStockForms takes one
 * finished list, gathers its forms by variant, defines them and then titles them.
 */
#include "reports/ReportFormTypes.h"

#include "reports/AncestorsReportSettings.h"
#include "reports/DescendantsReportSettings.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <iterator>

namespace {

// A listed form of a generations report: its variant, generations and list title.
struct CListedForm
{
    int variant;
    int generations;
    LPCTSTR title;
};

// Builds the full name from type, layout and generations, as in "Descendants - ... - 4 G".
// DefineReportStockForms writes the same " - 4 G" ending as its suffix, so the two formats must
// change together or titles and definitions would name different forms.
CReportStockForm GenerationsForm(LPCTSTR typeName, const CString& layout, const CListedForm& listed)
{
    CString name;
    name.Format("%s - %s - %d G", typeName, LPCTSTR(layout), listed.generations);
    return {listed.variant, layout, name, listed.generations, listed.title};
}

// Packs kind and sort into one id, which SplitAncestorsVariantId takes apart again. With 4 kinds,
// sort 3 adds 12 to the kind. The kind must stay below the number of kinds, or it would run into
// the next sort.
constexpr int AncestorsVariant(int kind, int sortCode)
{
    return kind + kAncestorsReportKinds * sortCode;
}

// Sort codes of the ancestors reports.
constexpr int kByName = 0, kByClosest = 1, kByBlood = 3;

// The order here is the order of the forms in the list. These five rows have five different
// variants, so each gets a definition of its own.
constexpr CListedForm kListedAncestorsForms[] = {
    {AncestorsVariant(kAllAncestorsReport, kByBlood), 8, "8 G Listing, By % Of Blood"},
    {AncestorsVariant(kAllAncestorsReport, kByClosest), 8, "8 G Listing, By Closest Ancestor"},
    {AncestorsVariant(kAncestorsAnalysisReport, kByBlood), 8, "8 G Analysis, By % Of Blood"},
    {AncestorsVariant(kAncestorsAnalysisReport, kByName), 4, "4 G Analysis, By Name"},
    {AncestorsVariant(kCommonAncestorsReport, kByName), 8, "8 G Common Ancestors, By Name"},
};
// The Zavedudodi information is plain text; only the text forms list it.
constexpr CListedForm kListedZavedudodiForms[] = {
    {kZavedudodiReport, 8, "8 G Zavedudodi Info"},
    {kZavedudodiReport, 4, "4 G Zavedudodi Info"},
};

CReportFormType MakeAncestorsFormType(LPCTSTR caption, bool textType)
{
    CReportFormType type{82, "Ancestors", caption, {}};
    // The lambda writes to the local type by reference, so it may run only while this function
    // does.
    auto add = [&type](const CListedForm& listed) {
        int kind = 0, sort = 0;
        SplitAncestorsVariantId(listed.variant, kind, sort);
        type.forms.push_back(GenerationsForm(type.name, GetAncestorsVariantName(kind, sort), listed));
    };
    for (const CListedForm& listed : kListedAncestorsForms)
        add(listed);
    // Both extra rows use the bare kind as their variant, which means sort 0. They share that
    // variant, so their 8 G and 4 G definitions are later joined into one text.
    if (textType)
        for (const CListedForm& listed : kListedZavedudodiForms)
            add(listed);
    return type;
}

// Same packing as for ancestors, but with 6 styles: sort 1 adds 6 to the style.
constexpr int DescendantsVariant(int style, int sortCode)
{
    return style + kDescendantsReportStyles * sortCode;
}

// Eight rows cover five variants. Rows of one variant need not be neighbours: the analysis by name
// stands second with 1 G and fourth with 4 G.
constexpr CListedForm kListedDescendantsForms[] = {
    {DescendantsVariant(kDescendantsAnalysis, kDescendantsByFirstGeneration), 4,
     "4 G Analysis, By Closest Descendant"},
    {DescendantsVariant(kDescendantsAnalysis, kDescendantsByName), 1,
     "1 G Analysis, By Name (Direct Descendants)"},
    {DescendantsVariant(kDescendantsAnalysis, kDescendantsByBirth), 1,
     "1 G Analysis, By ~DateOfBirth~ (Direct Descendants)"},
    {DescendantsVariant(kDescendantsAnalysis, kDescendantsByName), 4, "4 G Analysis, By Name"},
    {DescendantsVariant(kReversePedigree, kDescendantsByBirth), 1,
     "Reverse Pedigrees - 1 G By ~DateOfBirth~ (Direct Descendants)"},
    {DescendantsVariant(kReversePedigree, kDescendantsByBirth), 4,
     "Reverse Pedigrees - 4 G By ~DateOfBirth~"},
    {DescendantsVariant(kReversePedigreeCompactDeduplicated, kDescendantsByName), 1,
     "Reverse Pedigrees - 1 G By Name (Compact) (Direct Descendants)"},
    {DescendantsVariant(kReversePedigreeCompactDeduplicated, kDescendantsByName), 4,
     "Reverse Pedigrees - 4 G By Name (Compact)"},
};

CReportFormType MakeDescendantsFormType(LPCTSTR caption)
{
    CReportFormType type{83, "Descendants", caption, {}};
    for (const CListedForm& listed : kListedDescendantsForms) {
        int style = 0, sort = 0;
        SplitDescendantsVariantId(listed.variant, style, sort);
        type.forms.push_back(GenerationsForm(type.name, GetDescendantsVariantName(style, sort), listed));
    }
    return type;
}

// The index is the sort code, which also serves as the variant id, so reordering these captions
// would change what an existing code means.
constexpr LPCTSTR kBreedingsSortCaptions[6] = {
    "By ~Father~ then ~Mother~ then ~DOB~", "By ~Father~ then ~DOB~ then ~Mother~",
    "By ~Mother~ then ~DOB~ then ~Father~", "By ~Mother~ then ~Father~ then ~DOB~",
    "By ~DOB~ then ~Father~ then ~Mother~", "By ~DOB~ then ~Mother~ then ~Father~",
};

// The two listed sorts: by the other parent, and by date of birth.
constexpr int kBreedingsByParents = 0, kBreedingsByBirth = 4;

CReportFormType MakeBreedingsFormType(LPCTSTR caption, BOOL forAnimals)
{
    CReportFormType type{122, "Breedings", caption, {}};
    // Zero generations leave the name without a " - N G" ending, and later the definition without
    // a suffix or value.
    auto add = [&type](int sort, LPCTSTR title) {
        const CString layout = BreedingsSortCaption(sort);
        type.forms.push_back({sort, layout, type.name + " - " + layout, 0, title});
    };
    // An animal's breedings are all with partners of the other sex, so its titles name only that.
    add(kBreedingsByParents, forAnimals ? "By Opposite Parent" : "By ~Father~, ~Mother~, ~DOB~");
    add(kBreedingsByBirth, forAnimals ? "By ~DOB~" : "By ~DOB~, ~Father~, ~Mother~");
    return type;
}

} // namespace

CString BreedingsSortCaption(int sort)
{
    // The size is cast to int to keep the comparison signed. Sorts -1 and 6 both give an empty
    // caption.
    return sort >= 0 && sort < int(std::size(kBreedingsSortCaptions)) ? kBreedingsSortCaptions[sort] : "";
}

const std::vector<CReportFormType>& AncestorsFormTypes()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // RegisterReportFormTypes relies on the order: entry 0 is the document type, entry 1 the text
    // type.
    static const std::vector<CReportFormType> types{
        MakeAncestorsFormType("Ancestors - Document Forms", false),
        MakeAncestorsFormType("Ancestors", true),
    };
    return types;
}

const std::vector<CReportFormType>& DescendantsFormTypes()
{
    static const std::vector<CReportFormType> types{
        MakeDescendantsFormType("Descendants - Document Forms"),
        MakeDescendantsFormType("Descendants"),
    };
    return types;
}

std::vector<CReportFormType> BreedingsFormTypes(BOOL forAnimals)
{
    // Returned by value: a static list would keep the titles of whichever record type asked first.
    return {MakeBreedingsFormType("Breedings - Document Forms", forAnimals),
            MakeBreedingsFormType("Breedings", forAnimals)};
}

void DefineReportStockForms(CRecordSchema& schema, CFormType& type, const CReportFormType& stock)
{
    type.m_strTitlePrefix = stock.caption;
    // One definition per variant, naming each of its forms: made on the variant's layout, its value the
    // number of generations.
    std::vector<const CReportStockForm*> variants;
    // Runs parallel to the variants: definitions[i] belongs to variants[i]. Those pointers lead
    // into stock.forms, which must not change during the call.
    std::vector<CString> definitions;
    for (const CReportStockForm& form : stock.forms) {
        CString suffix, value;
        if (form.generations > 0) {
            suffix.Format(" - %d G", form.generations);
            value.Format("%d", form.generations);
        }
        const CString definition = BuildDefinitionText(form.layout, suffix, "", 0, value, "");
        size_t i = 0;
        // A linear search is enough for a handful of variants, and it keeps them in the order of
        // their first form.
        while (i < variants.size() && variants[i]->variant != form.variant)
            ++i;
        if (i == variants.size()) {
            variants.push_back(&form);
            definitions.push_back(definition);
        } else {
            // A further form of a known variant is appended to its text, so 1 G and 4 G of one
            // analysis reach the schema in a single definition.
            definitions[i] = JoinWithSemicolons({definitions[i], definition});
        }
    }
    for (size_t i = 0; i < variants.size(); ++i)
        schema.DefineFromText(type, variants[i]->variant, variants[i]->layout, definitions[i]);
    // Titles come last, since they are given by form name to the forms defined just above.
    for (const CReportStockForm& form : stock.forms)
        schema.SetBuiltInFormTitle(type, form.name, form.listTitle, FALSE);
}
