#include "PedigreeFixtures.h"

#include "pedigree/analysis/InbreedingCoefficient.h"
#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PopulationInbreeding.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const std::vector<int> kTwelveSires{0, 0, 0, 2, 2, 0, 4, 6, 0, 6, 10, 10};
const std::vector<int> kTwelveDams{0, 0, 0, 1, 1, 0, 3, 5, 7, 8, 9, 0};

// Animals as record numbers 1 to n, 0 for unknown.
void FillLinks(CParentLinks& links, const std::vector<int>& sires, const std::vector<int>& dams)
{
    links.Reset(0);
    const auto record = [](int animal) { return animal == 0 ? kNoAnimal : animal; };
    for (size_t k = 0; k < sires.size(); ++k)
        links.SetEntry(int(k) + 1, record(dams[k]), record(sires[k]), FALSE);
}

TEST(PopulationInbreedingTest, EveryAnimalsValuesAreThoseOfThePublishedMethod)
{
    const CMeuwissenLuoReference reference(kTwelveSires, kTwelveDams);
    const double d[] = {1, 1, 1, 0.5, 0.5, 1, 0.5, 0.5, 0.75};
    for (size_t i = 1; i <= 9; ++i)
        EXPECT_DOUBLE_EQ(reference.d[i], d[i - 1]) << i;

    CParentLinks links;
    FillLinks(links, kTwelveSires, kTwelveDams);
    CPopulationInbreeding population;
    population.Prepare(links);
    const int depth[] = {0, 0, 0, 1, 1, 0, 2, 2, 3, 3, 4, 4};
    for (int r = 1; r <= 12; ++r) {
        ASSERT_TRUE(population.Has(r));
        EXPECT_DOUBLE_EQ(population.GetCoefficient(r), r == 10 ? 0.25 : r == 11 ? 0.015625 : 0.0) << r;
        EXPECT_DOUBLE_EQ(population.GetCoefficient(r), reference.f[size_t(r)]) << r;
        EXPECT_DOUBLE_EQ(population.GetSamplingVariance(r), reference.d[size_t(r)]) << r;
        EXPECT_EQ(population.GetDepth(r), depth[r - 1]) << r;
    }
    EXPECT_TRUE(population.GetAnimalsLeftOut().empty());
    // Record 0, in no pedigree, is an animal without parents.
    EXPECT_TRUE(population.Has(0));
    EXPECT_EQ(population.GetOffspringDepth(10, 12), 5);
    EXPECT_DOUBLE_EQ(population.ComputeOffspringCoefficient(8, 6), 0.25);
    EXPECT_DOUBLE_EQ(population.ComputeOffspringCoefficient(10, kNoAnimal), 0.0);
}

TEST(PopulationInbreedingTest, LockedParentsCountAsUnknownAndOneParentTwiceAsItsDiagonal)
{
    CParentLinks links;
    // 3 the offspring of 1 and 2; 4 has 3 as both parents; 5 the offspring of 3 and 4, 3 locked.
    FillLinks(links, {0, 0, 1, 3, 4}, {0, 0, 2, 3, 3});
    CPopulationInbreeding population;
    population.Prepare(links);
    EXPECT_DOUBLE_EQ(population.GetCoefficient(4), 0.5);
    EXPECT_DOUBLE_EQ(population.GetCoefficient(5), 0.5);
    links.SetEntry(3, 2, 1, TRUE);
    EXPECT_FALSE(population.IsCurrentFor(links));
    population.Prepare(links);
    EXPECT_DOUBLE_EQ(population.GetCoefficient(4), 0.0);
    EXPECT_DOUBLE_EQ(population.GetCoefficient(5), 0.0);
    EXPECT_EQ(population.GetOffspringDepth(3, 4), 1);
}

TEST(PopulationInbreedingTest, ALoopIsReportedAndLeftToTheWalk)
{
    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
    // 3 and 4 each other's sire, 5 below them, 6 apart; 8 to 7000 a chain down from the loop's 4.
    CParentLinks& links = table.GetCommitted();
    FillLinks(links, {0, 0, 4, 3, 4, 1, 0}, {0, 0, 0, 0, 1, 2, 0});
    for (int r = 8; r <= 7000; ++r)
        links.SetEntry(r, kNoAnimal, r == 8 ? 4 : r - 1, FALSE);
    CPopulationInbreeding& population = table.GetPopulationInbreeding();
    std::vector<int> expected{3, 4, 5};
    for (int r = 8; r <= 7000; ++r)
        expected.push_back(r);
    EXPECT_EQ(population.GetAnimalsLeftOut(), expected);
    EXPECT_FALSE(population.Has(5));
    EXPECT_EQ(population.GetCoefficient(5), 0.0);
    EXPECT_TRUE(population.Has(6));
    EXPECT_EQ(population.GetOffspringDepth(5, 6), -1);

    CInbreedingResult result;
    table.ComputeInbreeding(5, 10, 4, result);
    EXPECT_TRUE(result.HasCircularity());
    EXPECT_STREQ(result.FormatItem(0).Left(2), "!G");
    table.ComputeInbreeding(6, 10, 4, result);
    EXPECT_FALSE(result.HasError());
}

TEST(PopulationInbreedingTest, KeptUntilTheLinksChange)
{
    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
    animals.Add(1, "Sire", kNoAnimal, kNoAnimal);
    animals.Add(2, "Dam", kNoAnimal, kNoAnimal);
    animals.Add(3, "Son", 1, 2);
    animals.Add(4, "Daughter", 1, 2);
    animals.Add(5, "Young", 3, kNoAnimal);
    CPopulationInbreeding& population = table.GetPopulationInbreeding();
    EXPECT_DOUBLE_EQ(population.GetCoefficient(5), 0.0);

    // An update that writes every entry's own values again keeps them.
    table.BeginUpdate(0);
    for (int r = 1; r <= 5; ++r)
        table.RecordChanged(r);
    table.EndUpdate(0);
    EXPECT_TRUE(population.IsCurrentFor(table.GetCommitted()));

    table.BeginUpdate(0);
    animals.Add(5, "Young", 3, 4);
    table.EndUpdate(0);
    EXPECT_FALSE(population.IsCurrentFor(table.GetCommitted()));
    CInbreedingResult result;
    table.ComputeInbreeding(5, 10, 4, result);
    EXPECT_DOUBLE_EQ(result.m_dCoefficient, 0.25);
    EXPECT_DOUBLE_EQ(table.GetPopulationInbreeding().GetCoefficient(5), 0.25);
}

// A generated herd: every animal's coefficient at 60 generations, which hold its whole pedigree, is the
// published method's over the whole herd, and for a sample also that of the walk's own ancestors.
TEST(PopulationInbreedingTest, AGeneratedHerdAgreesWithThePublishedMethod)
{
    constexpr int kAnimals = 10000;
    CHerdDatabase database;
    GenerateHerd(database, {kAnimals, 1});
    CParentLinkTable table(&database.GetRegister(kHerdAnimals));
    table.Rebuild();
    const CParentLinks& links = table.GetCommitted();
    ASSERT_EQ(links.GetCount(), UINT(kAnimals));
    // The herd is numbered parents first, so record r is the reference's entry r + 1.
    std::vector<int> sires, dams;
    for (int r = 0; r < kAnimals; ++r) {
        const auto entry = [](int p) { return p == kNoAnimal ? 0 : p + 1; };
        sires.push_back(entry(links.GetFather(r)));
        dams.push_back(entry(links.GetMother(r)));
        ASSERT_LT(std::max(sires.back(), dams.back()), r + 1);
    }
    const CMeuwissenLuoReference reference(sires, dams);

    int inbred = 0;
    for (int r = 0; r < kAnimals; ++r) {
        CInbreedingResult result;
        table.ComputeInbreeding(r, 60, r % 2 == 0 ? 3 : 4, result);
        ASSERT_FALSE(result.HasError()) << r;
        ASSERT_NEAR(result.m_dCoefficient, reference.f[size_t(r) + 1], 1e-8) << r;
        if (result.m_dCoefficient > 0) ++inbred;
        if (r % 97 != 0) continue;
        double own = 0;
        ASSERT_TRUE(ComputeInbreedingCoefficient(links, {r, links.GetMother(r), links.GetFather(r), 60}, 3,
                                                 size_t(16) << 20, own));
        ASSERT_NEAR(own, reference.f[size_t(r) + 1], 1e-8) << r;
    }
    EXPECT_GT(inbred, 1000);
}

} // namespace
