/*
 * Converts between numbered report variants, the text of a merge field and a request for gene
 * probabilities. BuildGeneInheritanceReport turns a variant into a report text whose last line is
 * a GeneInheritanceProbabilities field. CGeneInheritanceParams goes the other way: ParseField
 * reads such a field's parameters into members, and Compute passes them on as a request. The field
 * numbers categories differently from the engine, so the text is written through
 * CategoryCodeToFieldNumber and read back through FieldNumberToCategoryCode.
 */
#include "records/genetics/engine/GeneInheritanceReport.h"

#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/GeneProbabilityReport.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <iterator>

namespace {

// Engine category codes in the merge field's numbering: entry n - 1 is the code of field number n.
constexpr int kCategoryOfFieldNumber[] = {
    kGeneCategoryAll,     kGeneCategoryCoatColour, kGeneCategoryCoatPattern, kGeneCategoryEyeColour,
    kGeneCategoryDisease, kGeneCategoryOther,      kGeneCategoryBreed,
};

// A row's position is the high part of the variant number, so reordering the table renumbers the
// forms. The order is not that of the field numbers: breed stands before other here, but after it
// there.
struct CInheritanceCategory
{
    LPCTSTR text; // the same in the form name and in the report's category line
    int code;
};
constexpr CInheritanceCategory kGeneCategories[] = {
    {"~All~ ~Genes~", kGeneCategoryAll},
    {"~CoatColour~ ~Genes~", kGeneCategoryCoatColour},
    {"~CoatPattern~ ~Genes~", kGeneCategoryCoatPattern},
    {"~EyeColour~ ~Genes~", kGeneCategoryEyeColour},
    {"~Disease~ ~Genes~", kGeneCategoryDisease},
    {"~Breed~ ~Genes~", kGeneCategoryBreed},
    {"~Other~ ~Genes~", kGeneCategoryOther},
};

// A row's position is the low part of the variant number. The last two members are written into
// the field as its fourth and fifth parameters.
struct CInheritanceKind
{
    LPCTSTR nameSuffix;
    LPCTSTR reportText;
    int include;
    int alleleMode;
};
constexpr CInheritanceKind kKinds[] = {
    {" - Alleles Present", ", ~Alleles~ ~Present~", kSelectDiscreteGenes, kProbabilityPresent},
    {" - Homozygous Alleles", ", ~Homozygous~ ~Alleles~", kSelectDiscreteGenes, kProbabilityHomozygous},
    {" - Heterozygous Alleles", ", ~Heterozygous~ ~Alleles~", kSelectDiscreteGenes, kProbabilityHeterozygous},
    {" - All Allele Permutations", ", ~All~ ~Allele~ ~Permutations~", kSelectDiscreteGenes,
     kProbabilityAllKinds},
    {" - Polygenes", ", ~Polygenes~", kSelectPolygenes, kProbabilityPresent},
    {" - All Allele Permutations and Polygenes", ", ~All~ ~Allele~ ~Permutations~ ~and~ ~Polygenes~",
     kSelectAllGenes, kProbabilityAllKinds},
};
// Seven categories by six kinds make 42 variants. The two checks keep the division and remainder
// of a valid variant inside the tables.
static_assert(std::size(kGeneCategories) * std::size(kKinds) == kGeneInheritanceVariants);
static_assert(std::size(kKinds) == kGeneInheritanceKinds);

// The captions and merge-field names of one parent's lines, each shown only when its field is filled.
constexpr struct
{
    LPCTSTR caption;
    LPCTSTR field;
} kParentLines[] = {
    {"~FullBreed~", "Type"},
    {"~Breed~ ~Genotype~", "BreedGenotype"},
    {"~CoatPattern~ ~Genotype~", "CoatPatternGenotype"},
    {"~CoatColour~ ~Genotype~", "CoatColourGenotype"},
    {"~EyeColour~ ~Genotype~", "EyeColourGenotype"},
    {"~Disease~ ~Genotype~", "DiseaseGenotype"},
    {"~Other~ ~Genotype~", "Genotype"},
    {"~Assumed~ ~Genotype~", "AssumedGenotype"},
    {"~Phenotype~", "Phenotype"},
    {"~CarriedTraits~", "CarriedTraits"},
};

// The parent and the field are joined into one name, so Father and Type give FatherType. The
// doubled percent sign is needed because Format writes it as a single one.
void AppendParentLine(CString& text, LPCTSTR parent, LPCTSTR caption, LPCTSTR field)
{
    CString code;
    code.Format("[e,[m%s]: %%\r\n,[m<%s%s>]]", caption, parent, field);
    text += code;
}

bool IsGeneInheritanceVariant(int variant)
{
    return variant >= 0 && variant < kGeneInheritanceVariants;
}

// The parameter as a whole number within the bounds; FALSE for anything else.
BOOL ParseWithin(const CString& text, int low, int high, int& value)
{
    int number = 0;
    if (text.IsEmpty() || !ParseInt(text, number) || number < low || number > high) return FALSE;
    // The value is written only on success, so a rejected parameter leaves the caller's setting as
    // it was.
    value = number;
    return TRUE;
}

} // namespace

void AppendParentLines(CString& text, LPCTSTR parent, bool otherBeforeDisease)
{
    for (const auto& line : kParentLines) {
        // The disease line and the other genes' line stand next to each other in the table.
        if (otherBeforeDisease && CString(line.field) == "DiseaseGenotype") continue;
        AppendParentLine(text, parent, line.caption, line.field);
        // The disease line passed over above is added here, so both orders hold the same ten
        // lines.
        if (otherBeforeDisease && CString(line.field) == "Genotype")
            AppendParentLine(text, parent, "~Disease~ ~Genotype~", "DiseaseGenotype");
    }
}

// The breed code is the seventh entry and gives 7. A code that is not in the table gives 1, the
// number for all genes.
int CategoryCodeToFieldNumber(int categoryCode)
{
    for (size_t i = 0; i < std::size(kCategoryOfFieldNumber); ++i)
        if (kCategoryOfFieldNumber[i] == categoryCode) return int(i) + 1;
    return 1;
}

// The reverse lookup: 7 gives the breed code again. The range test guards the index, and a number
// outside 1 to 7 means all genes.
int FieldNumberToCategoryCode(int fieldNumber)
{
    if (fieldNumber < 1 || fieldNumber > int(std::size(kCategoryOfFieldNumber))) return kGeneCategoryAll;
    return kCategoryOfFieldNumber[fieldNumber - 1];
}

// Variant 8 gives 8 / 6 = 1 and 8 % 6 = 2, the coat colour genes with heterozygous alleles. The
// terms between tildes are returned unreplaced, unlike those in the report text.
CString GeneInheritanceFormName(int variant)
{
    if (!IsGeneInheritanceVariant(variant)) return CString();
    return CString(kGeneCategories[variant / kGeneInheritanceKinds].text) +
           kKinds[variant % kGeneInheritanceKinds].nameSuffix;
}

CString BuildGeneInheritanceReport(LPCTSTR subject, int variant, LPCTSTR generationsText)
{
    if (!IsGeneInheritanceVariant(variant)) return CString();
    const CInheritanceCategory& category = kGeneCategories[variant / kGeneInheritanceKinds];
    const CInheritanceKind& kind = kKinds[variant % kGeneInheritanceKinds];
    int generations = 0;
    // Missing or unreadable text counts as 0 generations. ParseField accepts 1 to 16 only, so a 0
    // written into the field does not change its setting when read.
    if (!ParseInt(generationsText ? generationsText : "", generations)) generations = 0;

    CString text;
    text.Format("%s ~GeneInheritanceProbabilities~ ~BasedOn~ %d %s ~of~ ~Ancestors~\r\n", subject,
                generations, generations < 2 ? "~Generation~" : "~Generations~");
    text += CString("~Category~: ") + category.text + kind.reportText;
    text += "\r\n\r\n~Father~: <FatherFullTitledName>\r\n";
    AppendParentLines(text, "Father", false);
    text += "\r\n\r\n~Mother~: <MotherFullTitledName>\r\n";
    AppendParentLines(text, "Mother", false);
    CString field;
    // The parameters stand in the order in which ParseField reads them: generations, second value,
    // category, selection and allele mode.
    field.Format("<GeneInheritanceProbabilities,%d,1,%d,%d,%d>\r\n", generations,
                 CategoryCodeToFieldNumber(category.code), kind.include, kind.alleleMode);
    text += "\r\n \r\n" + field;
    return SubstitutedTerms(text);
}

// These are the values that hold where a field leaves a parameter out or gives a bad one.
// ParseField does not call this itself, so an object used again keeps the earlier field's settings
// and name lists unless it is reset first.
void CGeneInheritanceParams::Reset()
{
    m_nGenerations = 3;
    m_nSecondValue = 2;
    m_nCategoryCode = kGeneCategoryAll;
    m_strCategoryNames.Empty();
    m_nInclude = kSelectAllGenes;
    m_strIncludeNames.Empty();
    m_nAlleleMode = kProbabilityAllKinds;
}

// The result tells only whether the key is this field's; bad parameters are passed over and still
// give TRUE.
BOOL CGeneInheritanceParams::ParseField(const CString& key, const CStringArray& parameters)
{
    if (key.CompareNoCase("GeneInheritanceProbabilities") != 0) return FALSE;
    const INT_PTR count = parameters.GetSize();
    if (count > 0) ParseWithin(parameters[0], 1, 16, m_nGenerations);
    if (count > 1) ParseWithin(parameters[1], 1, 3, m_nSecondValue);
    if (count > 2) {
        int number = 0;
        // A number picks a category, and other text is kept as a list of gene names. Empty text
        // matches neither branch and changes nothing.
        if (ParseInt(parameters[2], number) && !parameters[2].IsEmpty()) {
            m_nCategoryCode = FieldNumberToCategoryCode(number);
        } else if (!parameters[2].IsEmpty()) {
            m_nCategoryCode = kGeneChoiceListed;
            m_strCategoryNames = parameters[2];
        }
    }
    if (count > 3) {
        int number = 0;
        if (ParseInt(parameters[3], number) && !parameters[3].IsEmpty()) {
            // Unlike a category number, which falls back to all genes, a selection outside 1 to 4
            // keeps the present setting.
            ParseWithin(parameters[3], 1, 4, m_nInclude);
        } else if (!parameters[3].IsEmpty()) {
            m_nInclude = kSelectListedAlleles;
            m_strIncludeNames = parameters[3];
        }
    }
    if (count > 4) ParseWithin(parameters[4], 1, 4, m_nAlleleMode);
    return TRUE;
}

CString CGeneInheritanceParams::Compute(CRegister& animals, int sex, int subject, int father,
                                        int mother) const
{
    return BuildGeneProbabilityReport(animals, MakeRequest(sex, subject, father, mother));
}

CGeneProbabilityRequest CGeneInheritanceParams::MakeRequest(int sex, int subject, int father,
                                                            int mother) const
{
    CGeneProbabilityRequest request;
    request.m_nSex = sex;
    request.m_nSubject = subject;
    request.m_nFather = father;
    request.m_nMother = mother;
    request.m_nGenerations = m_nGenerations;
    request.m_nGeneChoice = m_nCategoryCode;
    request.m_strGeneNames = m_strCategoryNames;
    // The report knows three selections of whole genes; the field's fourth counts as both kinds.
    request.m_nSelectionType = m_nInclude > kSelectAllGenes ? kSelectAllGenes : m_nInclude;
    // The listed symbols have a member of their own, so limiting the selection type above does not
    // lose them.
    request.m_strAlleleSymbols = m_strIncludeNames;
    request.m_nOutputKind = m_nAlleleMode;
    return request;
}
