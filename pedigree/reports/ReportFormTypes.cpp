#include "pedigree/reports/ReportFormTypes.h"

#include "pedigree/reports/AncestorsReportSettings.h"
#include "pedigree/reports/DescendantsReportSettings.h"

#include <iterator>

namespace {

// The generations of the stock forms: 2, 4, ..., 32.
constexpr int kStockGenerationStep = 2;

struct CListedForm
{
    LPCTSTR variantName;
    int generations;
    LPCTSTR title;
    bool textOnly;
};

constexpr CListedForm kListedAncestorsForms[] = {
    {"All Ancestors - By % Of Blood", 8, "8 G Listing, By % Of Blood", false},
    {"All Ancestors - By Closest Ancestor", 8, "8 G Listing, By Closest Ancestor", false},
    {"Ancestors Analysis - By % Of Blood", 8, "8 G Analysis, By % Of Blood", false},
    {"Ancestors Analysis - By Name", 4, "4 G Analysis, By Name", false},
    {"Common Ancestors - By Name", 8, "8 G Common Ancestors, By Name", false},
    {"Zavedudodi Info", 8, "8 G Zavedudodi Info", true},
    {"Zavedudodi Info", 4, "4 G Zavedudodi Info", true},
};

CString AncestorsListTitle(const CString& caption, const CString& variantName, int generations, bool textType)
{
    for (const CListedForm& listed : kListedAncestorsForms)
        if (variantName == listed.variantName && generations == listed.generations &&
            (textType || !listed.textOnly))
            return caption + " - " + listed.title;
    return CString();
}

CReportFormType MakeAncestorsFormType(LPCTSTR kind, LPCTSTR caption, bool textType)
{
    CReportFormType type{kind, 82, "Ancestors", caption, {}};
    for (int kindOfReport = 0; kindOfReport < kAncestorsReportKinds; ++kindOfReport) {
        for (const int sort : AncestorsSortDisplayOrder()) {
            if (kindOfReport == kZavedudodiReport && sort != 0) continue;
            const CString variantName = GetAncestorsVariantName(kindOfReport, sort);
            const LPCTSTR paper =
                kindOfReport == kAncestorsAnalysisReport ? "Default-Landscape" : "Default-Portrait";
            for (int g = kMinReportGenerations; g <= kMaxReportGenerations; g += kStockGenerationStep) {
                CString name;
                name.Format("%s - %s - %d G", LPCTSTR(type.name), LPCTSTR(variantName), g);
                type.forms.push_back({kindOfReport + kAncestorsReportKinds * sort, name, paper, g,
                                      AncestorsListTitle(caption, variantName, g, textType)});
            }
        }
    }
    return type;
}

constexpr LPCTSTR kBreedingsSortCaptions[6] = {
    "By ~Father~ then ~Mother~ then ~DOB~", "By ~Father~ then ~DOB~ then ~Mother~",
    "By ~Mother~ then ~DOB~ then ~Father~", "By ~Mother~ then ~Father~ then ~DOB~",
    "By ~DOB~ then ~Father~ then ~Mother~", "By ~DOB~ then ~Mother~ then ~Father~",
};

} // namespace

CString BreedingsSortCaption(int sort)
{
    return sort >= 0 && sort < int(std::size(kBreedingsSortCaptions)) ? kBreedingsSortCaptions[sort] : "";
}

namespace {

CReportFormType MakeBreedingsFormType(LPCTSTR kind, LPCTSTR caption, BOOL forAnimals)
{
    CReportFormType type{kind, 122, "Breedings", caption, {}};
    for (int sort = 0; sort < 6; ++sort) {
        CString listTitle;
        if (sort == 0) listTitle = forAnimals ? "By Opposite Parent" : "By ~Father~, ~Mother~, ~DOB~";
        if (sort == 4) listTitle = forAnimals ? "By ~DOB~" : "By ~DOB~, ~Father~, ~Mother~";
        if (!listTitle.IsEmpty()) listTitle = CString(caption) + " - " + listTitle;
        type.forms.push_back(
            {sort, "Breedings - " + BreedingsSortCaption(sort), "Default-Portrait", 0, listTitle});
    }
    return type;
}

// The stock forms' sorts in the order they are listed: name, closest, occurrences, date of birth.
constexpr int kDescendantsStockSorts[] = {kDescendantsByName, kDescendantsByFirstGeneration,
                                          kDescendantsByOccurrences, kDescendantsByBirth};

struct CListedDescendantsForm
{
    LPCTSTR name;
    LPCTSTR title;
};

constexpr CListedDescendantsForm kListedDescendantsForms[] = {
    {"Descendants - Descendants Analysis - By Closest Descendant - 4 G",
     "4 G Analysis, By Closest Descendant"},
    {"Descendants - Descendants Analysis - By Name - 1 G", "1 G Analysis, By Name (Direct Descendants)"},
    {"Descendants - Descendants Analysis - By ~DateOfBirth~ - 1 G",
     "1 G Analysis, By ~DateOfBirth~ (Direct Descendants)"},
    {"Descendants - Descendants Analysis - By Name - 4 G", "4 G Analysis, By Name"},
    {"Descendants - Reverse Pedigree - By ~DateOfBirth~ - 1 G",
     "Reverse Pedigrees - 1 G By ~DateOfBirth~ (Direct Descendants)"},
    {"Descendants - Reverse Pedigree - By ~DateOfBirth~ - 4 G", "Reverse Pedigrees - 4 G By ~DateOfBirth~"},
    {"Descendants - Reverse Pedigree, Compact & Deduplicated - By Name - 1 G",
     "Reverse Pedigrees - 1 G By Name (Compact) (Direct Descendants)"},
    {"Descendants - Reverse Pedigree, Compact & Deduplicated - By Name - 4 G",
     "Reverse Pedigrees - 4 G By Name (Compact)"},
};

CString DescendantsListTitle(const CString& caption, const CString& formName)
{
    for (const CListedDescendantsForm& listed : kListedDescendantsForms)
        if (formName == listed.name) return caption + " - " + listed.title;
    return CString();
}

// The trees of more than six generations are too wide for an upright page.
LPCTSTR DescendantsPrinterPaper(int style, int generations)
{
    if (style == kDescendantsAnalysis || (style >= kReversePedigree && generations > 6))
        return "Default-Landscape";
    return "Default-Portrait";
}

CReportFormType MakeDescendantsFormType(LPCTSTR kind, LPCTSTR caption)
{
    CReportFormType type{kind, 83, "Descendants", caption, {}};
    for (int style = 0; style < kDescendantsReportStyles; ++style) {
        for (const int sort : kDescendantsStockSorts) {
            const CString variantName = GetDescendantsVariantName(style, sort);
            for (int g = 1; g <= kMaxDescendantGenerations; ++g) {
                CString name;
                name.Format("%s - %s - %d G", LPCTSTR(type.name), LPCTSTR(variantName), g);
                type.forms.push_back({style + kDescendantsReportStyles * sort, name,
                                      DescendantsPrinterPaper(style, g), g,
                                      DescendantsListTitle(caption, name)});
            }
        }
    }
    return type;
}

} // namespace

const std::vector<CReportFormType>& AncestorsFormTypes()
{
    static const std::vector<CReportFormType> types{
        MakeAncestorsFormType("CAncestorsDocFormType", "Ancestors - Document Forms", false),
        MakeAncestorsFormType("CAncestorsTextFormType", "Ancestors", true),
    };
    return types;
}

std::vector<CReportFormType> BreedingsFormTypes(BOOL forAnimals)
{
    return {MakeBreedingsFormType("CBreedingsDocFormType", "Breedings - Document Forms", forAnimals),
            MakeBreedingsFormType("CBreedingsTextFormType", "Breedings", forAnimals)};
}

const std::vector<CReportFormType>& DescendantsFormTypes()
{
    static const std::vector<CReportFormType> types{
        MakeDescendantsFormType("CDescendantsDocFormType", "Descendants - Document Forms"),
        MakeDescendantsFormType("CDescendantsTextFormType", "Descendants"),
    };
    return types;
}
