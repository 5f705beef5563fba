/*
 * Checks the walk over ancestor paths, the collections counted from the same links, and the
 * homozygosity computed for their entries. Small hand-made pedigrees fix exact answers; random
 * ones compare the faster counting and homozygosity code with slower references built on
 * WalkAncestorPaths. A collector gets its links from SetParents or by loading them from a
 * register, and needs a subject or a pair before it is walked. Homozygosity comes last, because it
 * is written into entries that have already been collected.
 */
#include "PedigreeFixtures.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntries.h"
#include "pedigree/analysis/AncestorHomozygosity.h"
#include "pedigree/analysis/AncestorPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <tuple>

namespace {

constexpr int kNone = CAncestorCollector::kNone;

// One reported path end, reduced to the values compared here; the defaulted equality lets whole
// walks be compared as vectors, order included.
struct CReported
{
    // Depth 0 is a parent of the subject, and side is 1 for paths through the father and 0 for
    // paths through the mother.
    int ancestor, depth, side, sexLinked;
    bool operator==(const CReported&) const = default;
};

// Lists the reported ancestors in walk order, one element per path, so an ancestor reached by two
// paths appears twice. The start comes from the collector's subject or pair, which must be set
// beforehand.
std::vector<CReported> WalkAll(const CAncestorCollector& c, int generations, int sex = 2, int system = 2)
{
    std::vector<CReported> seen;
    WalkAncestorPaths(c, c.GetSubject(), c.GetPairFather(), c.GetPairMother(), generations, sex, system,
                      [&](const CAncestorPath& p) {
                          seen.push_back({p.m_nAncestor, p.m_nDepth, p.m_nSubjectSide, p.m_nSexLinked});
                      });
    return seen;
}

// Subject 0 of father 1 and mother 2; 1 of 3 and 4, 2 of 5 and 6; 5's father 7, his father 8.
class AncestorWalkOrderTest : public ::testing::Test
{
protected:
    AncestorWalkOrderTest()
    {
        c.SetParents(0, 1, 2);
        c.SetParents(1, 3, 4);
        c.SetParents(2, 5, 6);
        c.SetParents(5, 7, kNone);
        c.SetParents(7, 8, kNone);
        c.SetSubject(0);
    }
    CAncestorCollector c;
};

TEST_F(AncestorWalkOrderTest, PreOrderFatherBeforeMotherAndGenerationsBoundTheDepth)
{
    // Ten generations are more than the pedigree has, so the walk ends where parents are missing:
    // 8 is the highest, at depth 3.
    EXPECT_EQ(WalkAll(c, 10), (std::vector<CReported>{{1, 0, 1, 0},
                                                      {3, 1, 1, 0},
                                                      {4, 1, 1, 0},
                                                      {2, 0, 0, 0},
                                                      {5, 1, 0, 0},
                                                      {7, 2, 0, 0},
                                                      {8, 3, 0, 0},
                                                      {6, 1, 0, 0}}));
    // Depth stays below the number of generations: one generation gives depth 0 only, and none
    // gives nothing.
    EXPECT_EQ(WalkAll(c, 1), (std::vector<CReported>{{1, 0, 1, 0}, {2, 0, 0, 0}}));
    EXPECT_TRUE(WalkAll(c, 0).empty());
}

TEST_F(AncestorWalkOrderTest, SexLinkFollowsXInheritanceForAMaleSubject)
{
    // XY, male subject: nothing through the father; the mother, her parents 5 and 6, but not 5's father
    // 7 (5 is male) nor anything above him.
    const auto seen = WalkAll(c, 10, CAncestorCollector::kMale, CAncestorCollector::kSystemXY);
    // Each ancestor stands on a single path in this pedigree, so no later report overwrites an
    // earlier one.
    std::map<int, int> linked;
    for (const auto& r : seen)
        linked[r.ancestor] = r.sexLinked;
    EXPECT_EQ(linked, (std::map<int, int>{{1, 0}, {2, 1}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 0}, {8, 0}}));
    // Unknown sex, or no sex system: nothing is sex-linked.
    for (const auto& r : WalkAll(c, 10, CAncestorCollector::kUnknownSex, CAncestorCollector::kSystemXY))
        EXPECT_EQ(r.sexLinked, 0);
    for (const auto& r : WalkAll(c, 10, CAncestorCollector::kFemale, CAncestorCollector::kNoSexSystem))
        EXPECT_EQ(r.sexLinked, 0);
}

TEST_F(AncestorWalkOrderTest, PairWithOnlyAFatherStaysOnTheFathersSide)
{
    // The pair takes the place of subject 0's own parents, so 2 and her line are no longer
    // reported.
    c.SetPair(1, kNone);
    EXPECT_EQ(WalkAll(c, 3), (std::vector<CReported>{{1, 0, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}}));
}

TEST_F(AncestorWalkOrderTest, AnAncestorOnBothSidesIsReportedFatherSideFirst)
{
    // 3 is now the father of 1 at depth 1 and of 6 at depth 2. Three generations leave out 8 at
    // depth 3, so the eight reports are 1, 3, 4, 2, 5, 7, 6 and 3 again.
    c.SetParents(6, 3, kNone);
    const auto seen = WalkAll(c, 3);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[1], (CReported{3, 1, 1, 0}));
    EXPECT_EQ(seen.back(), (CReported{3, 2, 0, 0}));
}

TEST_F(AncestorWalkOrderTest, AnAnimalRecordedAsItsOwnGrandfatherIsSkippedOnThatPathOnly)
{
    // 1 is recorded as the father of its own father 3; 1 also stands as 6's father, on another line.
    c.SetParents(3, 1, 9);
    c.SetParents(6, 1, kNone);
    const auto seen = WalkAll(c, 5);
    const auto count = [&](int a) {
        return std::count_if(seen.begin(), seen.end(), [a](auto& r) { return r.ancestor == a; });
    };
    // 1 as the father (depth 0) and as 6's father (depth 2), but not above 3; 3 once from the father's
    // side and once through 6's father 1 on the mother's side.
    EXPECT_EQ(count(1), 2);
    EXPECT_EQ(count(3), 2);
    EXPECT_EQ(count(9), 2);

    // The counting collection falls back on the path walk for such a pedigree and agrees with it.
    CAncestorCollection all;
    CollectAllAncestors(c, 5, 2, 2, kSortAncestorsByName, all);
    EXPECT_FALSE(all.m_bCut);
    // Both count paths and not animals: 13 here, as 1, 3, 4 and 9 are each met twice.
    EXPECT_EQ(all.m_nPaths, seen.size());
}

// Subject 4 of father 3 and mother 2; 3's father is 2 as well, so 2 is met first as a grandparent with
// fewer generations left. 2's father 1, his father 0.
TEST(AncestorCollectorTest, AnAncestorReachedAgainWithMoreGenerationsLeftIsFollowedFurther)
{
    CAnimalRegister animals;
    animals.Add(0, "Top", kNoAnimal, kNoAnimal);
    animals.Add(1, "Upper", 0, kNoAnimal);
    animals.Add(2, "Dam", 1, kNoAnimal);
    animals.Add(3, "Sire", 2, kNoAnimal);
    animals.Add(4, "Kit", 3, 2);
    CAncestorCollector c;
    c.SetRegister(&animals.reg);
    c.SetSubject(4);
    // Through 3, the top animal 0 would stand at depth 3, beyond three generations. Through the
    // mother 2 it stands at depth 2, so 1's father is found only if the second meeting with 2 is
    // followed further.
    c.LoadSubjectParents(3);
    EXPECT_EQ(c.GetFather(2), 1);
    EXPECT_EQ(c.GetFather(1), 0);
    EXPECT_EQ(c.GetFather(0), kNone);
    EXPECT_EQ(c.GetLoadedCount(), 4u);

    // Both the loaded links and the subject are dropped, so a collector used again needs both
    // anew.
    c.Reset();
    EXPECT_EQ(c.GetFather(2), kNone);
    EXPECT_EQ(c.GetSubject(), kNone);
}

// Grandsire 0 and granddam 1; their son 2 and daughter 3; 4 the offspring of 2 and 3.
TEST(AncestorEntriesTest, TheOffspringOfFullSibsHasTheGrandparentsAsCommonAncestors)
{
    CAnimalRegister animals;
    animals.Add(0, "Grandsire", kNoAnimal, kNoAnimal);
    animals.Add(1, "Granddam", kNoAnimal, kNoAnimal);
    animals.Add(2, "Sire", 0, 1);
    animals.Add(3, "Dam", 0, 1);
    animals.Add(4, "Kit", 2, 3);
    CAncestorCollector c;
    c.SetRegister(&animals.reg);
    c.SetSubject(4);
    c.LoadSubjectParents(10);

    CAncestorCollection common;
    // An ancestor is common when paths from the father's and the mother's side both reach it; the
    // parents 2 and 3 stand on one side each and are left out.
    CollectCommonAncestors(c, 10, kSortAncestorsByName, common);
    ASSERT_EQ(common.m_entries.size(), 2u);
    EXPECT_EQ(common.m_entries[0].GetName(), CString("Granddam"));
    for (const auto& e : common.m_entries) {
        EXPECT_EQ(e.GetCount(0, 1), 1u);
        EXPECT_EQ(e.GetCount(1, 1), 1u);
        EXPECT_EQ(e.GetOccurrences(), 2u);
        // An occurrence at depth d gives 1/2^(d+1) of the blood: two at depth 1 give 1/4 + 1/4.
        EXPECT_EQ(e.GetBlood(), 0.5);
        EXPECT_EQ(e.GetClosest(), 1);
    }

    CAncestorCollection all;
    // One generation leaves only the parents. For a male subject under XY the link runs through
    // the dam alone, so she carries 0.5 and the sire 0.
    CollectAllAncestors(c, 1, CAncestorCollector::kMale, CAncestorCollector::kSystemXY, kSortAncestorsByName,
                        all);
    ASSERT_EQ(all.m_entries.size(), 2u);
    EXPECT_EQ(all.m_entries[0].GetName(), CString("Dam"));
    EXPECT_EQ(all.m_entries[0].GetBlood(), 0.5);
    EXPECT_EQ(all.m_entries[0].GetSexLink(), 0.5);
    EXPECT_EQ(all.m_entries[1].GetSexLink(), 0.0);

    // Unrelated parents: no common ancestors.
    c.SetPair(0, 1);
    // The collection still holds the two entries from above, so an empty result also shows that
    // old entries are cleared.
    CollectCommonAncestors(c, 10, kSortAncestorsByName, common);
    EXPECT_TRUE(common.m_entries.empty());
}

TEST(AncestorEntriesTest, TiesOrderByNameAccentsFoldedCapitalsFirstThenRecordNumber)
{
    std::vector<CAncestorEntry> entries;
    // The hex escape ends at the m, which is not a hex digit. Its character is E with an acute
    // accent, expected among the E names, after Bella and before the small-letter bella.
    const char* names[] = {"bella", "\xC9mile", "Bella", "Anna", "Bella"};
    for (int r = 0; r < 5; ++r) {
        // Record numbers fall from 10 to 6, against the order of insertion, so the two Bellas come
        // out as 6 and 8 only if the record number decides.
        entries.emplace_back(10 - r, CString(names[r]), FALSE);
        entries.back().AddOccurrences(1, 1, 1, 0);
    }
    // All entries have the same occurrences, so under each of these codes the key ties and the
    // name has to decide.
    for (const int code : {0, 1, 2, 3, 4, 5}) {
        SortAncestorEntries(entries, code);
        std::vector<std::pair<CString, int>> order;
        for (const auto& e : entries)
            order.emplace_back(e.GetName(), e.GetRecord());
        EXPECT_EQ(order, (std::vector<std::pair<CString, int>>{
                             {"Anna", 7}, {"Bella", 6}, {"Bella", 8}, {"\xC9mile", 9}, {"bella", 10}}))
            << code;
    }
    // The key comes before the name: more blood first.
    entries[3].AddOccurrences(0, 0, 1, 1);
    SortAncestorEntries(entries, kSortAncestorsByBlood);
    EXPECT_EQ(entries[0].GetRecord(), 9);
    SortAncestorEntries(entries, kSortAncestorsBySexLink);
    EXPECT_EQ(entries[0].GetRecord(), 9);
}

// The counting collection against the path walk, on random pedigrees without loops (parents always
// have lower numbers): every entry's counts by side and depth, sex-linked counts, closest, farthest and
// blood are equal.
TEST(AncestorEntriesTest, CountingEqualsThePathWalkOnRandomPedigrees)
{
    // The fixed seed repeats the same rounds on each run, so the round number in a failure message
    // is enough to return to it.
    std::mt19937 random(64);
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + int(random() % 39);
        CAncestorCollector c;
        for (int r = 1; r < n; ++r) {
            // One parent in five is unknown; the others have a number below r, which rules out
            // loops. Both parents may be the same animal.
            const auto pick = [&]() { return random() % 5 == 0 ? kNone : int(random() % unsigned(r)); };
            c.SetParents(r, pick(), pick());
        }
        const int generations = 1 + int(random() % 12);
        const int sex = int(random() % 3);
        const int system = int(random() % 3);
        // About a quarter of the rounds start from a pair, which may be related or even one animal
        // twice; the rest start from the last animal, which can have the most ancestors.
        if (random() % 4 == 0)
            c.SetPair(int(random() % unsigned(n)), random() % 3 == 0 ? kNone : int(random() % unsigned(n)));
        else
            c.SetSubject(n - 1);

        // Keyed by ancestor, side and depth, and holding the number of paths and how many of them
        // are sex-linked.
        std::map<std::tuple<int, int, int>, std::pair<ULONGLONG, ULONGLONG>> expected;
        for (const auto& r : WalkAll(c, generations, sex, system)) {
            auto& [count, linked] = expected[{r.ancestor, r.side, r.depth}];
            ++count;
            linked += ULONGLONG(r.sexLinked);
        }
        CAncestorCollection all;
        CollectAllAncestors(c, generations, sex, system, kSortAncestorsByOccurrences, all);
        std::map<std::tuple<int, int, int>, std::pair<ULONGLONG, ULONGLONG>> counted;
        ULONGLONG paths = 0;
        for (const auto& e : all.m_entries) {
            double blood = 0;
            // The starting values lie outside the possible depths, so the first occurrence found
            // replaces both.
            int closest = 10000, farthest = -1;
            for (int side = 0; side < 2; ++side)
                for (int depth = 0; depth < generations; ++depth)
                    if (const ULONGLONG count = e.GetCount(side, depth)) {
                        // Only counts above zero are stored, because the walk's map has no
                        // elements for places without an occurrence and the two maps must match
                        // exactly.
                        counted[{e.GetRecord(), side, depth}] = {count, e.GetSexLinkedCount(side, depth)};
                        // The divisor is 2 at depth 0 and 8 at depth 2. Sums of such fractions are
                        // exact in a double here, so plain equality can be used below.
                        blood += double(count) / double(ULONGLONG(2) << depth);
                        closest = std::min(closest, depth);
                        farthest = std::max(farthest, depth);
                        paths += count;
                    }
            EXPECT_EQ(e.GetBlood(), blood);
            EXPECT_EQ(e.GetClosest(), closest);
            EXPECT_EQ(e.GetFarthest(), farthest);
        }
        ASSERT_EQ(counted, expected) << "round " << round;
        EXPECT_EQ(all.m_nPaths, paths);
    }
}

} // namespace

namespace {

// The homozygosity by the pair check of the path walk, kept as the reference: the occurrences of the
// common ancestors with the bits of every step, and every pair of a mother-side and a father-side
// occurrence counted unless a counted pair runs below it on both paths.
std::map<int, double> HomozygosityByPathPairs(const CAncestorCollector& c, int generations,
                                              const std::set<int>& locked)
{
    // Bit 1 marks the father's side and bit 2 the mother's, so 3 means both. A whole walk is spent
    // on this first, because the second walk must already know which ancestors are common.
    std::map<int, int> sides;
    for (const auto& r : WalkAll(c, generations))
        sides[r.ancestor] |= r.side ? 1 : 2;
    struct COccurrence
    {
        int depth;
        // Bit d tells which kind of parent was taken at step d, so equal low bits mean the same
        // beginning of the path.
        DWORD bits;
    };
    std::map<int, std::vector<COccurrence>[2]> occurrences;
    WalkAncestorPaths(c, c.GetSubject(), c.GetPairFather(), c.GetPairMother(), generations, 2, 2,
                      [&](const CAncestorPath& p) {
                          if (sides[p.m_nAncestor] != 3) return;
                          // The bit of the last step is set or cleared here from the parent kind,
                          // so that bits 0 to m_nDepth describe the whole path to this ancestor.
                          const DWORD bits = p.m_nParentKind ? p.m_nPathBits | DWORD(1) << p.m_nDepth
                                                             : p.m_nPathBits & ~(DWORD(1) << p.m_nDepth);
                          occurrences[p.m_nAncestor][p.m_nSubjectSide].push_back({p.m_nDepth, bits});
                      });
    struct CPair
    {
        int depth[2];
        DWORD bits[2];
    };
    std::vector<CPair> counted;
    // Keeps the steps down to the given depth: depth 1 gives the mask 3, two steps. From 31 on all
    // 32 bits count, and a shift by 32 would be undefined.
    const auto masked = [](DWORD bits, int depth) {
        return depth >= 31 ? bits : bits & ((DWORD(1) << (depth + 1)) - 1);
    };
    std::map<int, double> result;
    // Levels rise, so pairs close to the subject are counted before the pairs above them that they
    // must shut out.
    for (int level = 0; level < generations; ++level)
        for (auto& [ancestor, bySide] : occurrences) {
            // Creates the element even if the ancestor is locked or all its pairs are shut out.
            result[ancestor] += 0.0;
            // A locked ancestor adds nothing, and as its pairs are not recorded they shut out no
            // pair further up.
            if (locked.contains(ancestor)) continue;
            for (int s = 0; s < 2; ++s)
                for (const auto& a : bySide[s]) {
                    if (a.depth != level) continue;
                    for (const auto& b : bySide[1 - s]) {
                        // A counted pair shuts out this one if it lies at or below it on both
                        // paths with the same steps up to there. That includes the pair itself:
                        // one with depths 1 and 3 is counted at level 1 and recognised when level
                        // 3 meets it from the other side.
                        const bool seen = std::any_of(counted.begin(), counted.end(), [&](const CPair& p) {
                            return level >= p.depth[s] && b.depth >= p.depth[1 - s] &&
                                   masked(a.bits, p.depth[s]) == p.bits[s] &&
                                   masked(b.bits, p.depth[1 - s]) == p.bits[1 - s];
                        });
                        if (seen) continue;
                        // Depths start at 0 for a parent, so a grandparent on both sides gives
                        // 1/2^(1+1+1), an eighth.
                        result[ancestor] += std::ldexp(1.0, -(level + b.depth + 1));
                        CPair pair;
                        // Stored by side and not by the order of discovery, so later pairs can be
                        // compared from either side.
                        pair.depth[s] = level;
                        pair.bits[s] = a.bits;
                        pair.depth[1 - s] = b.depth;
                        pair.bits[1 - s] = b.bits;
                        counted.push_back(pair);
                    }
                }
        }
    return result;
}

} // namespace

TEST(AncestorHomozygosityTest, FullSibMatingGivesAnEighthToEachGrandparent)
{
    CAncestorCollector c;
    c.SetParents(2, 0, 1);
    c.SetParents(3, 0, 1);
    c.SetParents(4, 2, 3);
    c.SetSubject(4);
    CAncestorCollection common;
    CollectCommonAncestors(c, 10, kSortAncestorsByClosest, common);
    ASSERT_TRUE(ComputeAncestorHomozygosity(c, 10, common.m_entries));
    ASSERT_EQ(common.m_entries.size(), 2u);
    for (const auto& e : common.m_entries)
        EXPECT_EQ(e.GetHomozygosity(), 0.125);

    // One generation: the array is left as it was.
    common.m_entries[0].SetHomozygosity(7.0);
    EXPECT_TRUE(ComputeAncestorHomozygosity(c, 1, common.m_entries));
    EXPECT_EQ(common.m_entries[0].GetHomozygosity(), 7.0);
}

// On random pedigrees of up to 40 animals with some ancestors inbreeding-locked, every common
// ancestor's homozygosity equals that of the pair check, at generations up to 12.
TEST(AncestorHomozygosityTest, EqualsThePathPairCheckOnRandomPedigrees)
{
    std::mt19937 random(57);
    for (int round = 0; round < 150; ++round) {
        const int n = 3 + int(random() % 38);
        CAnimalRegister animals;
        std::set<int> locked;
        CAncestorCollector c;
        for (int r = 0; r < n; ++r) {
            // Few founders and close parents, so that the pedigrees are inbred.
            const auto pick = [&]() {
                // The parent is one of the up to six animals just before r: for r = 3 the offset
                // is 0 to 2 and gives 2 to 0. Testing r == 0 first avoids a remainder by zero.
                return r == 0 || random() % 8 == 0 ? kNone : int(r - 1 - random() % std::min(r, 6));
            };
            const int father = pick(), mother = pick();
            const BOOL isLocked = random() % 6 == 0;
            if (isLocked) locked.insert(r);
            animals.Add(r, "A", father, mother, isLocked);
        }
        c.SetRegister(&animals.reg);
        const int generations = 1 + int(random() % 12);
        c.SetSubject(n - 1);
        c.LoadSubjectParents(generations);

        CAncestorCollection all;
        // All ancestors are taken, not only the common ones, so the loop below also checks that
        // those on one side only get 0.
        CollectAllAncestors(c, generations, 2, 2, kSortAncestorsByName, all);
        ASSERT_TRUE(ComputeAncestorHomozygosity(c, generations, all.m_entries));
        // The call above must still succeed for one generation, but it leaves the entries alone,
        // so there is nothing to compare.
        if (generations < 2) continue;
        const auto expected = HomozygosityByPathPairs(c, generations, locked);
        for (const auto& e : all.m_entries) {
            const auto it = expected.find(e.GetRecord());
            EXPECT_NEAR(e.GetHomozygosity(), it == expected.end() ? 0.0 : it->second, 1e-12)
                << "round " << round << " ancestor " << e.GetRecord();
        }
    }
}

// Where no common ancestor is inbred, the contributions add up to the inbreeding coefficient of the
// parent-linkage table at the same generations.
TEST(AncestorHomozygosityTest, SumsToTheInbreedingCoefficientWhereNoCommonAncestorIsInbred)
{
    std::mt19937 random(12);
    int compared = 0;
    for (int round = 0; round < 200; ++round) {
        const int n = 3 + int(random() % 38);
        CAnimalRegister animals;
        for (int r = 0; r < n; ++r) {
            const auto pick = [&]() {
                // Parents are spread over nine animals and are more often unknown than in the test
                // before, which leaves more rounds without inbred ancestors.
                return r == 0 || random() % 5 == 0 ? kNone : int(r - 1 - random() % std::min(r, 9));
            };
            animals.Add(r, "A", pick(), pick());
        }
        CAncestorCollector c;
        c.SetRegister(&animals.reg);
        c.SetSubject(n - 1);
        // At least two generations, since the homozygosity is not computed for one.
        const int generations = 2 + int(random() % 11);
        c.LoadSubjectParents(generations);
        CAncestorCollection common;
        CollectCommonAncestors(c, generations, kSortAncestorsByClosest, common);
        ASSERT_TRUE(ComputeAncestorHomozygosity(c, generations, common.m_entries));

        CInbreedingResult result;
        double sum = 0;
        bool inbredAncestor = false;
        for (const auto& e : common.m_entries) {
            sum += e.GetHomozygosity();
            // An ancestor's own inbreeding raises its share in the coefficient by the factor 1 +
            // F, which the plain sum lacks, so rounds with such an ancestor are passed over below.
            animals.Table().ComputeInbreeding(e.GetRecord(), CParentLinkTable::kStrictGenerations, 1, result);
            inbredAncestor = inbredAncestor || result.m_dCoefficient != 0;
        }
        if (inbredAncestor) continue;
        animals.Table().ComputeInbreeding(n - 1, generations, 1, result);
        EXPECT_NEAR(sum, result.m_dCoefficient, 1e-12) << "round " << round;
        // Counts only rounds with some inbreeding; the final check keeps the test from passing on
        // comparisons of 0 with 0.
        compared += sum > 0;
    }
    EXPECT_GT(compared, 20);
}
