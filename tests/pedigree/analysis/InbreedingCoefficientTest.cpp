#include "PedigreeFixtures.h"

#include "pedigree/analysis/ParentLinks.h"
#include "persist/PreferenceValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr int kNoParent = CParentLinks::kNone;

// Animals numbered from 1 with their sires and dams, 0 for unknown, as record numbers 1 to n.
void FillPedigree(CParentLinks& links, const std::vector<int>& sires, const std::vector<int>& dams)
{
    links.Reset(0);
    for (size_t k = 0; k < sires.size(); ++k) {
        const auto record = [](int animal) { return animal == 0 ? kNoParent : animal; };
        links.SetEntry(int(k) + 1, record(dams[k]), record(sires[k]), FALSE);
    }
}

// The subject's ancestors within g generations, written out apart from the program's code: each with
// the generation of its shortest path, its parents (-1 unknown) after the cut at the last generation,
// and an age key (the longest path from the subject), larger for a parent than for its child.
struct CReferencePedigree
{
    std::vector<int> father, mother, age;
    // Whether the ancestors found, through all their links, hold a loop: the walk's error.
    bool holdsLoop = false;

    // The entries oldest first, numbered from 1: their sires and dams as entries, 0 unknown; the
    // subject is the last.
    void Entries(std::vector<int>& sires, std::vector<int>& dams) const
    {
        const size_t n = father.size();
        std::vector<size_t> byAge(n);
        for (size_t i = 0; i < n; ++i)
            byAge[i] = i;
        std::stable_sort(byAge.begin(), byAge.end(), [&](size_t a, size_t b) { return age[a] > age[b]; });
        std::vector<int> entryOf(n);
        for (size_t k = 0; k < n; ++k)
            entryOf[byAge[k]] = int(k) + 1;
        const auto entry = [&](int slot) { return slot < 0 ? 0 : entryOf[size_t(slot)]; };
        for (const size_t slot : byAge) {
            sires.push_back(entry(father[slot]));
            dams.push_back(entry(mother[slot]));
        }
    }

    double MeuwissenLuoCoefficient() const
    {
        std::vector<int> sires, dams;
        Entries(sires, dams);
        return CMeuwissenLuoReference(sires, dams).f.back();
    }

    // The pair-list method: the pairs each diagonal needs (phase A), spread to the older pairs they need
    // (phase B), then valued oldest first (phase C), in the arithmetic of `T`: a(i, i) = diagonal(value
    // of the parents' pair), a pair's value the mean of two values, `one` the diagonal without parents.
    template <typename T, typename Diagonal, typename Mean>
    T PairListDiagonal(T one, Diagonal diagonal, Mean mean) const
    {
        std::vector<int> sires, dams;
        Entries(sires, dams);
        const int n = int(sires.size());
        std::vector<int> first(size_t(n) + 1, 0), second(size_t(n) + 1, 0);
        for (int i = 1; i <= n; ++i) {
            first[size_t(i)] = std::max(sires[size_t(i) - 1], dams[size_t(i) - 1]);
            second[size_t(i)] = std::min(sires[size_t(i) - 1], dams[size_t(i) - 1]);
        }
        // Each entry's partners, descending.
        std::vector<std::vector<int>> lists(size_t(n) + 1);
        const auto findOrInsert = [&](int lo, int hi) {
            std::vector<int>& list = lists[size_t(lo)];
            size_t k = 0;
            while (k < list.size() && list[k] > hi)
                ++k;
            if (k == list.size() || list[k] != hi) list.insert(list.begin() + std::ptrdiff_t(k), hi);
        };
        for (int i = 1; i <= n; ++i)
            if (second[size_t(i)] != 0 && second[size_t(i)] != first[size_t(i)])
                findOrInsert(second[size_t(i)], first[size_t(i)]);
        std::vector<int> mark(size_t(n) + 1, 0);
        for (int i = n; i >= 1; --i) {
            for (const int j : lists[size_t(i)])
                mark[size_t(j)] = i;
            // A pair inserted into i's own list lands after the current one: its partner is older.
            for (size_t k = 0; k < lists[size_t(i)].size(); ++k) {
                const int j = lists[size_t(i)][k];
                for (const int p : {first[size_t(j)], second[size_t(j)]}) {
                    if (p == 0 || p == i || mark[size_t(p)] == i) continue;
                    findOrInsert(std::min(i, p), std::max(i, p));
                    mark[size_t(p)] = i;
                }
            }
        }
        std::map<std::pair<int, int>, T> values;
        std::vector<std::vector<std::pair<int, T>>> incoming(size_t(n) + 1);
        std::vector<T> diagonals(size_t(n) + 1, one), scratch(size_t(n) + 1, T());
        for (int i = 1; i <= n; ++i) {
            for (const auto& [x, value] : incoming[size_t(i)])
                scratch[size_t(x)] = value;
            const int hi = first[size_t(i)], lo = second[size_t(i)];
            if (lo != 0)
                diagonals[size_t(i)] = diagonal(lo == hi ? diagonals[size_t(lo)] : values.at({lo, hi}));
            scratch[size_t(i)] = diagonals[size_t(i)];
            for (auto j = lists[size_t(i)].rbegin(); j != lists[size_t(i)].rend(); ++j) {
                const T value = mean(scratch[size_t(first[size_t(*j)])], scratch[size_t(second[size_t(*j)])]);
                scratch[size_t(*j)] = value;
                values[{i, *j}] = value;
                incoming[size_t(*j)].emplace_back(i, value);
            }
        }
        return diagonals[size_t(n)];
    }

    double PairListCoefficient() const
    {
        return PairListDiagonal<double>(
                   1.0, [](double v) { return 1 + v / 2; }, [](double a, double b) { return (a + b) / 2; }) -
               1;
    }

    // Relationships r held as r x (2^30 - 1) in 32 bits, halves rounded up.
    double FixedPointPairListCoefficient() const
    {
        constexpr std::uint32_t kOne = (1u << 30) - 1;
        const std::uint32_t diagonal = PairListDiagonal<std::uint32_t>(
            kOne, [](std::uint32_t v) { return ((v + 1) >> 1) + kOne; },
            [](std::uint32_t a, std::uint32_t b) { return (a + b + 1) >> 1; });
        return double(diagonal - kOne) / kOne;
    }

    // The tabular method over all pairs, oldest first: a(x, y) for every pair.
    double TabularCoefficient() const
    {
        const size_t n = father.size();
        std::vector<size_t> byAge(n);
        for (size_t i = 0; i < n; ++i)
            byAge[i] = i;
        std::sort(byAge.begin(), byAge.end(), [&](size_t a, size_t b) { return age[a] > age[b]; });
        std::vector<std::vector<double>> a(n, std::vector<double>(n, 0));
        const auto rel = [&](int x, int y) { return x < 0 || y < 0 ? 0.0 : a[size_t(x)][size_t(y)]; };
        for (size_t k = 0; k < n; ++k) {
            const size_t i = byAge[k];
            a[i][i] = 1 + rel(father[i], mother[i]) / 2;
            for (size_t m = 0; m < k; ++m) {
                const size_t j = byAge[m];
                a[i][j] = a[j][i] = (rel(int(j), father[i]) + rel(int(j), mother[i])) / 2;
            }
        }
        return a[0][0] - 1;
    }

    // The strict recursion over generation budgets, not memoised.
    double StrictCoefficient(int g, bool smallerSelfBudget) const
    {
        std::function<double(int, int, int, int)> r = [&](int x, int bx, int y, int by) -> double {
            if (bx < 0 || by < 0 || x < 0 || y < 0) return 0;
            if (x == y) {
                if (father[size_t(x)] < 0 || mother[size_t(x)] < 0) return 1;
                const int b = (smallerSelfBudget ? std::min(bx, by) : std::max(bx, by)) - 1;
                return 1 + r(father[size_t(x)], b, mother[size_t(x)], b) / 2;
            }
            if (std::make_pair(age[size_t(x)], x) < std::make_pair(age[size_t(y)], y)) {
                std::swap(x, y);
                std::swap(bx, by);
            }
            return (r(x, bx, father[size_t(y)], by - 1) + r(x, bx, mother[size_t(y)], by - 1)) / 2;
        };
        return r(0, g, 0, g) - 1;
    }
};

CReferencePedigree ReferencePedigree(const CParentLinks& links, int mother, int father, int g, bool keepLast)
{
    std::map<int, int> slot;
    std::vector<int> animals{kNoParent}, generation{0};
    for (size_t s = 0; s < animals.size(); ++s) {
        if (generation[s] == g) continue;
        for (const int p :
             {s == 0 ? father : links.GetFather(animals[s]), s == 0 ? mother : links.GetMother(animals[s])}) {
            if (p == kNoParent || links.IsLocked(p) || slot.count(p)) continue;
            slot[p] = int(animals.size());
            animals.push_back(p);
            generation.push_back(generation[s] + 1);
        }
    }
    CReferencePedigree pedigree;
    const size_t n = animals.size();
    for (size_t s = 0; s < n; ++s) {
        const bool linked = generation[s] < g || keepLast;
        const auto find = [&](int p) { return linked && slot.count(p) ? slot[p] : -1; };
        pedigree.father.push_back(s == 0 ? find(father) : find(links.GetFather(animals[s])));
        pedigree.mother.push_back(s == 0 ? find(mother) : find(links.GetMother(animals[s])));
    }
    std::vector<int> state(n, 0);
    const std::function<bool(size_t)> cycleFrom = [&](size_t s) {
        state[s] = 1;
        for (const int p : {links.GetFather(animals[s]), links.GetMother(animals[s])}) {
            if (!slot.count(p)) continue;
            const size_t t = size_t(slot[p]);
            if (state[t] == 1 || (state[t] == 0 && cycleFrom(t))) return true;
        }
        state[s] = 2;
        return false;
    };
    for (size_t s = 1; s < n && !pedigree.holdsLoop; ++s)
        if (state[s] == 0) pedigree.holdsLoop = cycleFrom(s);
    pedigree.age.assign(n, 0);
    for (size_t round = 0; round < n; ++round)
        for (size_t s = 0; s < n; ++s)
            for (const int p : {pedigree.father[s], pedigree.mother[s]})
                if (p >= 0) pedigree.age[size_t(p)] = std::max(pedigree.age[size_t(p)], pedigree.age[s] + 1);
    return pedigree;
}

class InbreedingCoefficientTest : public ::testing::Test
{
protected:
    ~InbreedingCoefficientTest() override { InbreedingWorkingBufferSizeInMegs = 4; }

    void Fill(const std::vector<int>& sires, const std::vector<int>& dams)
    {
        FillPedigree(table.GetCommitted(), sires, dams);
        Refresh();
    }
    // Empties the result cache, as a change of the links through an update does.
    void Refresh()
    {
        table.BeginUpdate(0);
        table.EndUpdate(0);
    }
    double F(int animal, int g, int optimisation)
    {
        table.ComputeInbreeding(animal, g, optimisation, result);
        EXPECT_FALSE(result.HasError()) << animal;
        return result.m_dCoefficient;
    }

    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
    CInbreedingResult result;
};

TEST_F(InbreedingCoefficientTest, SmallPedigreesGiveTheHandComputedValues)
{
    Fill({0, 0, 1, 1, 4, 5}, {0, 0, 2, 0, 3, 2});
    for (int o = 1; o <= 4; ++o)
        for (int k = 1; k <= 6; ++k)
            EXPECT_DOUBLE_EQ(F(k, 10, o), k >= 5 ? 0.125 : 0.0) << k << " o" << o;

    Fill({0, 0, 0, 2, 2, 0, 4, 6, 0, 6, 10, 10}, {0, 0, 0, 1, 1, 0, 3, 5, 7, 8, 9, 0});
    for (int o = 1; o <= 4; ++o) {
        for (int k = 1; k <= 12; ++k) {
            const double expected = k == 10 ? 0.25 : k == 11 ? 0.015625 : 0.0;
            EXPECT_DOUBLE_EQ(F(k, 10, o), expected) << k << " o" << o;
        }
        // Animals 4 and 5 sit at the third generation of 11 and lose their parents.
        EXPECT_DOUBLE_EQ(F(11, 3, o), 0.0) << o;
    }

    // 1 and 2 founders; 3 and 4 their full sibs, 5 their offspring; 6 a half sib of 3 by 1 and an
    // unrelated 7, 8 the offspring of 3 and 6; 9 the daughter of 1 and 7 bred back to 1 for 10; 11
    // with a known sire only.
    Fill({0, 0, 1, 1, 3, 1, 0, 3, 1, 1, 3}, {0, 0, 2, 2, 4, 7, 0, 6, 7, 9, 0});
    for (int o = 1; o <= 4; ++o) {
        EXPECT_DOUBLE_EQ(F(5, 10, o), 0.25);
        EXPECT_DOUBLE_EQ(F(8, 10, o), 0.125);
        EXPECT_DOUBLE_EQ(F(10, 10, o), 0.25);
        EXPECT_DOUBLE_EQ(F(11, 10, o), 0.0);
    }

    // 7 the offspring of first cousins 5 and 6 (whose parents 3 and 4 are full sibs): F = 1/16, which
    // every method shows as the same figure.
    Fill({0, 0, 1, 1, 3, 4, 5, 0, 0}, {0, 0, 2, 2, 8, 9, 6, 0, 0});
    for (int o = 1; o <= 4; ++o) {
        EXPECT_DOUBLE_EQ(F(7, 10, o), 0.0625) << o;
        EXPECT_STREQ(result.FormatItem(0), "6.3%") << o;
    }
}

TEST_F(InbreedingCoefficientTest, OnlyTheMaximalOptimisationLinksTheLastGenerationsParents)
{
    Fill({0, 0, 0, 1, 2, 1}, {0, 0, 0, 3, 4, 5});
    for (int o = 1; o <= 4; ++o) {
        EXPECT_DOUBLE_EQ(F(6, 2, o), o == 3 ? 0.125 : 0.0) << o;
        EXPECT_DOUBLE_EQ(F(6, 3, o), 0.125) << o;
    }
}

TEST_F(InbreedingCoefficientTest, AParentTwiceCountsItsOwnDiagonal)
{
    // 4 has 3, the offspring of unrelated 1 and 2, as both parents (inconsistent sex links).
    Fill({0, 0, 1, 3}, {0, 0, 2, 3});
    for (int o = 1; o <= 4; ++o)
        EXPECT_DOUBLE_EQ(F(4, 10, o), 0.5) << o;
}

TEST_F(InbreedingCoefficientTest, TheWorkMemoryBoundsTheRelaxedMethods)
{
    // A tree in heap order (the parents of k are 2k and 2k + 1) whose dam's sire is the sire's sire,
    // full to the fourteenth generation, with `leaves` ancestors more in the fifteenth.
    const auto build = [&](int leaves) {
        CParentLinks& links = table.GetCommitted();
        links.Reset(0);
        const int last = (1 << 15) + leaves;
        for (int k = 1; k < 1 << 15; ++k) {
            const int sire = k == 3 ? 4 : 2 * k;
            const auto known = [&](int r) { return r < last ? r : kNoParent; };
            links.SetEntry(k, known(2 * k + 1), known(sire), FALSE);
        }
        Refresh();
        table.ComputeInbreeding(1, 60, 4, result);
    };
    build(1637);
    EXPECT_EQ(result.m_nUnique, 26212);
    const double wide = result.m_dCoefficient;
    EXPECT_DOUBLE_EQ(wide, 0.125);
    InbreedingWorkingBufferSizeInMegs = 1;
    build(1637);
    EXPECT_FALSE(result.HasError());
    EXPECT_NEAR(result.m_dCoefficient, wide, 1e-8);
    build(1638);
    EXPECT_EQ(result.m_nUnique, 26213);
    EXPECT_TRUE(result.m_bError);
    EXPECT_EQ(result.m_dCoefficient, 0.0);
    EXPECT_STREQ(result.FormatItem(0), "!E");
    // The strict methods use no work memory.
    table.ComputeInbreeding(1, 4, 1, result);
    EXPECT_FALSE(result.HasError());
}

// Random pedigrees with missing parents, locks, loops and matings: the walk's error is a loop among the
// ancestors it found, and elsewhere the program's coefficient is that of the methods as first written
// (the tabular method, the strict recursion without memory, the pair lists in double and in fixed
// point, Meuwissen and Luo's), for every optimisation and g up to 12.
TEST_F(InbreedingCoefficientTest, RandomPedigreesAgreeWithTheReferenceMethods)
{
    std::mt19937 random(20261215);
    CParentLinks& links = table.GetCommitted();
    int compared = 0, inbred = 0, loops = 0;
    for (int round = 0; round < 3000; ++round) {
        const int count = 2 + int(random() % 30);
        links.Reset(0);
        const auto parent = [&](int r) {
            const unsigned roll = random() % 100;
            if (roll < 20 || (roll < 98 && r + 1 >= count)) return kNoParent;
            if (roll < 98) return r + 1 + int(random() % unsigned(std::min(6, count - r - 1)));
            return int(random() % unsigned(count));
        };
        for (int r = 0; r < count; ++r)
            links.SetEntry(r, parent(r), parent(r), random() % 100 < 3);
        Refresh();
        const int mother = int(random() % unsigned(count)), father = int(random() % unsigned(count));
        const int g = 2 + int(random() % 11);
        for (int o = 1; o <= 4; ++o) {
            CInbreedingResult result;
            table.ComputeRelationship(kNoParent, mother, father, g, o, result);
            const int walked = o <= 2 ? std::min(g, 16) : g;
            const CReferencePedigree reference = ReferencePedigree(links, mother, father, walked, o == 3);
            ASSERT_EQ(bool(result.HasError()), reference.holdsLoop) << "round " << round << " o" << o;
            if (result.HasError()) {
                ++loops;
                continue;
            }
            const double expected =
                o <= 2 ? reference.StrictCoefficient(walked, o == 1) : reference.TabularCoefficient();
            ASSERT_NEAR(result.m_dCoefficient, expected, 1e-8) << "round " << round << " o" << o << " g" << g;
            if (o >= 3) {
                ASSERT_NEAR(result.m_dCoefficient, reference.PairListCoefficient(), 1e-8)
                    << "round " << round;
                ASSERT_NEAR(result.m_dCoefficient, reference.FixedPointPairListCoefficient(), 1e-8)
                    << "round " << round;
                ASSERT_NEAR(result.m_dCoefficient, reference.MeuwissenLuoCoefficient(), 1e-8)
                    << "round " << round;
            }
            ++compared;
            if (expected > 0) ++inbred;
        }
    }
    EXPECT_GT(compared, 6000);
    EXPECT_GT(inbred, 500);
    EXPECT_GT(loops, 100);
}

} // namespace
