#include "records/matings/MatingPredictionsText.h"

#include "text/TermTable.h"

namespace {

struct CLine
{
    LPCTSTR label;
    LPCTSTR field;
};

// A parent's stored details, each line only when its field is set.
constexpr CLine kStoredLines[] = {
    {"~FullBreed~", "Type"},
    {"~Breed~ ~Genotype~", "BreedGenotype"},
    {"~CoatPattern~ ~Genotype~", "CoatPatternGenotype"},
    {"~CoatColour~ ~Genotype~", "CoatColourGenotype"},
    {"~EyeColour~ ~Genotype~", "EyeColourGenotype"},
    {"~Other~ ~Genotype~", "Genotype"},
    {"~Disease~ ~Genotype~", "DiseaseGenotype"},
};
// What the genetics configuration makes of them.
constexpr CLine kGeneticsLines[] = {
    {"~Assumed~ ~Genotype~", "AssumedGenotype"},
    {"~Phenotype~", "Phenotype"},
    {"~CarriedTraits~", "CarriedTraits"},
};

template <size_t N> CString Lines(const CString& parent, const CLine (&lines)[N])
{
    CString text;
    for (const CLine& line : lines)
        text += CString("[e,[m") + line.label + "]: %\r\n,[m<" + parent + line.field + ">]]";
    return text;
}

CString ParentHeading(const CString& parent)
{
    return "~" + parent + "~: <" + parent + "FullTitledName>\r\n";
}

// A parent's details, each line only when its field is set.
CString ParentLines(const CString& parent, bool withGenetics)
{
    return ParentHeading(parent) + Lines(parent, kStoredLines) +
           (withGenetics ? Lines(parent, kGeneticsLines) : CString());
}

CString BothParents(bool withGenetics)
{
    return ParentLines("Father", withGenetics) + "\r\n\r\n" + ParentLines("Mother", withGenetics) +
           "\r\n \r\n \r\n";
}

// The heading and field of one listing; the field's modes are its own numbering (1 genotypes, 4
// genotypes with phenotypes).
CString Section(int stock)
{
    struct CSection
    {
        LPCTSTR heading;
        int mode;
    };
    static constexpr CSection kSections[] = {
        {"~genotypes~", 1},
        {"~phenotypes~", 2},
        {"~phenotypeswithcarriedtraits~", 3},
        {"~carriedtraits~", 5},
        {"~genotypeswithassociatedphenotypes~", 4},
    };
    const CSection& section = kSections[stock];
    CString text;
    text.Format("~Expected~ %s:\r\n<ExpectedOffspring,%d,1>\r\n\r\n", section.heading, section.mode);
    return text;
}

// The prediction's text begins so when the engine cannot predict, whatever the listing.
constexpr LPCTSTR kUnavailable = "unavailable - ";

} // namespace

CString BuildMatingPredictionsText(int stock, bool headed)
{
    CString text = headed ? "~MatingPredictions~\r\n\r\n" : "";
    if (stock < kPredictGenotypes || stock > kPredictAllInformation)
        return SubstitutedTerms(text + BothParents(true));
    CString sections;
    for (int each = kPredictGenotypes; each < kPredictAllInformation; ++each)
        if (each == stock || stock == kPredictAllInformation) sections += Section(each);
    // When nothing can be predicted (no genetics configuration, a parent missing) the reason is told
    // once, in place of the genetics lines and listings that would each repeat it. The reason stands
    // in brackets so that what it says cannot split the choice.
    const CString prediction = "[m<ExpectedOffspring,2,1>]";
    CString choice;
    choice.Format("[|s[xl%d,%s]|%s|", CString(kUnavailable).GetLength(), LPCTSTR(prediction), kUnavailable);
    text += choice + "[m" + BothParents(false) + "~Expected~ ~Offspring~: " + prediction + "\r\n]|" +
            BothParents(true) + sections + "]";
    return SubstitutedTerms(text);
}
