#include "records/matings/MatingPredictionsText.h"

#include "text/TermTable.h"

namespace {

// A parent's details, each line only when its field is set.
CString ParentLines(const CString& parent)
{
    struct CLine
    {
        LPCTSTR label;
        LPCTSTR field;
    };
    static constexpr CLine kLines[] = {
        {"~FullBreed~", "Type"},
        {"~Breed~ ~Genotype~", "BreedGenotype"},
        {"~CoatPattern~ ~Genotype~", "CoatPatternGenotype"},
        {"~CoatColour~ ~Genotype~", "CoatColourGenotype"},
        {"~EyeColour~ ~Genotype~", "EyeColourGenotype"},
        {"~Other~ ~Genotype~", "Genotype"},
        {"~Disease~ ~Genotype~", "DiseaseGenotype"},
        {"~Assumed~ ~Genotype~", "AssumedGenotype"},
        {"~Phenotype~", "Phenotype"},
        {"~CarriedTraits~", "CarriedTraits"},
    };
    CString text = "~" + parent + "~: <" + parent + "FullTitledName>\r\n";
    for (const CLine& line : kLines)
        text += CString("[e,[m") + line.label + "]: %\r\n,[m<" + parent + line.field + ">]]";
    return text;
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

} // namespace

CString BuildMatingPredictionsText(int stock)
{
    CString text = "~MatingPredictions~\r\n\r\n" + ParentLines("Father") + "\r\n\r\n" +
                   ParentLines("Mother") + "\r\n \r\n \r\n";
    if (stock >= kPredictGenotypes && stock < kPredictAllInformation) text += Section(stock);
    if (stock == kPredictAllInformation) {
        for (int each = kPredictGenotypes; each < kPredictAllInformation; ++each)
            text += Section(each);
    }
    return SubstitutedTerms(text);
}
