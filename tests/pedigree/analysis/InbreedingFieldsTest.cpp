#include "PedigreeFixtures.h"

#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PercentText.h"
#include "persist/PreferenceValues.h"
#include "store/records/RecordSet.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

TEST(PercentTextTest, HalvesRoundAwayFromZeroWhicheverSideTheArithmeticLands)
{
    struct Case
    {
        double x;
        int decimals;
        const char* text;
    };
    for (const Case c : {Case{0.25, 1, "25.0%"}, Case{0.0625, 1, "6.3%"}, Case{0.0625 - 1e-12, 1, "6.3%"},
                         Case{0.0625 + 1e-12, 1, "6.3%"}, Case{0.0625 - 2e-6, 1, "6.2%"},
                         Case{0.00125, 2, "0.13%"}, Case{0.0, 1, "0.0%"}, Case{0.123456789, 5, "12.34568%"},
                         Case{1.0, 3, "100.000%"}, Case{-0.0625, 1, "-6.3%"}, Case{-1e-9, 1, "0.0%"}})
        EXPECT_STREQ(FormatPercent(c.x, c.decimals), c.text) << c.x << " at " << c.decimals;
}

TEST(InbreedingResultTest, ItemsShowTheirValuesOrTheError)
{
    CInbreedingResult result;
    result.m_dCoefficient = 0.25;
    result.m_nGenerations = 10;
    result.m_nCpuMilliseconds = 1234;
    result.m_nTheoreticalMaximum = (LONGLONG(1) << 61) - 2;
    result.m_strText = "A1 is\nits own parent";
    const char* const expected[] = {"25.0%", "0",        "0",     "2305843009213693950",   "0",     "0",
                                    "0",     "0",        "1.23s", "A1 is\nits own parent", "97.2%", "2.8%",
                                    "10",    "2.8% (10)"};
    for (int item = 0; item <= 13; ++item)
        EXPECT_STREQ(result.FormatItem(item), expected[item]) << item;
    EXPECT_STREQ(result.FormatItem(-3), "25.0%");
    EXPECT_STREQ(result.FormatItem(14), "2.8% (10)");
    result.m_nCpuMilliseconds = 5;
    EXPECT_STREQ(result.FormatItem(8), "0.00s");

    result.m_bError = TRUE;
    EXPECT_STREQ(result.FormatItem(0), "!E");
    result.m_nCircularityTo = 2;
    for (int item = 0; item <= 13; ++item)
        EXPECT_STREQ(result.FormatItem(item), item == 9 ? "A1 is\nits own parent" : "!G0-2") << item;

    // The empty result of a locked animal.
    EXPECT_STREQ(CInbreedingResult().FormatItem(0), "0.0%");
    EXPECT_STREQ(CInbreedingResult().FormatItem(11), "0.0%");
}

TEST(InbreedingFieldArgumentsTest, MissingOrInvalidArgumentsTakeThePreferences)
{
    struct Case
    {
        const char* arguments;
        int item, generations, optimisation;
    };
    InbreedingGens = 7;
    InbreedingOptimization = 2;
    for (const Case c : {Case{"", 0, 7, 2}, Case{"0,1", 0, 2, 2}, Case{"0,99", 0, 60, 2},
                         Case{"0,8,9", 0, 8, 2}, Case{"0,8,3", 0, 8, 3}, Case{"-3,8", -3, 8, 2},
                         Case{"14,8", 14, 8, 2}, Case{"x,y,z", 0, 7, 2}, Case{"5", 5, 7, 2}}) {
        const CInbreedingFieldArguments args = ParseInbreedingFieldArguments(c.arguments);
        EXPECT_EQ(args.m_nItem, c.item) << c.arguments;
        EXPECT_EQ(args.m_nGenerations, c.generations) << c.arguments;
        EXPECT_EQ(args.m_nOptimisation, c.optimisation) << c.arguments;
    }
    InbreedingGens = 10;
    InbreedingOptimization = 4;
}

// Animals 1 to 12 (record numbers), 0 for unknown: F10 = 0.25, F11 = 0.015625; 4 and 5 full sibs of
// unrelated non-inbred parents 2 and 1, 4 the offspring of 2; 12 a son of 10 by an unknown dam.
class InbreedingFieldsTest : public ::testing::Test
{
protected:
    InbreedingFieldsTest()
    {
        const std::vector<int> sires{0, 0, 0, 2, 2, 0, 4, 6, 0, 6, 10, 10},
            dams{0, 0, 0, 1, 1, 0, 3, 5, 7, 8, 9, 0};
        CParentLinks& links = table.GetCommitted();
        for (size_t k = 0; k < sires.size(); ++k) {
            const auto record = [](int animal) { return animal == 0 ? kNoAnimal : animal; };
            links.SetEntry(int(k) + 1, record(dams[k]), record(sires[k]), FALSE);
        }
    }

    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
};

TEST_F(InbreedingFieldsTest, AnimalAndMatingFieldsFormatTheirComputation)
{
    EXPECT_STREQ(GetAnimalInbreedingField(table, 10, ""), "25.0%");
    EXPECT_STREQ(GetAnimalInbreedingField(table, 11, "0,10,3"), "1.6%");
    EXPECT_STREQ(GetMatingInbreedingField(table, 8, 6, "0"), "25.0%");
    EXPECT_STREQ(GetAnimalInbreedingField(table, 10, "12,99"), "60");
    // Item 13 asked for is the largest loss over 2..8 (F is 0.25 from two generations on, so the
    // shortest loses most); any larger item is item 13 of the one computation.
    EXPECT_STREQ(GetAnimalInbreedingField(table, 10, "13,8"), "13.4% (2)");
    EXPECT_STREQ(GetAnimalInbreedingField(table, 10, "14,8"), "3.5% (8)");
    EXPECT_STREQ(GetMatingInbreedingField(table, 8, 6, "13,8"), "13.4% (2)");
    // No loss at any depth: the tie keeps two generations.
    EXPECT_STREQ(GetAnimalInbreedingField(table, 7, "13,8"), "0.0% (2)");
}

TEST_F(InbreedingFieldsTest, ALockedAnimalShowsNoInbreeding)
{
    table.GetCommitted().SetEntry(10, 8, 6, TRUE);
    EXPECT_STREQ(GetAnimalInbreedingField(table, 10, "0,10,3"), "0.0%");
}

TEST_F(InbreedingFieldsTest, RelationshipIsWrightsCoefficientNotTheAdditiveRelationship)
{
    EXPECT_STREQ(GetMatingRelationshipField(table, 1, 2, ""), "0.0%");
    EXPECT_STREQ(GetMatingRelationshipField(table, 4, 5, ""), "50.0%");
    EXPECT_STREQ(GetMatingRelationshipField(table, 2, 4, ""), "50.0%");
    // a(10, 12) is 62.5%; scaled by √(1 + F10) it is 55.9%.
    EXPECT_STREQ(GetMatingRelationshipField(table, 10, 12, "0,10,4"), "55.9%");
    EXPECT_STREQ(GetMatingRelationshipField(table, 12, 10, "0,10,1"), "55.9%");
    EXPECT_STREQ(GetMatingRelationshipField(table, kNoAnimal, 10, ""), "");
    EXPECT_STREQ(GetMatingRelationshipField(table, 10, kNoAnimal, ""), "");

    // 13 and 14 each other's sire: any computation through them has an error.
    table.GetCommitted().SetEntry(13, kNoAnimal, 14, FALSE);
    table.GetCommitted().SetEntry(14, kNoAnimal, 13, FALSE);
    EXPECT_STREQ(GetMatingRelationshipField(table, 13, 1, ""), "");
    EXPECT_STREQ(GetMatingRelationshipField(table, 1, 14, ""), "");
    const CString circular = GetAnimalInbreedingField(table, 13, "0");
    EXPECT_STREQ(circular.Left(2), "!G");
    EXPECT_STREQ(GetAnimalInbreedingField(table, 13, "5"), circular);
    EXPECT_STRNE(GetAnimalInbreedingField(table, 13, "9"), circular);
}

} // namespace

TEST_F(InbreedingFieldsTest, TheCoefficientOfAPedigreeWithinTheGenerationsIsTheKeptOneWithoutAWalk)
{
    // Every animal's whole pedigree lies within ten generations: a column of every animal walks nobody.
    std::vector<CString> fields;
    for (int animal = 1; animal <= 12; ++animal)
        fields.push_back(GetAnimalInbreedingField(table, animal, "0,10,4"));
    EXPECT_EQ(table.GetResultCache().GetCount(), 0) << "no walk was run";
    for (int animal = 1; animal <= 12; ++animal) {
        CInbreedingResult walked;
        table.ComputeInbreeding(animal, 10, 4, walked);
        EXPECT_STREQ(fields[size_t(animal - 1)], walked.FormatItem(CInbreedingResult::kItemCoefficient))
            << animal;
    }

    // Fewer generations than the pedigree holds, a strict optimisation, another item, a locked animal
    // and an animal below a loop are the walk's to answer.
    table.GetCommitted().SetEntry(13, kNoAnimal, 14, FALSE);
    table.GetCommitted().SetEntry(14, kNoAnimal, 13, FALSE);
    table.GetCommitted().SetEntry(15, kNoAnimal, 13, FALSE);
    double kept = 0;
    EXPECT_FALSE(table.FindKeptCoefficient(11, 2, 4, kept));
    EXPECT_STREQ(GetAnimalInbreedingField(table, 11, "0,2,4"), "0.0%")
        << "F of 11 lies beyond two generations";
    EXPECT_FALSE(table.FindKeptCoefficient(10, 10, 1, kept));
    EXPECT_FALSE(table.FindKeptCoefficient(15, 10, 4, kept));
    EXPECT_STREQ(GetAnimalInbreedingField(table, 15, "0").Left(2), "!G");
    EXPECT_TRUE(table.FindKeptCoefficient(10, 10, 3, kept));
    EXPECT_DOUBLE_EQ(kept, 0.25);
    table.GetCommitted().SetEntry(10, 8, 6, TRUE);
    EXPECT_FALSE(table.FindKeptCoefficient(10, 10, 4, kept));
}

// Collecting all ancestors visits each once; where the links hold no loop it does not look for one, but
// a locked subject that is its own great-grandparent's child is still the walk's error.
TEST_F(InbreedingFieldsTest, CollectingAllAncestorsFindsTheWalksMembersAndALockedSubjectsLoop)
{
    for (int animal = 1; animal <= 12; ++animal) {
        CRecordSet collected;
        ASSERT_GE(table.CollectAncestors(animal, kNoAnimal, kNoAnimal, 10, collected), 0) << animal;
        CRecordSet walked;
        CWalkOutcome outcome;
        CAncestorWalk walk;
        walk.Run(table.GetCommitted(),
                 {animal, table.GetMother(animal), table.GetFather(animal), 10, kWalkAllAncestors, &walked},
                 outcome);
        EXPECT_EQ(collected.GetCount(), walked.GetCount()) << animal;
        EXPECT_EQ(collected.GetCount(), outcome.m_counts.m_nUnique) << animal;
    }
    table.GetCommitted().SetEntry(20, kNoAnimal, 21, TRUE);
    table.GetCommitted().SetEntry(21, kNoAnimal, 22, FALSE);
    table.GetCommitted().SetEntry(22, kNoAnimal, 20, FALSE);
    CRecordSet looped;
    EXPECT_EQ(table.CollectAncestors(20, kNoAnimal, kNoAnimal, 2, looped), -1);
}

// Over a generated herd deeper than the generations asked, each animal's field, taken from its litter's
// walk, is what the animal's own walk gives, for every optimisation; a litter is walked once.
TEST(InbreedingFieldsHerdTest, AnAnimalDeeperThanTheGenerationsTakesItsLittersWalk)
{
    constexpr int kAnimals = 1500;
    CHerdDatabase database;
    GenerateHerd(database, {kAnimals, 3});
    std::set<std::pair<int, int>> pairs;
    for (const int optimisation : {1, 2, 3, 4}) {
        for (const int generations : {3, 6}) {
            CParentLinkTable table(&database.GetRegister(kHerdAnimals));
            table.Rebuild();
            for (int r = 0; r < kAnimals; ++r)
                pairs.emplace(table.GetMother(r), table.GetFather(r));
            CString arguments;
            arguments.Format("0,%d,%d", generations, optimisation);
            std::vector<CString> fields;
            for (int r = 0; r < kAnimals; ++r)
                fields.push_back(GetAnimalInbreedingField(table, r, arguments));
            EXPECT_LE(table.GetResultCache().GetCount(), int(pairs.size())) << arguments;
            int inbred = 0;
            for (int r = 0; r < kAnimals; ++r) {
                CInbreedingResult own;
                table.ComputeInbreeding(r, generations, optimisation, own);
                ASSERT_STREQ(fields[size_t(r)], own.FormatItem(CInbreedingResult::kItemCoefficient))
                    << r << " " << arguments;
                inbred += own.m_dCoefficient > 0;
            }
            EXPECT_GT(inbred, 0) << arguments;
        }
    }
}
