/*
 * Checks that rebuilding a record index gives the entries, order and tags that keeping it record
 * by record gives, whether it is rebuilt alone, from another index, or together with others
 * through spill files. The tests fill a CIndexedRegister, make indexes on it, rebuild them and
 * compare the lists that EntryList reads out. Records must be in the register before an index
 * takes them in, by InsertRecord or by a rebuild. The spill tests use 10,000 records, the size
 * from which FinishRebuild moves an index's entries to a file, and they share the program's
 * temporary folder.
 */
#include "IndexFixtures.h"

#include "persist/TempFileName.h"
#include "persist/UiServices.h"
#include "store/indexes/IndexRebuild.h"
#include "persist/WaitCursorHolder.h"
#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The names in the program's private temporary folder.
std::vector<std::string> TempFolderNames()
{
    std::vector<std::string> names;
    // The folder may not have been set up yet when a test first asks for it, and an empty path
    // could not be listed.
    if (GetTempFolder().IsEmpty()) InitTempFolder();
    if (DIR* folder = ::opendir(GetTempFolder().ToUtf8().c_str())) {
        // Names beginning with a dot are passed over, which drops the "." and ".." entries. A
        // folder that cannot be opened gives an empty list.
        while (const dirent* entry = ::readdir(folder))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        ::closedir(folder);
    }
    return names;
}

// Record numbers in position order, so comparing two of these lists compares both the selection
// and the sorting, ties included.
std::vector<int> EntryList(const CRecordIndex& index)
{
    std::vector<int> entries;
    for (int p = 0; p < index.GetCount(); ++p)
        entries.push_back(index.GetAt(p));
    return entries;
}

// Two indexes of every record on one field, by count up and by count down.
std::pair<CRecordIndex*, CRecordIndex*> CountIndexesBothWays(CRegister& reg)
{
    // The keys differ in direction alone, so the two indexes cannot share one sorted order. The
    // callers fill both through RebuildIndexes.
    CIndexItemList up, down;
    AddCountKey(up, TRUE);
    AddCountKey(down, FALSE);
    return {MakeIndex(reg, up, CIndexConditionList(TRUE)), MakeIndex(reg, down, CIndexConditionList(TRUE))};
}

// Gives record r a value in every field family, or none, by turns: each field is empty for every
// fifth record at its own offset, so empty values meet set values and each other; every other empty
// name is an empty text rather than no value. The names tie when case and accents are ignored.
void AddMixedRecord(CIndexedRegister& data, int r)
{
    const LPCTSTR names[] = {"Clover", "bramble", "clover", "Brámble", "CLOVER"};
    // The r / 5 shifts the choice by one name per block of five: record 1 gets names[1], record 6
    // gets names[2]. Without it names[0] would go unused, because the records with r % 5 == 0 are
    // the nameless ones.
    CRecord* record = data.Add(r, r % 5 == 0 ? "" : names[(r + r / 5) % 5], r % 5 == 1 ? -1 : r % 7);
    if (r % 10 == 0) record->SetFieldText(kIndexedName, "");
    if (r % 5 != 2) record->SetFieldFlag(kIndexedFlag, r % 2);
    // The month is 0 for every third record and the day is 0 throughout, so partial dates of one
    // year meet: records 0 and 4 both get 2000, the first without a month and the second with May.
    if (r % 5 != 3) record->SetFieldDate(kIndexedDate, CPartialDate(2000 + r % 4, r % 3 ? 5 : 0, 0));
    if (r % 5 != 4) record->SetFieldCurrency(kIndexedAmount, CCurrencyAmount{DWORD(r % 6 * 100), TRUE});
}

// A key on each family's field, in the direction given.
CFieldItem* KeyOn(int fieldId, BOOL ascending)
{
    // The caller hands the new key to an item list.
    CFieldItem* key = nullptr;
    switch (fieldId) {
    case kIndexedName:
        key = CTextFieldType().CreateItem(fieldId);
        break;
    case kIndexedCount:
        key = CIntFieldType().CreateItem(fieldId);
        break;
    case kIndexedFlag:
        key = CBoolFieldType().CreateItem(fieldId);
        break;
    case kIndexedDate:
        key = CDateFieldType().CreateItem(fieldId);
        break;
    // Of the fields in kFamilyFields, kIndexedAmount is the one that lands here. A further family
    // needs its own case, or it would get a currency key.
    default:
        key = CCurrencyFieldType().CreateItem(fieldId);
        break;
    }
    key->SetAscending(ascending);
    return key;
}

// The tests that loop over this list cover a family only once its field is here; AddMixedRecord
// and KeyOn must know the field too.
constexpr int kFamilyFields[] = {kIndexedName, kIndexedCount, kIndexedFlag, kIndexedDate, kIndexedAmount};

TEST(IndexRebuild, OneOrderForEmptyValuesInEveryFamily)
{
    for (int fieldId : kFamilyFields) {
        for (BOOL ascending : {TRUE, FALSE}) {
            // A fresh register for each field and direction keeps the ten rounds apart.
            CIndexedRegister data;
            CIndexItemList keys;
            keys.m_items.Add(KeyOn(fieldId, ascending));
            CRecordIndex* oneByOne = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
            for (int r = 0; r < 60; ++r) {
                AddMixedRecord(data, r);
                // The record is complete before it goes in, since its place is found by comparing
                // its values with those of the entries already there.
                oneByOne->InsertRecord(r, 0);
            }
            CRecordIndex* rebuilt = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
            rebuilt->RebuildFrom(nullptr, nullptr);
            EXPECT_EQ(EntryList(*rebuilt), EntryList(*oneByOne))
                << "field " << fieldId << (ascending ? " up" : " down");
        }
    }
}

// A small register kept record by record in a shuffled order, with records taken out, changed and put
// back and others deleted, holds entry by entry what a rebuild from the records and one from another
// index give: complete ties (case and accents only, empty texts and missing values) by record number.
TEST(IndexRebuild, KeptRecordByRecordItHoldsTheRebuildsOrderEntryByEntry)
{
    // The name keys give ties by case and accents, while the longer sets make a later key decide
    // between records that tie on the first, with both directions mixed in one set.
    const std::vector<std::vector<std::pair<int, BOOL>>> keySets = {
        {{kIndexedName, TRUE}},
        {{kIndexedName, FALSE}},
        {{kIndexedCount, TRUE}, {kIndexedName, FALSE}},
        {{kIndexedFlag, FALSE}, {kIndexedName, TRUE}, {kIndexedCount, FALSE}},
        {{kIndexedDate, TRUE}, {kIndexedAmount, FALSE}},
    };
    constexpr int kRecords = 64;
    for (size_t set = 0; set < keySets.size(); ++set) {
        CIndexedRegister data;
        CIndexItemList keys;
        for (const auto& [fieldId, ascending] : keySets[set])
            keys.m_items.Add(KeyOn(fieldId, ascending));
        CRecordIndex* kept = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        for (int n = 0; n < kRecords; ++n) {
            // 37 and 64 have no common factor, so each number from 0 to 63 comes up exactly once:
            // 11, 48, 21 and so on. Insertion order thus differs from number order, and ties
            // cannot fall right by chance.
            const int r = (n * 37 + 11) % kRecords;
            AddMixedRecord(data, r);
            ASSERT_GE(kept->InsertRecord(r, 0), 0);
        }
        // This takes 3, 10, 17 up to 59, nine records. The five odd ones are dropped for good and
        // the four even ones come back changed, so 59 entries remain.
        for (int r = 3; r < kRecords; r += 7) {
            // The entry goes while the record still has the values that placed it. Were the fields
            // changed first, a search by key could look in the wrong place.
            ASSERT_TRUE(kept->RemoveRecord(r, 0)) << "set " << set << ", record " << r;
            if (r % 2) {
                // With its number no longer allocated, the record must also be left out by the
                // rebuilds below, or the lists would differ in length.
                data.reg.ClearAllocated(r);
                continue;
            }
            CRecord* record = data.reg.GetRecord(r);
            // Records 24 and 52 get the accented name and 10 and 38 an empty text. With the count
            // of 2 they all share, this makes new ties for the reinsertion to settle.
            record->SetFieldText(kIndexedName, r % 4 ? "" : "clóver");
            record->SetFieldNumber(kIndexedCount, 2);
            kept->InsertRecord(r, 0);
        }
        CRecordIndex* rebuilt = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        rebuilt->RebuildFrom(nullptr, nullptr);
        EXPECT_EQ(EntryList(*kept), EntryList(*rebuilt)) << "set " << set;
        // The source's entries come in another order than their numbers.
        CIndexItemList byCount;
        // Counting down, with many equal counts, the source lists its records far from number
        // order. A rebuild that left tied records as the source delivers them would not match the
        // kept index.
        AddCountKey(byCount, FALSE);
        CRecordIndex* source = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE));
        source->RebuildFrom(nullptr, nullptr);
        CRecordIndex* fromSource = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        fromSource->RebuildFrom(source, nullptr);
        EXPECT_EQ(EntryList(*fromSource), EntryList(*kept)) << "set " << set << " from another index";
        // Looking up a record must lead to its own position even among complete ties, where the
        // key values alone cannot tell the entries apart.
        for (int p = 0; p < kept->GetCount(); ++p)
            EXPECT_EQ(kept->FindRecordPosition(kept->GetAt(p), 0), p) << "set " << set;
    }
}

TEST(IndexRebuild, KeyComparisonAgreesWithTheFamilysCompare)
{
    CIndexedRegister data;
    for (int r = 0; r < 30; ++r)
        AddMixedRecord(data, r);
    for (int fieldId : kFamilyFields) {
        for (BOOL ascending : {TRUE, FALSE}) {
            CSortItemList items;
            items.Add(KeyOn(fieldId, ascending));
            const CFieldItem& key = *items.GetItem(0);
            // The buffer has one slot per record, and slot r is loaded from record r, so i and j
            // below mean the same pair in both comparisons.
            std::unique_ptr<CSortKeyBuffer> buffer(key.AllocKeys(30));
            ASSERT_TRUE(buffer) << fieldId;
            for (int r = 0; r < 30; ++r)
                key.LoadKey(*buffer, r, *data.reg.GetRecord(r), 0);
            for (int i = 0; i < 30; ++i) {
                // All 900 ordered pairs are tried, so each pair is compared both ways round and
                // each record with itself, which must give 0.
                for (int j = 0; j < 30; ++j) {
                    const int byKeys = key.CompareKeys(*buffer, i, j);
                    const int byRecords =
                        data.reg.GetRecord(i)->CompareBySortItems(*data.reg.GetRecord(j), items, 0);
                    // Just the signs are compared, because the two functions may return different
                    // magnitudes for the same order.
                    EXPECT_EQ((byKeys > 0) - (byKeys < 0), (byRecords > 0) - (byRecords < 0))
                        << "field " << fieldId << " records " << i << ", " << j;
                }
            }
        }
    }
}

TEST(IndexRebuild, SpillsFromTenThousandEntriesAndReloadsThemIdentical)
{
    CIndexedRegister data;
    // 10007 is prime, so the 10,000 counts are all different and the sorted order has no ties. The
    // largest product, 9999 * 7919, is about 79 million and fits an int.
    for (int r = 0; r < 10000; ++r)
        data.Add(r, "R", (r * 7919) % 10007);
    data.reg.SetTag(17, TRUE);
    CIndexItemList keys;
    AddCountKey(keys, TRUE);
    CRecordIndex* index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    index->RebuildFrom(nullptr, nullptr);
    const std::vector<int> built = EntryList(*index);
    ASSERT_EQ(built.size(), 10000u);
    {
        // The file object lives just for this block, so the checks after it read what the index
        // holds itself.
        CTempFileName spill;
        ASSERT_TRUE(spill.CreateFile());
        ASSERT_TRUE(index->FinishRebuild(spill));
        // A successful spill leaves the index empty; its entries are back only after ReloadSpill.
        EXPECT_EQ(index->GetCount(), 0);
        index->ReloadSpill(spill);
    }
    EXPECT_EQ(EntryList(*index), built);
    EXPECT_EQ(index->GetTaggedCount(), 1);
    // NextTagged gives a position, which GetAt turns into a record number. The tag must come back
    // on record 17, not merely as a count of one.
    EXPECT_EQ(index->GetAt(index->NextTagged(0)), 17);

    // One entry fewer brings the index to 9,999, just below the limit. FinishRebuild must then
    // return FALSE and leave the entries where they are.
    ASSERT_TRUE(index->RemoveRecord(5, 0));
    CTempFileName unused;
    ASSERT_TRUE(unused.CreateFile());
    EXPECT_FALSE(index->FinishRebuild(unused)) << "9,999 entries stay in memory";
    EXPECT_EQ(index->GetCount(), 9999);
}

TEST(IndexRebuild, OppositeDirectionsOnOneFieldEachComeOutInTheirOwn)
{
    CIndexedRegister data;
    // 37 and 50 have no common factor, so the counts are 0 to 49, each once, and the count
    // expected at position p is p itself. Record 23 has count 1 (23 * 37 = 851), so it stands at
    // position 1 going up and 48 going down.
    for (int r = 0; r < 50; ++r)
        data.Add(r, "R", (r * 37) % 50);
    const auto [ascending, descending] = CountIndexesBothWays(data.reg);
    CWaitCursorHolder wait;
    RebuildIndexes({ascending, descending}, nullptr, 0, wait);
    ASSERT_EQ(ascending->GetCount(), 50);
    ASSERT_EQ(descending->GetCount(), 50);
    for (int p = 0; p < 50; ++p) {
        EXPECT_EQ(data.reg.GetRecord(ascending->GetAt(p))->GetFieldInt(kIndexedCount, -1, 0), p);
        EXPECT_EQ(data.reg.GetRecord(descending->GetAt(p))->GetFieldInt(kIndexedCount, -1, 0), 49 - p);
    }
}

TEST(IndexRebuild, WithoutConditionsTheMarkSelects)
{
    CIndexedRegister data;
    for (int r = 0; r < 5; ++r)
        data.Add(r, "R", r);
    CIndexItemList keys;
    AddNameKey(keys, TRUE);
    // A list without conditions selects by its flag alone: FALSE takes no record and TRUE takes
    // all. Both indexes go through one call, so neither may affect the other's selection.
    CRecordIndex* none = MakeIndex(data.reg, keys, CIndexConditionList(FALSE));
    CRecordIndex* all = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    CWaitCursorHolder wait;
    RebuildIndexes({none, all}, nullptr, 0, wait);
    EXPECT_EQ(none->GetCount(), 0);
    EXPECT_EQ(all->GetCount(), 5);
}

TEST(IndexRebuild, IndexesOfOneOrderAreSortedOnceAndEachGetsItsEntriesAndTags)
{
    // Enough records that the entries of all but the last index wait in spill files.
    CIndexedRegister data;
    const char* names[] = {"Clover", "apple", "Bramble", "Apple"};
    // The odd records get "Apple" or "apple" and the even ones "Clover" or "Bramble". Record 17
    // gets "Apple" (119 % 4 is 3), so the tagged record is also in the index that selects apples.
    for (int r = 0; r < 10000; ++r)
        data.Add(r, names[(r * 7) % 4], (r * 7919) % 10007);
    data.reg.SetTag(17, TRUE);
    CIndexItemList byName, byCount, byNameDown;
    AddNameKey(byName, TRUE);
    AddCountKey(byName, TRUE);
    AddCountKey(byCount, TRUE);
    AddNameKey(byNameDown, TRUE);
    AddCountKey(byNameDown, FALSE);
    CIndexConditionList apples(FALSE);
    AddNameEquals(apples, "Apple");
    CRecordIndex* first = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
    CRecordIndex* counted = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE));
    CRecordIndex* twin = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
    CRecordIndex* selected = MakeIndex(data.reg, byName, apples);
    CRecordIndex* countDown = MakeIndex(data.reg, byNameDown, CIndexConditionList(TRUE));
    CRecordIndex* last = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
    // The indexes sorted by byName stand at places 0, 2, 3 and 5 with other orders between them,
    // so sharing a sort cannot depend on their being neighbours. One of them also selects fewer
    // records.
    const std::vector<CRecordIndex*> all{first, counted, twin, selected, countDown, last};
    std::vector<std::vector<int>> alone;
    for (CRecordIndex* index : all) {
        // Each index is first rebuilt by itself as the reference. The joint rebuild then starts
        // from full indexes and must replace their entries, not add to them.
        index->RebuildFrom(nullptr, nullptr);
        alone.push_back(EntryList(*index));
    }
    CWaitCursorHolder wait;
    RebuildIndexes(all, nullptr, 0, wait);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(EntryList(*all[i]), alone[i]) << "index " << i;
        EXPECT_EQ(all[i]->GetTaggedCount(), 1) << "index " << i;
    }
    // Guards the test itself: if the direction of the second key made no difference, a wrongly
    // shared order would go unnoticed.
    EXPECT_NE(alone[4], alone[0]);
    // Both spellings match the condition, 2,500 records each, so case is ignored in the selection.
    EXPECT_EQ(alone[3].size(), 5000u);
}

// Installs itself as the UI services for its lifetime and counts the wait cursors begun. The
// destructor sets the services to null rather than to what was there before, so two of these must
// not overlap.
class CWaitCount : public CUiServices
{
public:
    CWaitCount() { SetUiServices(this); }
    ~CWaitCount() override { SetUiServices(nullptr); }
    void BeginWaitCursor() override { ++m_nShown; }
    int m_nShown = 0;
};

TEST(IndexRebuild, ASourceOfTwoHundredPositionsShowsTheWaitCursor)
{
    // 199 and 200 lie on either side of the limit at which the rebuild starts to show the cursor.
    for (int count : {199, 200}) {
        CIndexedRegister data;
        for (int r = 0; r < count; ++r)
            data.Add(r, "R", count - r);
        CIndexItemList byName, byCount;
        AddNameKey(byName, TRUE);
        AddCountKey(byCount, TRUE);
        CRecordIndex* source = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
        for (int r = 0; r < count; ++r)
            source->InsertRecord(r, 0);
        CRecordIndex* index = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE));
        // Created after the source is filled, so the count covers the rebuild alone.
        CWaitCount waits;
        index->RebuildFrom(source, nullptr);
        EXPECT_EQ(waits.m_nShown, count == 200 ? 1 : 0) << count;
        ASSERT_EQ(index->GetCount(), count);
        // Record r has the count count - r, so the last record has the lowest, 1, and comes first.
        EXPECT_EQ(index->GetAt(0), count - 1);
    }
}

// Spoils every spill file in the temporary folder once the pass over the records is over, so that the
// rebuild cannot read back what it spilled.
class CSpillSpoiler : public CProgressDisplay
{
public:
    BOOL Show(CWnd*, UINT, LPCTSTR, LPCTSTR, UINT) override { return TRUE; }
    void SetRange(LONGLONG position, LONGLONG upperBound) override
    {
        // A position beyond m_nRecords is taken as the sign that the records have been read. The
        // user must set m_nRecords beforehand; left at 0, the first positive position would
        // trigger the truncation. The flag makes it happen once.
        if (position <= m_nRecords || m_bSpoiled) return;
        m_bSpoiled = TRUE;
        for (const std::string& name : TempFolderNames())
            ::truncate((GetTempFolder().ToUtf8() + "/" + name).c_str(), 3);
    }
    void SetMessage(LPCTSTR) override {}
    void SetTitle(LPCTSTR) override {}
    void PumpMessages() override {}
    BOOL IsCancelled() const override { return FALSE; }
    LONGLONG m_nRecords = 0;
    BOOL m_bSpoiled = FALSE;
};

TEST(IndexRebuild, NoSpillFileIsLeftAndAnUnreadableOneIsRebuiltInMemory)
{
    // Compared with later listings instead of an empty list, so files that were in the folder
    // beforehand do not matter.
    const std::vector<std::string> before = TempFolderNames();
    CIndexedRegister data;
    for (int r = 0; r < 10000; ++r)
        data.Add(r, "R", 10000 - r);
    const auto [ascending, descending] = CountIndexesBothWays(data.reg);
    {
        CWaitCursorHolder wait;
        // An undisturbed rebuild supplies the lists that the spoiled one must reproduce.
        RebuildIndexes({ascending, descending}, nullptr, 0, wait);
    }
    EXPECT_EQ(TempFolderNames(), before);
    const std::vector<int> up0 = EntryList(*ascending), down0 = EntryList(*descending);

    CSpillSpoiler spoiler;
    spoiler.m_nRecords = 10000;
    {
        CWaitCursorHolder wait;
        RebuildIndexes({ascending, descending}, &spoiler, 0, wait);
    }
    // Without this check the test could pass although the truncation never ran.
    EXPECT_TRUE(spoiler.m_bSpoiled);
    EXPECT_EQ(TempFolderNames(), before);
    EXPECT_EQ(EntryList(*ascending), up0);
    EXPECT_EQ(EntryList(*descending), down0);
    EXPECT_EQ(ascending->GetAt(0), 9999);
}

} // namespace

namespace {

TEST(IndexRebuild, ANewDefinitionRebuildsFromTheNarrowestSource)
{
    CIndexedRegister data;
    // Records 0, 3, 6 and 9 are apples with counts 12, 9, 6 and 3, so by rising count they come as
    // 9, 6, 3, 0.
    for (int r = 0; r < 12; ++r)
        data.Add(r, r % 3 ? "Clover" : "Apple", 12 - r);
    CIndexItemList byName, byCount;
    AddNameKey(byName, TRUE);
    AddCountKey(byCount, TRUE);
    CRecordIndex* names = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
    names->RebuildFrom(nullptr, nullptr);
    CRecordIndex* index = MakeIndex(data.reg, byCount, CIndexConditionList(TRUE));
    CIndexConditionList apples(FALSE);
    AddNameEquals(apples, "Apple");
    // The setters refill the index themselves; no RebuildFrom follows them here.
    index->SetDefinition(byCount, apples, nullptr);
    EXPECT_EQ(EntryList(*index), (std::vector<int>{9, 6, 3, 0}));
    // The index holds just the four apples at this point, so widening the selection cannot draw on
    // its own entries.
    index->SetConditions(CIndexConditionList(TRUE), nullptr);
    EXPECT_EQ(index->GetCount(), 12) << "from every record";
    index->SetSortKeys(byName, names);
    EXPECT_EQ(index->GetAt(0) % 3, 0);
}

} // namespace
