#include "GeneratedHerdLinks.h"
#include "PedigreeFixtures.h"

#include "pedigree/analysis/InbreedingCoefficient.h"
#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PopulationInbreeding.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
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

// The one-pass tracing in its first, plain form, the reference its faster form must equal bit for bit
// (the order of the additions decides the last bits once a deep pedigree's values need more than a
// double's 53): every animal's F and D, ancestors visited in buckets by depth in the order first
// reached. Animals on or below a loop keep NaN.
struct CBucketTraceReference
{
    explicit CBucketTraceReference(const CParentLinks& links)
    {
        const int n = int(links.GetCount());
        const auto known = [&](int p) { return p != kNoAnimal && !links.IsLocked(p) ? p : -1; };
        for (int r = 0; r < n; ++r)
            parents.push_back({known(links.GetMother(r)), known(links.GetFather(r))});
        depth.assign(size_t(n), -1);
        f.assign(size_t(n), NAN);
        d.assign(size_t(n), NAN);
        // Parents first by repeated passes: an animal is placed once its parents are.
        std::vector<int> order;
        for (BOOL placed = TRUE; placed;) {
            placed = FALSE;
            for (int r = 0; r < n; ++r) {
                if (depth[size_t(r)] >= 0) continue;
                int deepest = -1;
                BOOL ready = TRUE;
                for (const int p : parents[size_t(r)])
                    if (p >= 0) {
                        ready = ready && depth[size_t(p)] >= 0;
                        deepest = std::max(deepest, depth[size_t(p)]);
                    }
                if (!ready) continue;
                depth[size_t(r)] = deepest + 1;
                order.push_back(r);
                placed = TRUE;
            }
        }
        share.assign(size_t(n), 0);
        for (const int r : order) {
            const auto [mother, father] = parents[size_t(r)];
            const auto parentF = [&](int p) { return p < 0 ? -1.0 : f[size_t(p)]; };
            d[size_t(r)] = 0.5 - 0.25 * (parentF(mother) + parentF(father));
            f[size_t(r)] = mother < 0 || father < 0 ? 0 : Offspring(mother, father);
        }
    }

    double Offspring(int mother, int father)
    {
        std::vector<std::vector<int>> buckets(size_t(std::max(depth[size_t(mother)], depth[size_t(father)])) +
                                              1);
        double sum = 0.5 - 0.25 * (f[size_t(mother)] + f[size_t(father)]) - 1;
        const auto reach = [&](int p, double part) {
            if (share[size_t(p)] == 0) buckets[size_t(depth[size_t(p)])].push_back(p);
            share[size_t(p)] += part;
        };
        reach(mother, 0.5);
        reach(father, 0.5);
        for (size_t level = buckets.size(); level-- > 0;)
            for (const int j : buckets[level]) {
                sum += share[size_t(j)] * share[size_t(j)] * d[size_t(j)];
                for (const int p : parents[size_t(j)])
                    if (p >= 0) reach(p, share[size_t(j)] / 2);
                share[size_t(j)] = 0;
            }
        return sum;
    }

    std::vector<std::array<int, 2>> parents;
    std::vector<int> depth;
    std::vector<double> f, d, share;
};

// A closed line of `perGeneration` animals a generation, each of random parents of the generation
// before or the one before that, with a chance in a thousand of each unknown parent, of a lock and of
// one parent in both places; a pair of animals each other's sire with a line of young below them; record
// numbers in a random order when `shuffled`.
struct CGeneratedLine
{
    int generations;
    int perGeneration;
    int unknownPerMille;
    int lockedPerMille;
    int samePerMille;
    BOOL shuffled;
};

void FillGeneratedLine(CParentLinks& links, const CGeneratedLine& line, std::uint32_t seed)
{
    std::mt19937 random(seed);
    const auto chance = [&](int perMille) { return int(random() % 1000) < perMille; };
    const int bred = line.generations * line.perGeneration;
    constexpr int kLoopYoung = 20;
    const int n = bred + 2 + kLoopYoung;
    std::vector<int> numbers(static_cast<size_t>(n));
    std::iota(numbers.begin(), numbers.end(), 0);
    if (line.shuffled) std::shuffle(numbers.begin(), numbers.end(), random);
    links.Reset(0);
    for (int a = 0; a < bred; ++a) {
        const int generation = a / line.perGeneration;
        const auto parent = [&]() {
            if (generation == 0 || chance(line.unknownPerMille)) return kNoAnimal;
            const int from = generation >= 2 && chance(300) ? generation - 2 : generation - 1;
            return numbers[size_t(from * line.perGeneration + int(random() % unsigned(line.perGeneration)))];
        };
        const int mother = parent();
        const int father = chance(line.samePerMille) ? mother : parent();
        links.SetEntry(numbers[size_t(a)], mother, father, chance(line.lockedPerMille));
    }
    const int first = numbers[size_t(bred)], second = numbers[size_t(bred) + 1];
    links.SetEntry(first, kNoAnimal, second, FALSE);
    links.SetEntry(second, numbers[size_t(bred - 1)], first, FALSE);
    for (int y = 0; y < kLoopYoung; ++y)
        links.SetEntry(numbers[size_t(bred + 2 + y)], numbers[size_t(bred - 1 - y)],
                       y == 0 ? first : numbers[size_t(bred + 1 + y)], FALSE);
}

std::uint64_t Bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

TEST(PopulationInbreedingTest, GeneratedLinesGiveTheValuesOfThePlainTracingBitForBit)
{
    const CGeneratedLine lines[] = {
        // Deep and closely bred: values past a double's precision from about the 27th generation.
        {200, 6, 0, 0, 0, FALSE},
        {120, 10, 30, 20, 20, TRUE},
        // A wider herd with parents missing and locked.
        {24, 200, 100, 50, 5, TRUE},
    };
    for (const CGeneratedLine& line : lines)
        for (const BOOL allFirst : {TRUE, FALSE}) {
            SCOPED_TRACE(testing::Message() << line.generations << " generations, all first " << allFirst);
            CParentLinks links;
            FillGeneratedLine(links, line, std::uint32_t(line.generations));
            CBucketTraceReference reference(links);
            CPopulationInbreeding population;
            population.Prepare(links);
            if (allFirst) population.ComputeAll();
            const int n = int(links.GetCount());
            int leftOut = 0;
            // Asked youngest first, an animal's values come with its ancestors' as they are needed.
            for (int k = 0; k < n; ++k) {
                const int r = allFirst ? k : n - 1 - k;
                if (std::isnan(reference.f[size_t(r)])) {
                    EXPECT_FALSE(population.Has(r)) << r;
                    ++leftOut;
                    continue;
                }
                ASSERT_TRUE(population.Has(r)) << r;
                EXPECT_EQ(population.GetDepth(r), reference.depth[size_t(r)]) << r;
                ASSERT_EQ(Bits(population.GetCoefficient(r)), Bits(reference.f[size_t(r)])) << r;
                ASSERT_EQ(Bits(population.GetSamplingVariance(r)), Bits(reference.d[size_t(r)])) << r;
            }
            EXPECT_EQ(leftOut, 22);
            // Offspring of pairs never mated, the last animals with random others.
            std::mt19937 random(7);
            for (int k = 0; k < 50; ++k) {
                const int mother = int(random() % unsigned(n)), father = int(random() % unsigned(n));
                if (!population.Has(mother) || !population.Has(father) || links.IsLocked(mother) ||
                    links.IsLocked(father))
                    continue;
                ASSERT_EQ(Bits(population.ComputeOffspringCoefficient(mother, father)),
                          Bits(reference.Offspring(mother, father)))
                    << mother << " " << father;
            }
        }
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
    CGeneratedHerdLinks herd(kAnimals);
    const CParentLinks& links = herd.Links();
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
        herd.table.ComputeInbreeding(r, 60, r % 2 == 0 ? 3 : 4, result);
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
