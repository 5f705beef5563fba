/*
 * Checks the parent-link table's inbreeding counts, ancestor collection, loop detection and result
 * cache on pedigrees small enough to count by hand, and on two very large ones at the limits of
 * the walk. Most fixtures enter animals in a register, whose table then answers; the large
 * pedigrees write the committed links directly. Collections add to a set that the caller keeps,
 * and return the number of new records or -1 on failure.
 */
#include "PedigreeFixtures.h"

#include "pedigree/analysis/AncestorCollection.h"
#include "persist/PreferenceValues.h"
#include "store/records/RecordSet.h"

#include <gtest/gtest.h>

namespace {

// The expected figures in the order of the brace lists below: a line such as {2, 2, 2, 6, 4, 2, 2}
// depends on this order.
struct CCounts
{
    int generations, found, full;
    ULONGLONG total;
    int unique, common;
    ULONGLONG duplicates;
};

void ExpectCounts(const CInbreedingResult& r, const CCounts& c)
{
    EXPECT_EQ(r.m_nGenerations, c.generations);
    EXPECT_EQ(r.m_nGenerationsFound, c.found);
    EXPECT_EQ(r.m_nFullGenerations, c.full);
    EXPECT_EQ(r.m_nTotal, c.total);
    EXPECT_EQ(r.m_nUnique, c.unique);
    EXPECT_EQ(r.m_nCommon, c.common);
    EXPECT_EQ(r.m_nDuplicates, c.duplicates);
    EXPECT_FALSE(r.HasError());
}

// Grandsire 0 and granddam 1; their son 2 and daughter 3, full sibs; 4 the offspring of 2 and 3.
class FullSibTest : public ::testing::Test
{
protected:
    FullSibTest()
    {
        animals.Add(0, "Grandsire", kNoAnimal, kNoAnimal);
        animals.Add(1, "Granddam", kNoAnimal, kNoAnimal);
        animals.Add(2, "Sire", 0, 1);
        animals.Add(3, "Dam", 0, 1);
        animals.Add(4, "Kit", 2, 3);
    }
    CAnimalRegister animals;
    // Bound to the table inside `animals`, so it has to be declared after it.
    CParentLinkTable& table = animals.Table();
    CInbreedingResult result;
};

TEST_F(FullSibTest, TheOffspringOfFullSibsHasTwoCommonAncestors)
{
    table.ComputeInbreeding(4, 2, 3, result);
    // Two parents and four grandparent places make 6. They hold 4 different animals, 2 of them
    // common, which leaves 2 duplicates. The maximum for g generations is 2^(g+1) - 2: 6 for two,
    // 2046 for ten.
    ExpectCounts(result, {2, 2, 2, 6, 4, 2, 2});
    EXPECT_EQ(result.m_nTheoreticalMaximum, 6);

    // A founder: nothing found, every generation empty.
    table.ComputeInbreeding(0, 10, 3, result);
    ExpectCounts(result, {10, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(result.m_nTheoreticalMaximum, 2046);
}

TEST_F(FullSibTest, GenerationsAreClampedButCachedAsAsked)
{
    struct Case
    {
        int asked, optimisation, walked;
    };
    // One generation is raised to 2 and 61 lowered to 60. Optimisations 1 and 2 stop at 16, while
    // 4 walks all 40.
    for (const Case c : {Case{1, 3, 2}, Case{61, 3, 60}, Case{40, 2, 16}, Case{40, 1, 16}, Case{40, 4, 40}}) {
        table.ComputeInbreeding(4, c.asked, c.optimisation, result);
        EXPECT_EQ(result.m_nGenerations, c.walked) << c.asked;
        // The key holds the animal, its dam, its sire, and the generations as asked. A lookup with
        // the clamped number would miss the entry.
        EXPECT_NE(table.GetResultCache().Find({4, 3, 2, c.asked, c.optimisation}), nullptr) << c.asked;
    }
    // A change of the links empties the cache.
    table.BeginUpdate(0);
    table.EndUpdate(0);
    EXPECT_EQ(table.GetResultCache().GetCount(), 0);
}

TEST_F(FullSibTest, ALockedAncestorIsNotCountedNorWalkedThrough)
{
    // Adding number 0 again replaces its entry, now locked. What remains is two parents and the
    // granddam twice: 4 places, 3 animals, and only the first generation full.
    animals.Add(0, "Grandsire", kNoAnimal, kNoAnimal, TRUE);
    table.ComputeInbreeding(4, 2, 3, result);
    ExpectCounts(result, {2, 2, 1, 4, 3, 1, 1});
    // A locked animal has no figures at all.
    table.ComputeInbreeding(0, 2, 3, result);
    EXPECT_EQ(result.m_nGenerations, 0);
}

TEST_F(FullSibTest, TheCommonAncestorsOfAFullSibMatingAreCollectedOnce)
{
    CRecordSet set;
    set.Add(4);
    EXPECT_EQ(table.CollectCommonAncestors(kNoAnimal, 3, 2, 5, set), 2);
    EXPECT_TRUE(set.Contains(0) && set.Contains(1));
    // Both ancestors are in the set already, so none counts as new.
    EXPECT_EQ(table.CollectCommonAncestors(kNoAnimal, 3, 2, 5, set), 0);
    // Through the register, once the pedigree library answers for it.
    CRecordSet all;
    // Without an installed collector the register answers -1.
    EXPECT_EQ(animals.reg.TagAncestors(4, kNoAnimal, kNoAnimal, 5, FALSE, all), -1);
    InstallAncestorCollection();
    EXPECT_EQ(animals.reg.TagAncestors(4, kNoAnimal, kNoAnimal, 5, FALSE, all), 4);
    EXPECT_EQ(animals.reg.TagAncestors(4, kNoAnimal, kNoAnimal, 5, FALSE, all), 0);
    // The collector is shared by all registers, so it is removed again; the -1 above depends on
    // none being installed.
    CRegister::SetAncestorCollector(nullptr);
}

TEST(AncestorWalkTest, AnAnimalBredToHisGranddaughter)
{
    CAnimalRegister animals;
    // Animals 1 to 6; 0 stands for no parent.
    const int sires[] = {0, 0, 0, 1, 2, 1};
    const int dams[] = {0, 0, 0, 3, 4, 5};
    for (int i = 0; i < 6; ++i)
        animals.Add(i + 1, "A", sires[i] ? sires[i] : kNoAnimal, dams[i] ? dams[i] : kNoAnimal);
    CInbreedingResult result;
    animals.Table().ComputeInbreeding(6, 3, 3, result);
    // Places by generation: 1 and 5, then 2 and 4, then 1 and 3. Six places hold five animals, and
    // 1 is the one on both sides.
    ExpectCounts(result, {3, 3, 1, 6, 5, 1, 1});
}

// A's father F has A as his father.
class CircularityTest : public ::testing::Test
{
protected:
    CircularityTest()
    {
        animals.Add(0, "A", 1, kNoAnimal);
        animals.Add(1, "F", 0, kNoAnimal);
    }
    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
};

TEST_F(CircularityTest, ALoopIsNamedAnimalByAnimal)
{
    CInbreedingResult result;
    table.ComputeInbreeding(0, 5, 3, result);
    EXPECT_EQ(result.m_nCircularityFrom, 0);
    // The animal itself is generation 0, F is 1, and A comes up again as 2.
    EXPECT_EQ(result.m_nCircularityTo, 2);
    EXPECT_EQ(result.m_strText, "Circularity detected, G0-2:\nA-> \nF-> A\n");
    EXPECT_EQ(table.DetectCircularities(0, 5), "Circularity detected, G0-2: A->  F-> A ");

    CRecordSet set;
    set.Add(5);
    EXPECT_EQ(table.CollectAncestors(0, kNoAnimal, kNoAnimal, 5, set), -1);
    // Animal 5 was never entered, so there is no loop to name.
    EXPECT_EQ(table.DetectCircularities(5, 5), "");
}

TEST_F(CircularityTest, ALoopBeyondTheGenerationsAskedIsNotFound)
{
    // Kit 5's father 6, then 7, 8 and 9, whose father is 7 again: the loop closes four generations up.
    animals.Add(5, "Kit", 6, kNoAnimal);
    animals.Add(6, "P", 7, kNoAnimal);
    animals.Add(7, "Q", 8, kNoAnimal);
    animals.Add(8, "R", 9, kNoAnimal);
    animals.Add(9, "S", 7, kNoAnimal);
    // Two generations reach only 6 and 7.
    EXPECT_EQ(table.DetectCircularities(5, 2), "");
    EXPECT_NE(table.DetectCircularities(5, 6), "");
    // The ancestors met before the loop stay collected.
    CRecordSet set;
    EXPECT_EQ(table.CollectAncestors(5, kNoAnimal, kNoAnimal, 6, set), -1);
    EXPECT_TRUE(set.Contains(6) && set.Contains(7) && set.Contains(8));
    // 9 is the animal whose father closes the loop, and it is not kept.
    EXPECT_FALSE(set.Contains(9));
}

TEST_F(CircularityTest, AStrictOptimisationLimitsOnlyTheInbreedingWalk)
{
    // A chain of twenty fathers above animal 10, whose last is his own grandfather's father.
    for (int r = 10; r < 30; ++r)
        animals.Add(r, "C", r + 1, kNoAnimal);
    animals.Add(30, "Top", 28, kNoAnimal);
    const int saved = InbreedingOptimization;
    InbreedingOptimization = 2;
    // Animal 28 stands 18 generations up and again at 21, within the 32 asked although the
    // preference is 2. The inbreeding walk below stops at 16 and never gets there.
    EXPECT_NE(table.DetectCircularities(10, 32), "");
    CInbreedingResult result;
    table.ComputeInbreeding(10, 32, 2, result);
    EXPECT_EQ(result.m_nGenerations, 16);
    EXPECT_FALSE(result.HasCircularity());
    // The preference is global; the checks above do not leave the test on failure, so this line is
    // reached.
    InbreedingOptimization = saved;
}

TEST(AncestorWalkTest, AChainOfSixtyFiveThousandAncestorsIsWalkedWithoutALoop)
{
    CAnimalRegister animals;
    // Animal i's father is i + 1 and its mother 2i: every animal of the chain lies within 32
    // generations of animal 1, and the chain of fathers is 65,533 long.
    constexpr int kLast = 65533;
    CParentLinks& links = animals.Table().GetCommitted();
    // Entries are written by index, so index kLast needs one more entry than its number.
    links.Grow(kLast + 1);
    // Doubling is the short way up: 1, 2, 3, 6, 12, 13 takes five steps where the fathers alone
    // take twelve.
    for (int i = 1; i <= kLast; ++i)
        links.SetEntry(i, 2 * i <= kLast ? 2 * i : kNoAnimal, i < kLast ? i + 1 : kNoAnimal, FALSE);
    CRecordSet set;
    EXPECT_EQ(animals.Table().CollectAncestors(1, kNoAnimal, kNoAnimal, 60, set), kLast - 1);
    EXPECT_EQ(animals.Table().DetectCircularities(1, 60), "");
}

TEST(AncestorWalkTest, MoreAncestorsThanTheWalkTellsApartIsAnError)
{
    CAnimalRegister animals;
    // A complete pedigree of sixteen generations: 131,070 distinct ancestors of animal 0.
    CParentLinks& links = animals.Table().GetCommitted();
    links.Grow(1 << 16);
    // Numbered level by level, n has father 2n + 1 and mother 2n + 2. The last n, 65,534, names
    // 131,070 as a parent, and parents beyond the entries still count as ancestors.
    for (int n = 0; n < (1 << 16) - 1; ++n)
        links.SetEntry(n, 2 * n + 2, 2 * n + 1, FALSE);
    EXPECT_EQ(animals.Table().DetectCircularities(0, 20),
              "Too many unique ancestors - unable to detect circularities");
    CRecordSet set;
    // The same -1 as for a loop, though this pedigree has none.
    EXPECT_EQ(animals.Table().CollectAncestors(0, kNoAnimal, kNoAnimal, 20, set), -1);
}

TEST(RelationshipKeyTest, ANewKeyNamesNoRecordsAndKeysDifferingInTheOptimisationShareABucket)
{
    const CRelationshipKey key;
    EXPECT_EQ(key, (CRelationshipKey{1048576, 1048576, 1048576, 0, 1}));
    const CRelationshipKey strict{5, 6, 7, 12, 1};
    const CRelationshipKey loose{5, 6, 7, 12, 4};
    EXPECT_EQ(CRelationshipResultTable::BucketOf(strict), CRelationshipResultTable::BucketOf(loose));
    EXPECT_NE(strict, loose);
    // The optimisation takes no part in the hash: 5, 6 and 7 land in separate hex digits as 0x567,
    // with 12 in the top byte. Keys that differ in it alone therefore share a bucket and are told
    // apart by comparison.
    EXPECT_EQ(strict.Hash(), (6u << 4 ^ 5u << 8 ^ 7u ^ 12u << 24));
    CRelationshipResultTable table;
    table[strict].m_nUnique = 1;
    table[loose].m_nUnique = 2;
    EXPECT_EQ(table.GetCount(), 2);
    EXPECT_EQ(table.Find(strict)->m_nUnique, 1);
    // Indexing with an absent key creates a result whose total is zero.
    EXPECT_EQ(table[CRelationshipKey()].m_nTotal, 0u);
    table.RemoveAll();
    EXPECT_EQ(table.Find(loose), nullptr);
}

} // namespace
