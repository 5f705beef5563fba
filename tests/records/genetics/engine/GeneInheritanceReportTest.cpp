// The gene probability forms' text and the parameters of its merge field, down to the report they ask
// the engine for.

#include "records/genetics/engine/GeneInheritanceReport.h"

#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "text/Split.h"

namespace {

// Splits a field's parameters at commas. Empty parts are kept because the parser goes by position:
// dropping one would shift the later values. Spaces inside a part survive, so "E D" stays one
// parameter.
CStringArray Parameters(const char* text)
{
    CStringArray parameters;
    SplitStringAt(text, parameters, ',', SplitTrim | SplitKeepEmpty);
    return parameters;
}

struct GeneInheritanceTerms : ::testing::Test
{
    // The expected strings are written with ~terms~ and passed through the same substitution as
    // the report, so the tests do not depend on the wording of the terms.
    GeneInheritanceTerms() { InstallTermSubstitution(); }
};

TEST_F(GeneInheritanceTerms, TheFieldOfEachVariantCarriesItsCategoryAndSelection)
{
    // The variants run in groups of six, one group for each gene category. Variant 10 is 6 + 4:
    // the second group, coat colour, with polygenes, the fifth selection. Group order is not field
    // number order at the end: variant 35 is breed with number 7, while variant 41 is other genes
    // with number 6. The field lists generations, a fixed 1, category, gene selection and allele
    // mode.
    const struct
    {
        int variant;
        const char* generations;
        const char* category;
        const char* field;
    } cases[] = {
        {0, "2", "~All~ ~Genes~, ~Alleles~ ~Present~", "<GeneInheritanceProbabilities,2,1,1,1,1>"},
        {10, "4", "~CoatColour~ ~Genes~, ~Polygenes~", "<GeneInheritanceProbabilities,4,1,2,2,1>"},
        {35, "3", "~Breed~ ~Genes~, ~All~ ~Allele~ ~Permutations~ ~and~ ~Polygenes~",
         "<GeneInheritanceProbabilities,3,1,7,3,4>"},
        {41, "8", "~Other~ ~Genes~, ~All~ ~Allele~ ~Permutations~ ~and~ ~Polygenes~",
         "<GeneInheritanceProbabilities,8,1,6,3,4>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        const CString text = BuildGeneInheritanceReport("<FullTitledName>", c.variant, c.generations);
        EXPECT_NE(text.Find(SubstitutedTerms(CString("\r\n~Category~: ") + c.category + "\r\n\r\n")), -1)
            << text;
        // The field must be the very last thing in the text; the 2 added to its length covers the
        // closing line break.
        EXPECT_EQ(text.Right(int(strlen(c.field)) + 2), CString(c.field) + "\r\n");
    }
    // Variants run from 0 to 41, so the values just outside give an empty text.
    EXPECT_EQ(BuildGeneInheritanceReport("x", 42, "2"), "");
    EXPECT_EQ(BuildGeneInheritanceReport("x", -1, "2"), "");
}

TEST_F(GeneInheritanceTerms, TheHeadingCountsGenerationsAndBothParentsFollow)
{
    // Text that is no number, and zero, take the singular like 1 does; the count of 2 further down
    // takes the plural.
    for (const char* singular : {"1", "0", "many"}) {
        const CString text = BuildGeneInheritanceReport("~Mating~", 0, singular);
        EXPECT_EQ(text.Find(SubstitutedTerms("~Mating~ ~GeneInheritanceProbabilities~ ~BasedOn~ ")), 0);
        EXPECT_NE(text.Find(SubstitutedTerms(" ~Generation~ ~of~ ~Ancestors~\r\n")), -1) << singular;
    }
    const CString text = BuildGeneInheritanceReport("<FullTitledName>", 3, "2");
    EXPECT_EQ(text.Find(SubstitutedTerms("<FullTitledName> ~GeneInheritanceProbabilities~ ~BasedOn~ 2 "
                                         "~Generations~ ~of~ ~Ancestors~\r\n")),
              0);
    // The three fragments tie the parents' order together. The mother's begins with the father's
    // carried traits line, so she must follow him directly, and the last begins with her traits
    // and must end the text.
    const CString father = SubstitutedTerms("\r\n\r\n~Father~: <FatherFullTitledName>\r\n"
                                            "[e,[m~FullBreed~]: %\r\n,[m<FatherType>]]"
                                            "[e,[m~Breed~ ~Genotype~]: %\r\n,[m<FatherBreedGenotype>]]");
    const CString mother = SubstitutedTerms("[e,[m~CarriedTraits~]: %\r\n,[m<FatherCarriedTraits>]]"
                                            "\r\n\r\n~Mother~: <MotherFullTitledName>\r\n"
                                            "[e,[m~FullBreed~]: %\r\n,[m<MotherType>]]");
    const CString field = SubstitutedTerms("[e,[m~CarriedTraits~]: %\r\n,[m<MotherCarriedTraits>]]"
                                           "\r\n \r\n<GeneInheritanceProbabilities,2,1,1,1,4>\r\n");
    EXPECT_NE(text.Find(father), -1) << text;
    EXPECT_NE(text.Find(mother), -1) << text;
    EXPECT_EQ(text.Right(field.GetLength()), field);
    // A tilde left over would mean a term that the substitution did not know.
    EXPECT_EQ(text.Find('~'), -1) << "every term substituted";
}

TEST(GeneInheritanceParams, ParametersOutOfRangeKeepTheirDefaults)
{
    CGeneInheritanceParams params;
    // A name that merely begins the right one is refused, and the generations value of 5 beside it
    // is not taken over.
    EXPECT_FALSE(params.ParseField("GeneInheritance", Parameters("5")));
    EXPECT_EQ(params.m_nGenerations, 3);

    params.Reset();
    // The field name matches in any mix of case, and a field without parameters succeeds with the
    // defaults.
    ASSERT_TRUE(params.ParseField("geneinheritanceprobabilities", CStringArray()));
    EXPECT_EQ(params.m_nGenerations, 3);
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryAll);
    EXPECT_EQ(params.m_nInclude, kSelectAllGenes);
    EXPECT_EQ(params.m_nAlleleMode, kProbabilityAllKinds);

    // Each value lies outside its range, yet the parse still succeeds and the defaults stand one
    // by one. Generations stop at 16: 17 is ignored here, while 16 is accepted below.
    ASSERT_TRUE(params.ParseField("GeneInheritanceProbabilities", Parameters("17,9,9,5,0")));
    EXPECT_EQ(params.m_nGenerations, 3);
    EXPECT_EQ(params.m_nSecondValue, 2);
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryAll);
    EXPECT_EQ(params.m_nInclude, kSelectAllGenes);
    EXPECT_EQ(params.m_nAlleleMode, kProbabilityAllKinds);

    params.Reset();
    // Here the five values are in range and none equals its default, so a parameter stored in the
    // wrong member would be noticed.
    ASSERT_TRUE(params.ParseField("GeneInheritanceProbabilities", Parameters("16,3,7,2,3")));
    EXPECT_EQ(params.m_nGenerations, 16);
    EXPECT_EQ(params.m_nSecondValue, 3);
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryBreed);
    EXPECT_EQ(params.m_nInclude, kSelectPolygenes);
    EXPECT_EQ(params.m_nAlleleMode, kProbabilityHeterozygous);
}

TEST(GeneInheritanceParams, NamesInPlaceOfNumbersChooseTheGenesAndAlleles)
{
    CGeneInheritanceParams params;
    // Text in the third place names genes and text in the fourth names alleles. Names are
    // separated by spaces because commas already divide the parameters.
    ASSERT_TRUE(params.ParseField("GeneInheritanceProbabilities", Parameters("2,1,E D,E d,1")));
    EXPECT_EQ(params.m_nCategoryCode, kGeneChoiceListed);
    EXPECT_EQ(params.m_strCategoryNames, "E D");
    EXPECT_EQ(params.m_nInclude, kSelectListedAlleles);
    EXPECT_EQ(params.m_strIncludeNames, "E d");
}

TEST(GeneInheritanceCategories, FieldNumbersAndEngineCodesConvertBothWays)
{
    // Ordered by field number, so number n is found at index n - 1. The engine codes need not
    // follow that order, which is why both directions are checked through this table.
    const int engine[] = {kGeneCategoryAll,       kGeneCategoryCoatColour, kGeneCategoryCoatPattern,
                          kGeneCategoryEyeColour, kGeneCategoryDisease,    kGeneCategoryOther,
                          kGeneCategoryBreed};
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(FieldNumberToCategoryCode(n), engine[n - 1]);
        EXPECT_EQ(CategoryCodeToFieldNumber(engine[n - 1]), n);
    }
    // Numbers outside 1 to 7 fall back to the whole set of genes instead of failing.
    EXPECT_EQ(FieldNumberToCategoryCode(0), kGeneCategoryAll);
    EXPECT_EQ(FieldNumberToCategoryCode(9), kGeneCategoryAll);
}

// The background shares differ from the certain result below, so an answer taken from them instead
// of the parents would show.
constexpr const char* kInheritanceConfig = "[genes Cavy]\n"
                                           "usefor all\n"
                                           "gene E E:25%, e:75%\n"
                                           "polygene size places=0 default=12\n";

// Reuses the register fixture with this small configuration, so a parsed field can be taken
// through to a real report.
struct GeneInheritanceFieldTest : GeneProbabilityFixture
{
    GeneInheritanceFieldTest() : GeneProbabilityFixture(kInheritanceConfig) {}
};

// The field a form writes for its variant asks the report for just what the form names: here the
// alleles present, of the discrete genes only, over the parents.
TEST_F(GeneInheritanceFieldTest, TheFormsFieldAsksTheReportForItsSelection)
{
    const int father = Add("Sire", kSexMale, "EE");
    const int mother = Add("Dam", kSexFemale, "ee");
    CGeneInheritanceParams params;
    ASSERT_TRUE(params.ParseField("GeneInheritanceProbabilities", Parameters("2,1,1,1,1")));
    // With no subject and no sex the request is about the offspring of the two parents.
    const CGeneProbabilityRequest request = params.MakeRequest(kSexUnknown, kUnknown, father, mother);
    EXPECT_EQ(request.m_nFather, father);
    EXPECT_EQ(request.m_nMother, mother);
    EXPECT_EQ(request.m_nGenerations, 2);
    const CString report = BuildGeneProbabilityReport(config, animals, request);
    // An EE father passes E for certain, so presence is 100% even though the mother is ee. The
    // allele mode of 1 keeps the homozygous lines out, and the selection of 1 keeps out the
    // polygene.
    EXPECT_NE(report.Find("100.00% probability of E present\n"), -1) << report;
    EXPECT_EQ(report.Find("homozygous"), -1) << report;
    EXPECT_EQ(report.Find("size"), -1) << report;
}

} // namespace
