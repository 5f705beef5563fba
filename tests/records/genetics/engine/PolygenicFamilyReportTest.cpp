// The polygenic familial analysis forms' text and the parameters of its merge field, down to the group
// of relatives whose polygenes it analyses.

#include "records/genetics/engine/PolygenicFamilyReport.h"

#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/PolygeneStatistics.h"
#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "text/Split.h"

namespace {

// Empty parameters are kept so that each one stays at its own position in the list.
CStringArray FieldParameters(const char* text)
{
    CStringArray parameters;
    SplitStringAt(text, parameters, ',', SplitTrim | SplitKeepEmpty);
    return parameters;
}

// The builder's text and the expected strings both replace ~Term~ markers through the same term
// substitution, so it has to be installed before a test body runs.
struct PolygenicFamilyTerms : ::testing::Test
{
    PolygenicFamilyTerms() { InstallTermSubstitution(); }
};

TEST_F(PolygenicFamilyTerms, MotherSideSiblingsListOnlyTheMothersLines)
{
    // Variants run through five relations for each category: 13 = 2 * 5 + 3 picks the third
    // category and the fourth relation, which the field at the end writes as 4,3. Only the
    // mother's block of lines appears, because this relation does not involve the father.
    const CString expected =
        SubstitutedTerms("~Mating~ ~PolygenicFamilialAnalysis~\r\n"
                         "~Relation~: ~Mother~ ~Side~ ~Siblings~\r\n"
                         "~Category~: ~CoatPattern~ ~Polygenes~\r\n"
                         "\r\n\r\n"
                         "\r\n\r\n~Mother~: <MotherFullTitledName>\r\n"
                         "[e,[m~FullBreed~]: %\r\n,[m<MotherType>]]"
                         "[e,[m~Breed~ ~Genotype~]: %\r\n,[m<MotherBreedGenotype>]]"
                         "[e,[m~CoatPattern~ ~Genotype~]: %\r\n,[m<MotherCoatPatternGenotype>]]"
                         "[e,[m~CoatColour~ ~Genotype~]: %\r\n,[m<MotherCoatColourGenotype>]]"
                         "[e,[m~EyeColour~ ~Genotype~]: %\r\n,[m<MotherEyeColourGenotype>]]"
                         "[e,[m~Other~ ~Genotype~]: %\r\n,[m<MotherGenotype>]]"
                         "[e,[m~Disease~ ~Genotype~]: %\r\n,[m<MotherDiseaseGenotype>]]"
                         "[e,[m~Assumed~ ~Genotype~]: %\r\n,[m<MotherAssumedGenotype>]]"
                         "[e,[m~Phenotype~]: %\r\n,[m<MotherPhenotype>]]"
                         "[e,[m~CarriedTraits~]: %\r\n,[m<MotherCarriedTraits>]]"
                         "\r\n \r\n<PolygenicFamilialAnalysis,4,3>\r\n");
    EXPECT_EQ(BuildPolygenicFamilialAnalysis("~Mating~", 13), expected);
}

TEST_F(PolygenicFamilyTerms, EachVariantNamesItsGroupAndCategory)
{
    const struct
    {
        // The relation in the field is variant % 5 + 1. The category code follows variant / 5 but
        // is not always that row plus one: variant 26 is in row 5 and writes 7, while variant 34
        // is in row 6 and writes 6. Changing the order of the forms must therefore keep the
        // mapping to field codes intact.
        int variant;
        const char* animalName;
        const char* pairingName;
        const char* field;
        bool father, mother;
    } cases[] = {
        {0, "~Full~ ~Siblings~ - ~All~ ~Polygenes~",
         "~Children~ of ~Father~ and ~Mother~ - ~All~ ~Polygenes~", "<PolygenicFamilialAnalysis,1,1>", true,
         true},
        {4, "~Half~ ~Siblings~ - ~All~ ~Polygenes~",
         "~Children~ of ~Father~ or ~Mother~ (one only) - ~All~ ~Polygenes~",
         "<PolygenicFamilialAnalysis,5,1>", true, true},
        {7, "~Father~ ~Side~ ~Siblings~ - ~CoatColour~ ~Polygenes~",
         "~Children~ of ~Father~ - ~CoatColour~ ~Polygenes~", "<PolygenicFamilialAnalysis,3,2>", true, false},
        {26, "~All~ ~Siblings~ - ~Breed~ ~Polygenes~",
         "~Children~ of ~Father~ or ~Mother~ - ~Breed~ ~Polygenes~", "<PolygenicFamilialAnalysis,2,7>", true,
         true},
        {34, "~Half~ ~Siblings~ - ~Other~ ~Polygenes~",
         "~Children~ of ~Father~ or ~Mother~ (one only) - ~Other~ ~Polygenes~",
         "<PolygenicFamilialAnalysis,5,6>", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        EXPECT_STREQ(PolygenicFormName(c.variant, true), c.animalName);
        EXPECT_STREQ(PolygenicFormName(c.variant, false), c.pairingName);
        const CString text = BuildPolygenicFamilialAnalysis("<FullTitledName>", c.variant);
        EXPECT_EQ(text.Find(SubstitutedTerms("<FullTitledName> ~PolygenicFamilialAnalysis~\r\n")), 0);
        EXPECT_EQ(text.Find("<FatherFullTitledName>") != -1, c.father);
        EXPECT_EQ(text.Find("<MotherFullTitledName>") != -1, c.mother);
        // The 2 covers the closing line break, so the merge field must be the very last thing in
        // the text.
        EXPECT_EQ(text.Right(int(strlen(c.field)) + 2), CString(c.field) + "\r\n");
        // A tilde left over would mean that some term marker was not replaced.
        EXPECT_EQ(text.Find('~'), -1);
    }
    // Five relations times seven categories give variants 0 to 34, so 35 is the first number past
    // the end. A number outside the range yields empty text rather than an error.
    EXPECT_EQ(BuildPolygenicFamilialAnalysis("x", 35), "");
    EXPECT_EQ(PolygenicFormName(-1, true), "");
}

TEST(PolygenicFieldParams, ReadsTheGroupAndTheCategoryOrPolygeneNames)
{
    // The same object is parsed into again and again, so a value left from an earlier call would
    // show up in the later checks.
    CPolygenicFieldParams params;
    EXPECT_FALSE(params.ParseField("PolygenicFamily", FieldParameters("3")));
    EXPECT_EQ(params.m_nRelation, CPolygenicFieldParams::kFullSiblings);
    // The field name is matched without regard to case, and a field without parameters means full
    // siblings and all polygenes.
    EXPECT_TRUE(params.ParseField("polygenicfamilialanalysis", CStringArray()));
    EXPECT_EQ(params.m_nRelation, CPolygenicFieldParams::kFullSiblings);
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryAll);

    EXPECT_TRUE(params.ParseField("PolygenicFamilialAnalysis", FieldParameters("6,9")));
    EXPECT_EQ(params.m_nRelation, CPolygenicFieldParams::kFullSiblings) << "6 is no group";
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryAll) << "9 is no category";
    EXPECT_TRUE(params.ParseField("PolygenicFamilialAnalysis", FieldParameters("4,7")));
    EXPECT_EQ(params.m_nRelation, CPolygenicFieldParams::kMotherSide);
    EXPECT_EQ(params.m_nCategoryCode, kGeneCategoryBreed);
    // A second parameter that is not a number is taken as polygene names. Code 0 then marks that
    // the names decide, and the names are separated by spaces because a comma would start another
    // parameter.
    EXPECT_TRUE(params.ParseField("PolygenicFamilialAnalysis", FieldParameters("5,size weight")));
    EXPECT_EQ(params.m_nCategoryCode, 0);
    EXPECT_STREQ(params.m_strCategoryNames, "size weight");
}

constexpr const char* kFamilyConfig = "[genes Cavy]\nusefor all\npolygene size places=0 default=12\n";

struct PolygenicFamilyTest : GeneProbabilityFixture
{
    // Registers the term for the word that ends the refusal messages expected below.
    PolygenicFamilyTest() : GeneProbabilityFixture(kFamilyConfig) { AddTerm("unknown", "unknown", 0); }
};

TEST_F(PolygenicFamilyTest, AGroupThatNeedsAMissingParentIsNotAnalysed)
{
    const int sire = Add("Sire", kSexMale, ""), dam = Add("Dam", kSexFemale, "");
    // Full has both parents recorded, while Half shares only the dam and has no known father. This
    // difference decides who belongs to each relation's group.
    const int full = Add("Full", kSexFemale, "size=10", sire, dam);
    const int half = Add("Half", kSexMale, "size=14", kUnknown, dam);
    CPolygenicFieldParams params;
    struct Case
    {
        int relation, father, mother;
        // A null refusal means that an analysis is expected, made over the animals in group.
        const char* refusal;
        std::vector<int> group;
    };
    // Full siblings need both parents and each one-sided group needs its own parent, otherwise the
    // result names the missing one. Half siblings work with one parent: with the father unknown,
    // neither Full nor Half can be a child of both, so both count. With sire and dam known, the
    // full siblings are Full alone, since Half lacks the sire.
    const Case cases[] = {
        {CPolygenicFieldParams::kFullSiblings, kUnknown, dam, "Father unknown", {}},
        {CPolygenicFieldParams::kFatherSide, kUnknown, dam, "Father unknown", {}},
        {CPolygenicFieldParams::kFullSiblings, sire, kUnknown, "Mother unknown", {}},
        {CPolygenicFieldParams::kMotherSide, sire, kUnknown, "Mother unknown", {}},
        {CPolygenicFieldParams::kHalfSiblings, kUnknown, dam, nullptr, {full, half}},
        {CPolygenicFieldParams::kFullSiblings, sire, dam, nullptr, {full}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relation);
        // Only the relation changes between cases. Category and names keep their defaults, which
        // is why the expected report is built with kGeneCategoryAll and no names.
        params.m_nRelation = c.relation;
        // The result is compared with a report built directly from the expected indices, so this
        // test checks the choice of relatives and not the statistics.
        const CString result = params.Compute(animals, c.father, c.mother);
        if (c.refusal)
            EXPECT_STREQ(result, c.refusal);
        else
            EXPECT_EQ(result, BuildPolygeneStatisticsReport(animals, c.group, kGeneCategoryAll, ""));
    }
}

} // namespace
