#include "pedigree/analysis/AncestorCollection.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/RelativesTagging.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

using namespace animal_fields;

namespace {

std::set<int> Members(const CRecordSet& set)
{
    std::set<int> members;
    for (int r = set.NextMember(0); r != CRecordSet::kNoRecord; r = set.NextMember(r + 1))
        members.insert(r);
    return members;
}

CRecordSet SetOf(const std::vector<int>& members)
{
    CRecordSet set;
    for (int r : members)
        set.Add(r);
    return set;
}

TEST(LocatedRelatives, CombinesTheLocatedSetsAsTheChoiceSays)
{
    struct Case
    {
        int which;
        // Vectors, not initializer lists, whose arrays would not outlive the table's initialisation.
        std::vector<std::vector<int>> located;
        std::set<int> expected;
    };
    const Case cases[] = {
        {kTagAllLocated, {{1, 2, 3}, {2, 3, 4}, {3, 5}}, {1, 2, 3, 4, 5}},
        {kTagSharedByTwoOrMore, {{1, 2, 3}, {2, 3, 4}, {3, 5}}, {2, 3}},
        {kTagSharedByAll, {{1, 2, 3}, {2, 3, 4}, {3, 5}}, {3}},
        // One record alone shares nothing with another, but all of it with all records.
        {kTagSharedByTwoOrMore, {{1, 2, 3}}, {}},
        {kTagSharedByAll, {{1, 2, 3}}, {1, 2, 3}},
        // A record that located nothing leaves nothing shared by all.
        {kTagSharedByAll, {{1, 2}, {}, {1, 2}}, {}},
    };
    for (const Case& c : cases) {
        CLocatedRelatives combined(c.which);
        for (const std::vector<int>& members : c.located)
            combined.Add(SetOf(members));
        EXPECT_EQ(Members(combined.GetResult()), c.expected) << c.which << " over " << c.located.size();
    }
}

TEST(LocatedRelatives, TheMessageCountsTheAnimalsTaggedAlready)
{
    EXPECT_EQ(FormatTaggedRelativesMessage({0, 1}, "Cavy", "Cavies"), "1 Cavy tagged.");
    EXPECT_EQ(FormatTaggedRelativesMessage({0, 0}, "Cavy", "Cavies"), "0 Cavies tagged.");
    EXPECT_EQ(FormatTaggedRelativesMessage({2, 3}, "Cavy", "Cavies"),
              "5 Cavies tagged. (2 were already tagged; 3 new).");
}

struct CRelativesTagging : ::testing::Test
{
    CRelativesTagging()
    {
        InstallAncestorCollection();
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }

    // An animal of the sex given (-1 for none) with its parents (-1 for none).
    int Add(int sex, int father = -1, int mother = -1)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        CString name;
        name.Format("Animal %d", ++m_named);
        record->SetFieldText(kName, name);
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        if (father >= 0) record->SetFieldLink(kFather, father);
        if (mother >= 0) record->SetFieldLink(kMother, mother);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    void SetFather(int r, int father)
    {
        BeginTableTransaction(table, 0);
        CRecord* copy = animals.BeginUpdate(r);
        copy->SetFieldLink(kFather, father);
        animals.CommitUpdate(copy);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }

    std::set<int> Run(const std::vector<int>& records, const CRelativesSearch& search, int which,
                      int expectedEnd = kRelativesRunDone)
    {
        CRecordSet result;
        int failed = 0;
        EXPECT_EQ(RunRelativesSearch(animals, animals, records, search, which, result, failed, nullptr),
                  expectedEnd);
        return Members(result);
    }
    static CRelativesSearch Ancestors(int generations, BOOL common = FALSE)
    {
        CRelativesSearch search;
        search.generations = generations;
        search.commonAncestorsOnly = common;
        return search;
    }
    static CRelativesSearch Descendants(int generations)
    {
        CRelativesSearch search;
        search.ancestors = FALSE;
        search.generations = generations;
        return search;
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int m_named = 0;
};

TEST_F(CRelativesTagging, SharedByAllTagsOnlyTheCommonRelativesWithinTheGenerations)
{
    // Two half-siblings by their sire; each dam has a sire of her own, and the common sire's line goes
    // back two generations more.
    const int greatGrandsire = Add(kSexMale);
    const int grandsire = Add(kSexMale, greatGrandsire);
    const int sire = Add(kSexMale, grandsire);
    const int damSire1 = Add(kSexMale), damSire2 = Add(kSexMale);
    const int dam1 = Add(kSexFemale, damSire1), dam2 = Add(kSexFemale, damSire2);
    const int kit1 = Add(kSexFemale, sire, dam1), kit2 = Add(kSexMale, sire, dam2);

    EXPECT_EQ(Run({kit1, kit2}, Ancestors(8), kTagSharedByAll),
              (std::set<int>{sire, grandsire, greatGrandsire}));
    EXPECT_EQ(Run({kit1, kit2}, Ancestors(2), kTagSharedByAll), (std::set<int>{sire, grandsire}));
    EXPECT_EQ(Run({kit1, kit2}, Ancestors(2), kTagAllLocated),
              (std::set<int>{grandsire, sire, damSire1, damSire2, dam1, dam2}));
    EXPECT_EQ(Run({kit1}, Ancestors(8), kTagSharedByTwoOrMore), std::set<int>{});
    // The grandsire's descendants shared by the two dams' sires: none; by the sire and himself: the kits.
    EXPECT_EQ(Run({grandsire, sire}, Descendants(3), kTagSharedByAll), (std::set<int>{kit1, kit2}));
}

TEST_F(CRelativesTagging, ACircularParentageStopsTheRunAndTagsNothing)
{
    const int a = Add(kSexMale);
    const int b = Add(kSexMale, a);
    const int clean = Add(kSexMale, b);
    SetFather(a, b);
    CRecordSet result;
    int failed = CRecordSet::kNoRecord;
    EXPECT_EQ(
        RunRelativesSearch(animals, animals, {clean}, Ancestors(50), kTagAllLocated, result, failed, nullptr),
        kRelativesRunAncestorError);
    EXPECT_EQ(failed, clean);
    EXPECT_EQ(result.GetCount(), 0);
}

TEST_F(CRelativesTagging, DescendantsFollowTheParentLinkOfTheSexAndOfAPairOnlyItsOffspring)
{
    const int sire = Add(kSexMale), dam = Add(kSexFemale), otherDam = Add(kSexFemale);
    const int son = Add(kSexMale, sire, dam);
    const int daughter = Add(kSexFemale, sire, dam);
    const int halfSister = Add(kSexFemale, sire, otherDam);
    const int grandchild = Add(kSexFemale, son, halfSister);
    const int unsexed = Add(-1);
    const int ofUnsexed = Add(kSexFemale, unsexed, dam);

    EXPECT_EQ(Run({unsexed}, Descendants(8), kTagAllLocated), std::set<int>{});
    EXPECT_EQ(Run({dam}, Descendants(8), kTagAllLocated),
              (std::set<int>{son, daughter, grandchild, ofUnsexed}));

    // A record whose father and mother links name the pair: the grandchild's record stands in for a
    // mating of the son and the half-sister, the son's for one of the sire and the dam.
    CRelativesSearch pair = Descendants(1);
    pair.fatherField = kFather;
    pair.motherField = kMother;
    EXPECT_EQ(Run({son}, pair, kTagAllLocated), (std::set<int>{son, daughter}));
    pair.generations = 2;
    EXPECT_EQ(Run({son}, pair, kTagAllLocated), (std::set<int>{son, daughter, grandchild}));
    CRelativesSearch pairAncestors = Ancestors(8);
    pairAncestors.fatherField = kFather;
    pairAncestors.motherField = kMother;
    EXPECT_EQ(Run({grandchild}, pairAncestors, kTagAllLocated),
              (std::set<int>{son, halfSister, sire, dam, otherDam}));
}

TEST_F(CRelativesTagging, AnAnimalTaggedAlreadyIsCountedAsSuch)
{
    const int a = Add(kSexMale), b = Add(kSexFemale), c = Add(kSexMale);
    animals.SetTag(b, TRUE);
    const CTagCounts counts = TagLocatedAnimals(animals, SetOf({a, b}));
    EXPECT_EQ(counts.alreadyTagged, 1);
    EXPECT_EQ(counts.newlyTagged, 1);
    EXPECT_TRUE(animals.m_tagged.Contains(a));
    EXPECT_FALSE(animals.m_tagged.Contains(c));
}

TEST_F(CRelativesTagging, ACancelKeepsWhatWasLocatedAndTheCacheMayBeTrimmedMidRun)
{
    std::mt19937 random(11);
    std::vector<int> males{Add(kSexMale)}, females{Add(kSexFemale)}, all;
    for (int n = 0; n < 400; ++n) {
        const int sex = int(random() % 2);
        const int child = Add(sex, males[random() % males.size()], females[random() % females.size()]);
        (sex == kSexMale ? males : females).push_back(child);
        all.push_back(child);
    }
    animals.SetCacheLimit(1);
    animals.ReleaseLoadedClusters(TRUE);
    const CRelativesSearch search = Ancestors(30);
    CRecordSet whole;
    int failed = 0;
    ASSERT_EQ(RunRelativesSearch(animals, animals, all, search, kTagSharedByTwoOrMore, whole, failed,
                                 [this](int) {
                                     animals.ReleaseLoadedClusters(TRUE);
                                     return TRUE;
                                 }),
              kRelativesRunDone);
    EXPECT_GT(whole.GetCount(), 0);
    EXPECT_LE(animals.GetLoadedCount(), 64);

    CRecordSet part;
    EXPECT_EQ(RunRelativesSearch(animals, animals, all, search, kTagAllLocated, part, failed,
                                 [](int position) { return position < 9; }),
              kRelativesRunCancelled);
    CRecordSet firstTen;
    for (int n = 0; n < 10; ++n)
        LocateRelatives(animals, animals, all[size_t(n)], search, firstTen);
    EXPECT_EQ(Members(part), Members(firstTen));
}

} // namespace
