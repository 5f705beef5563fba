/*
 * Exercises the walks from an animal down to its offspring and further descendants on small
 * pedigrees built in a real register. The fixture adds animals one at a time, each in its own
 * transaction, and wraps the collecting calls so that tests can compare plain lists of record
 * numbers. Expected results are either worked out by hand or come from a slow walk that follows
 * every line of descent. Later tests change links and sexes, delete an animal or limit the
 * register's cache, and then walk again.
 */
#include "records/animals/AnimalFields.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/OffspringWalks.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace animal_fields;

namespace {

// Gives each test an empty register table of its own. The table is declared before the two
// registers attached to it, so it is destroyed after them.
struct COffspringWalks : ::testing::Test
{
    COffspringWalks()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }

    // Adds an animal of the sex given (-1 for none) with its parents (-1 for none) and date of birth.
    int Add(int sex, int father = -1, int mother = -1, CPartialDate born = CPartialDate())
    {
        // The animal is committed before its number is returned, so a later call can name it as a
        // parent.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        CString name;
        name.Format("Animal %d", ++m_named);
        record->SetFieldText(kName, name);
        // With -1 the field is not touched at all, which leaves the sex unset, a third state
        // besides female and male.
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        if (father >= 0) record->SetFieldLink(kFather, father);
        if (mother >= 0) record->SetFieldLink(kMother, mother);
        if (!born.IsEmpty()) record->SetFieldDate(kDateOfBirth, born);
        // The number is read before the commit, so the record pointer is not used once it has been
        // handed back to the register.
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    std::vector<int> Offspring(int animal)
    {
        std::vector<int> list;
        CollectOffspring(list, animals, animal);
        // Sorted, so that tests can compare the children without relying on the order in which
        // they are collected.
        std::sort(list.begin(), list.end());
        return list;
    }
    // Unlike Offspring, this leaves the list as collected, because the tests check its order and
    // its repeats. The returned count has to include the repeats too.
    std::vector<int> OfPair(int father, int mother, int mode, CPartialDate date = CPartialDate())
    {
        std::vector<int> list;
        const int count = CollectOffspringOfPair(list, animals, father, mother, date, mode);
        EXPECT_EQ(count, int(list.size()));
        return list;
    }

    // The walk as first written: every line of descent followed, a child walked again each time it is
    // reached. Exponential in an inbred pedigree, so only for small ones.
    void PlainWalk(int animal, int generation, int generations,
                   std::map<int, std::vector<std::uint64_t>>& counts)
    {
        // The number of generations left falls by one at each level, which ends the recursion,
        // while generation says how deep the children found here lie.
        if (generations <= 0) return;
        for (int child : Offspring(animal)) {
            auto& perGeneration = counts[child];
            // The list grows only as far as the generation being counted, so its last element is
            // never zero. Index 0 stays zero when the walk starts at generation 1.
            if (perGeneration.size() < size_t(generation) + 1) perGeneration.resize(size_t(generation) + 1);
            ++perGeneration[size_t(generation)];
            PlainWalk(child, generation + 1, generations - 1, counts);
        }
    }

    // A pedigree of `size` animals whose parents are drawn from the earlier ones, so that lines of
    // descent cross often.
    std::vector<int> InbredHerd(unsigned seed, int size)
    {
        // The standard fixes the sequence of mt19937 for a given seed, and plain remainders are
        // used on it, so a seed builds the same herd with any standard library.
        std::mt19937 random(seed);
        std::vector<int> males{Add(kSexMale)}, females{Add(kSexFemale), Add(kSexFemale)}, all;
        // The three founders come first, so the returned list has size + 3 entries, and the child
        // drawn first is at index 3.
        all = {males[0], females[0], females[1]};
        for (int n = 0; n < size; ++n) {
            // The first child is always sired by herd[0], the only male at that point. Parents are
            // drawn before the child is added to the lists, so no animal can become its own
            // ancestor.
            const int father = males[random() % males.size()];
            const int mother = females[random() % females.size()];
            const int sex = int(random() % 2);
            const int child = Add(sex, father, mother);
            (sex == kSexMale ? males : females).push_back(child);
            all.push_back(child);
        }
        return all;
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int m_named = 0;
};

TEST_F(COffspringWalks, OffspringFollowTheParentLinkOfTheAnimalsSex)
{
    // The sex field stores female or male; an unknown sex is one not set.
    const int sire = Add(kSexMale), dam = Add(kSexFemale), unknown = Add(-1);
    // c names the animal of unset sex as its father. That link alone does not make c its
    // offspring, but c still counts for the dam.
    const int a = Add(kSexFemale, sire, dam), b = Add(kSexMale, sire, dam), c = Add(kSexMale, unknown, dam);
    EXPECT_EQ(Offspring(sire), (std::vector<int>{a, b}));
    EXPECT_EQ(Offspring(dam), (std::vector<int>{a, b, c}));
    EXPECT_TRUE(Offspring(unknown).empty());
    EXPECT_TRUE(Offspring(CRecordSet::kNoRecord).empty());
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(animals, unknown, 1, 3, entries, map);
    EXPECT_TRUE(entries.empty());
    CRecordSet tagged;
    TagDescendants(animals, unknown, 3, tagged);
    EXPECT_EQ(tagged.GetCount(), 0);
}

TEST_F(COffspringWalks, OffspringOfAPairInEachMode)
{
    const CPartialDate spring(2024, 4, 1), autumn(2024, 10, 1);
    const int sire = Add(kSexMale), dam = Add(kSexFemale), otherSire = Add(kSexMale),
              otherDam = Add(kSexFemale);
    const int fullSpring = Add(kSexMale, sire, dam, spring), fullAutumn = Add(kSexFemale, sire, dam, autumn);
    const int halfBySire = Add(kSexMale, sire, otherDam, spring),
              halfByDam = Add(kSexMale, otherSire, dam, spring);
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfPair), (std::vector<int>{fullSpring, fullAutumn}));
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfPair, spring), (std::vector<int>{fullSpring}));
    // A full sibling once from each parent.
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfEither, spring),
              (std::vector<int>{fullSpring, fullAutumn, halfBySire, fullSpring, fullAutumn, halfByDam}));
    // With a date, this mode keeps only the father's offspring born on it, so fullAutumn drops
    // out; the mode for either parent above ignores the date.
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfFather, spring), (std::vector<int>{fullSpring, halfBySire}));
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfMother), (std::vector<int>{fullSpring, fullAutumn, halfByDam}));
    // With no date, all offspring the two have in common are left out, and only the half siblings
    // remain.
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfOneOnly), (std::vector<int>{halfBySire, halfByDam}));
    // The date removes only the pair's offspring of that date.
    EXPECT_EQ(OfPair(sire, dam, kOffspringOfOneOnly, spring),
              (std::vector<int>{fullAutumn, halfBySire, fullAutumn, halfByDam}));
    // A partial date matches only an equal partial date.
    EXPECT_TRUE(OfPair(sire, dam, kOffspringOfPair, CPartialDate(2024, 4, 0)).empty());
}

TEST_F(COffspringWalks, ADescendantReachedAlongTwoLinesHasOneEntryCountingBoth)
{
    const int founder = Add(kSexMale), dam = Add(kSexFemale);
    const int son = Add(kSexMale, founder, dam), daughter = Add(kSexFemale, founder, dam);
    // Brother to sister: the grandchild is reached through both, at generation 2 twice.
    const int inbred = Add(kSexFemale, son, daughter);
    // Grandfather to granddaughter: the great-grandchild is reached at generations 1 (once) and 3 (twice).
    const int backcross = Add(kSexMale, founder, inbred);
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(animals, founder, 1, 5, entries, map);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].record, son);
    EXPECT_EQ(entries[1].record, daughter);
    // The backcross precedes the inbred animal although it was added later, because it is already
    // met at generation 1 as a child of the founder.
    EXPECT_EQ(entries[2].record, backcross);
    EXPECT_EQ(entries[3].record, inbred);
    EXPECT_EQ(entries[3].countPerGeneration, (std::vector<std::uint64_t>{0, 0, 2}));
    EXPECT_EQ(entries[3].totalCount, 2u);
    EXPECT_EQ(entries[2].lowestGeneration, 1);
    EXPECT_EQ(entries[2].highestGeneration, 3);
    EXPECT_EQ(entries[2].countPerGeneration, (std::vector<std::uint64_t>{0, 1, 0, 2}));
    EXPECT_EQ(entries[2].totalCount, 3u);
    // Two generations stop before the lines through the inbred granddaughter.
    entries.clear();
    // The map holds positions in entries, so the two are cleared together.
    map.clear();
    CollectDescendants(animals, founder, 1, 2, entries, map);
    EXPECT_EQ(entries[map.at(backcross)].countPerGeneration, (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(COffspringWalks, CountingByGenerationsAgreesWithTheWalkOfEveryLine)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        const std::vector<int> herd = InbredHerd(seed, 40);
        for (int generations : {1, 3, 8}) {
            // The starts are the founding male, a founding female and the third animal drawn.
            for (int start : {herd[0], herd[1], herd[5]}) {
                std::map<int, std::vector<std::uint64_t>> expected;
                PlainWalk(start, 1, generations, expected);
                CDescendantList entries;
                CDescendantMap map;
                CollectDescendants(animals, start, 1, generations, entries, map);
                // Equal sizes, together with the lookup by at below, which throws for an animal
                // the plain walk did not reach, show that both walks found the same animals.
                ASSERT_EQ(entries.size(), expected.size()) << seed << " " << generations;
                CRecordSet tagged;
                TagDescendants(animals, start, generations, tagged);
                EXPECT_EQ(tagged.GetCount(), int(expected.size()));
                for (const CDescendantEntry& entry : entries) {
                    const std::vector<std::uint64_t>& counts = expected.at(entry.record);
                    EXPECT_EQ(entry.countPerGeneration, counts) << entry.record;
                    // The first generation with a count above zero is the lowest one; the highest
                    // is the last index, since the plain walk never leaves a trailing zero.
                    const auto first =
                        std::find_if(counts.begin(), counts.end(), [](auto n) { return n > 0; });
                    EXPECT_EQ(entry.lowestGeneration, int(first - counts.begin()));
                    EXPECT_EQ(entry.highestGeneration, int(counts.size()) - 1);
                    std::uint64_t total = 0;
                    for (std::uint64_t n : counts)
                        total += n;
                    EXPECT_EQ(entry.totalCount, total);
                    EXPECT_TRUE(tagged.Contains(entry.record));
                }
            }
        }
    }
}

// The walks take each animal's children from the parent link table's lists, which follow every change
// of the links, and still go by the sex of the record: a female named as a father has no children here.
TEST_F(COffspringWalks, WalksFollowTheLinksAsTheyChangeAndTheSexOfEachParent)
{
    // The fixture sets no hook itself, so this confirms that attaching the register with the
    // animal schema brought the link table the test is about.
    ASSERT_NE(dynamic_cast<CParentLinkTable*>(animals.GetHook()), nullptr);
    const int sire = Add(kSexMale), dam = Add(kSexFemale);
    const int son = Add(kSexMale, sire, dam);
    const auto tag = [this](int animal) {
        CRecordSet tagged;
        TagDescendants(animals, animal, 5, tagged);
        std::vector<int> members;
        // NextMember includes the number it is given, so the loop goes on from r + 1; passing r
        // would return the same member again.
        for (int r = tagged.NextMember(0); r != CRecordSet::kNoRecord; r = tagged.NextMember(r + 1))
            members.push_back(r);
        return members;
    };
    EXPECT_EQ(tag(sire), (std::vector<int>{son}));
    const int grandchild = Add(kSexFemale, son, dam);
    EXPECT_EQ(tag(sire), (std::vector<int>{son, grandchild}));
    const int female = Add(kSexFemale);
    Add(kSexMale, female, dam);
    EXPECT_TRUE(tag(female).empty());
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(animals, female, 1, 5, entries, map);
    EXPECT_TRUE(entries.empty());
    // One generation is enough here: all three name the dam directly as their mother.
    CollectDescendants(animals, dam, 1, 1, entries, map);
    EXPECT_EQ(entries.size(), 3u) << "the dam's son, granddaughter and the female's son";
}

// The sexes the walks go by are kept beside the links once read: a sex changed in an update, or an
// animal deleted, counts from the next walk on.
TEST_F(COffspringWalks, WalksFollowAChangedSexAndADeletedAnimal)
{
    const int sire = Add(kSexMale), dam = Add(kSexFemale);
    const int son = Add(kSexMale, sire, dam);
    const int grandchild = Add(kSexFemale, son, dam);
    const auto tagged = [this](int animal) {
        CRecordSet set;
        TagDescendants(animals, animal, 5, set);
        return set.GetCount();
    };
    // This first walk matters, because it reads the sexes; the later ones then show that a value
    // already kept is given up after a change.
    EXPECT_EQ(tagged(sire), 2);
    const auto setSex = [this](int animal, int sex) {
        BeginTableTransaction(table, 0);
        CRecord* copy = animals.BeginUpdate(animal);
        if (sex < 0)
            copy->ClearField(kSex);
        else
            copy->SetFieldFlag(kSex, sex);
        animals.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    };
    setSex(son, kSexFemale);
    // The grandchild still names the son as father, so with the son female that link no longer
    // counts and only the son himself is left.
    EXPECT_EQ(tagged(sire), 1) << "a female's children are those naming her as mother";
    setSex(son, -1);
    EXPECT_EQ(tagged(sire), 1);
    setSex(son, kSexMale);
    EXPECT_EQ(tagged(sire), 2);
    BeginTableTransaction(table, 0);
    animals.RemoveRecordByNumber(grandchild, CRegister::kNoRecord);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_EQ(tagged(sire), 1);
    // The dam was the mother of both the son and the grandchild, so her count falls to the son
    // alone.
    EXPECT_EQ(tagged(dam), 1);
}

TEST_F(COffspringWalks, WalksRunCleanWhileTheCacheIsTrimmedUnderThem)
{
    const std::vector<int> herd = InbredHerd(7, 300);
    animals.SetCacheLimit(1);
    // Releases what building the herd loaded, so that the walks start under the low limit and not
    // with the herd still in memory.
    animals.ReleaseLoadedClusters(TRUE);
    CDescendantList entries;
    CDescendantMap map;
    CollectDescendants(animals, herd[0], 1, 30, entries, map);
    CRecordSet tagged;
    TagDescendants(animals, herd[0], 30, tagged);
    // Keeps the equality below from passing as zero against zero; herd[0] has at least the first
    // child drawn.
    EXPECT_FALSE(entries.empty());
    EXPECT_EQ(tagged.GetCount(), int(entries.size()));
    EXPECT_LE(animals.GetLoadedCount(), 64);
}

} // namespace
