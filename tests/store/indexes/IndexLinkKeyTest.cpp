#include "IndexFixtures.h"

#include "store/indexes/IndexRebuild.h"
#include "persist/WaitCursorHolder.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLinkedSire = 27;
constexpr int kLinkedSireLinkId = 1;

// Animals with a name and a sire within the same register.
class CSiredRecord : public CRecord
{
    DECLARE_DYNCREATE(CSiredRecord)
public:
    CSiredRecord();
    CRecord* Clone() const override { return nullptr; }
};

const CRecordSchema& SiredSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kIndexedName, 0, "Name\nName\nName\nName\n20", "");
        made->AddLinkField(kLinkedSire, 0, "Sire\nSire\nSire\nSire\n20", 0, kLinkedSireLinkId, "sire", 0, 0);
        // The record number names an animal: these records answer no field references.
        made->SetNameFormat("No. <RecordID>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_strPluralName = "cavies";
        made->m_pRecordClass = RUNTIME_CLASS(CSiredRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CSiredRecord, CRecord)

CSiredRecord::CSiredRecord()
{
    m_pSchema = &SiredSchema();
    SizeValueArrays();
}

// The registers' answers, with each linked record read through them counted.
class CCountedLinks : public CRegisterLinks
{
public:
    using CRegisterLinks::CRegisterLinks;
    std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema& schema, int linkFieldId, int r,
                                                       int fieldId, int valueSet) override
    {
        m_reads.push_back(r);
        return CRegisterLinks::ReadLinkedValue(schema, linkFieldId, r, fieldId, valueSet);
    }
    std::vector<int> m_reads;
};

// 60 animals: every seventh has no name, every fifth no sire, every eleventh a sire number without a
// record; the others have one of a few sires, so that names repeat and some sires have no name.
class IndexLinkKey : public ::testing::Test
{
protected:
    IndexLinkKey() : data(SiredSchema()), links(data.table)
    {
        SetLinkedRecords(&links);
        for (int r = 0; r < kAnimals; ++r) {
            CRecord* record = data.reg.CreateRecordObject();
            if (r % 7) record->SetFieldText(kIndexedName, r % 3 ? "Clover" : r % 2 ? "Bramble" : "Ash");
            if (r % 11 == 4)
                record->SetFieldLink(kLinkedSire, 900);
            else if (r % 5)
                record->SetFieldLink(kLinkedSire, (r * 13) % 17);
            data.reg.m_allocated.Add(r);
            data.reg.PlaceRecord(CRegister::kAddRecord, r, record);
        }
    }
    ~IndexLinkKey() override { SetLinkedRecords(nullptr); }

    static constexpr int kAnimals = 60;
    CIndexedRegister data;
    CCountedLinks links;
};

CFieldItem* SireNameKey(BOOL ascending)
{
    auto* key =
        static_cast<CReferenceFieldItem*>(CreateReferenceItem(SiredSchema(), kLinkedSire, kIndexedName));
    key->SetAscending(ascending);
    // Keys read back from a file know no schema; the rebuild must not need it.
    key->m_pSchema = nullptr;
    return key;
}

CFieldItem* SireNumberKey(BOOL ascending)
{
    CFieldItem* key = CReferenceFieldType().CreateItem(kLinkedSire);
    key->SetAscending(ascending);
    return key;
}

// Sires are animals of the same register: their names are stored by the same pass that reads the
// animals, so the rebuild reads no linked record, whether the sires' names have a level of their own or
// share that of an index by name.
TEST_F(IndexLinkKey, RebuildOrdersBySireNameAsInsertionDoes)
{
    for (BOOL withNameIndex : {FALSE, TRUE}) {
        for (BOOL ascending : {TRUE, FALSE}) {
            const char* trace = ascending ? "up" : "down";
            CIndexItemList keys;
            keys.m_items.Add(SireNameKey(ascending));
            CRecordIndex* oneByOne = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
            for (int r = 0; r < kAnimals; ++r)
                oneByOne->InsertRecord(r, 0);
            CIndexItemList byName;
            AddNameKey(byName, !ascending);
            CRecordIndex* named = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
            // A key on the sire's number shares the link field: it must keep a level of its own.
            CIndexItemList byNumber;
            byNumber.m_items.Add(SireNumberKey(ascending));
            CRecordIndex* numbered = MakeIndex(data.reg, byNumber, CIndexConditionList(TRUE));
            CRecordIndex* rebuilt = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
            CWaitCursorHolder wait;
            links.m_reads.clear();
            if (withNameIndex)
                RebuildIndexes({named, numbered, rebuilt}, nullptr, 0, wait);
            else
                RebuildIndexes({numbered, rebuilt}, nullptr, 0, wait);
            EXPECT_TRUE(links.m_reads.empty()) << trace;
            ASSERT_EQ(rebuilt->GetCount(), kAnimals);
            ASSERT_EQ(numbered->GetCount(), kAnimals);
            for (int p = 0; p < kAnimals; ++p) {
                CRecordPtr a(&data.reg, oneByOne->GetAt(p));
                CRecordPtr b(&data.reg, rebuilt->GetAt(p));
                EXPECT_EQ(a->CompareBySortItems(*b.Get(), keys.m_items, 0), 0) << trace << " at " << p;
            }
            for (int p = 1; p < kAnimals; ++p) {
                CRecordPtr a(&data.reg, numbered->GetAt(p - 1));
                CRecordPtr b(&data.reg, numbered->GetAt(p));
                EXPECT_LE(a->CompareBySortItems(*b.Get(), byNumber.m_items, 0), 0) << "by number at " << p;
                if (!withNameIndex) continue;
                CRecordPtr c(&data.reg, named->GetAt(p - 1));
                CRecordPtr d(&data.reg, named->GetAt(p));
                EXPECT_LE(c->CompareBySortItems(*d.Get(), byName.m_items, 0), 0) << "by name at " << p;
            }
            // Animals whose sire has no name, then those without a sire, come last both ways.
            for (CRecordIndex* index : {oneByOne, rebuilt}) {
                CRecordPtr last(&data.reg, index->GetAt(kAnimals - 1));
                const auto* sire =
                    static_cast<CReferenceFieldType*>(last->GetTypedFieldValue(kLinkedSire, 0));
                EXPECT_TRUE(!sire || sire->m_bEmpty) << trace;
            }
        }
    }
}

// Two indexes by the sire's name, up and down, rebuilt together: each is sorted by its own order of the
// sires (put in order once for each), equal entries in record order as one-by-one insertion has them.
TEST_F(IndexLinkKey, IndexesBySireNameBothWaysRebuiltTogetherHoldTheirInsertionOrder)
{
    std::vector<CRecordIndex*> oneByOne, rebuilt;
    for (BOOL ascending : {TRUE, FALSE}) {
        CIndexItemList keys;
        keys.m_items.Add(SireNameKey(ascending));
        oneByOne.push_back(MakeIndex(data.reg, keys, CIndexConditionList(TRUE)));
        for (int r = 0; r < kAnimals; ++r)
            oneByOne.back()->InsertRecord(r, 0);
        rebuilt.push_back(MakeIndex(data.reg, keys, CIndexConditionList(TRUE)));
    }
    CWaitCursorHolder wait;
    RebuildIndexes(rebuilt, nullptr, 0, wait);
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        ASSERT_EQ(rebuilt[i]->GetCount(), kAnimals);
        for (int p = 0; p < kAnimals; ++p)
            EXPECT_EQ(rebuilt[i]->GetAt(p), oneByOne[i]->GetAt(p)) << (i == 0 ? "up" : "down") << " at " << p;
    }
}

// Animals of one sire, or of sires of one name, are ordered by their own names after it.
TEST_F(IndexLinkKey, AnimalsOfOneSireNameFollowTheNextKey)
{
    for (BOOL ascending : {TRUE, FALSE}) {
        CIndexItemList keys;
        keys.m_items.Add(SireNameKey(ascending));
        AddNameKey(keys, !ascending);
        CRecordIndex* oneByOne = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        for (int r = 0; r < kAnimals; ++r)
            oneByOne->InsertRecord(r, 0);
        CRecordIndex* rebuilt = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        CWaitCursorHolder wait;
        RebuildIndexes({rebuilt}, nullptr, 0, wait);
        ASSERT_EQ(rebuilt->GetCount(), kAnimals);
        for (int p = 0; p < kAnimals; ++p) {
            CRecordPtr a(&data.reg, oneByOne->GetAt(p));
            CRecordPtr b(&data.reg, rebuilt->GetAt(p));
            EXPECT_EQ(a->CompareBySortItems(*b.Get(), keys.m_items, 0), 0)
                << (ascending ? "up" : "down") << p;
        }
    }
}

// Sires kept in another register are read from it, once each however many animals they sired, and the
// order is still that of one-by-one insertion.
TEST_F(IndexLinkKey, RebuildReadsEachSireOfAnotherRegisterOnce)
{
    CIndexedRegister sires(SiredSchema());
    for (int r = 0; r < 17; ++r) {
        CRecord* record = sires.reg.CreateRecordObject();
        if (r % 4) record->SetFieldText(kIndexedName, r % 3 ? "Hazel" : "Yarrow");
        sires.reg.m_allocated.Add(r);
        sires.reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    CCountedLinks elsewhere(sires.table);
    SetLinkedRecords(&elsewhere);
    CIndexItemList keys;
    keys.m_items.Add(SireNameKey(FALSE));
    CRecordIndex* oneByOne = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    for (int r = 0; r < kAnimals; ++r)
        oneByOne->InsertRecord(r, 0);
    CRecordIndex* rebuilt = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    elsewhere.m_reads.clear();
    CWaitCursorHolder wait;
    RebuildIndexes({rebuilt}, nullptr, 0, wait);
    std::vector<int> distinct = elsewhere.m_reads;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct.size(), elsewhere.m_reads.size()) << "a sire was read twice";
    EXPECT_GT(distinct.size(), 5u);
    ASSERT_EQ(rebuilt->GetCount(), kAnimals);
    for (int p = 0; p < kAnimals; ++p) {
        CRecordPtr a(&data.reg, oneByOne->GetAt(p));
        CRecordPtr b(&data.reg, rebuilt->GetAt(p));
        EXPECT_EQ(a->CompareBySortItems(*b.Get(), keys.m_items, 0), 0) << p;
    }
    SetLinkedRecords(&links);
}

// Adds: the sire is named exactly `name`, ignoring case.
void AddSireNamed(CIndexConditionList& criteria, LPCTSTR name)
{
    CFieldCondition* condition = CreateReferenceCondition(SiredSchema(), kLinkedSire, kIndexedName);
    auto& text = static_cast<CTextFieldCondition&>(
        *static_cast<CReferenceFieldCondition*>(condition)->m_pSubCondition);
    text.m_strPattern = name;
    text.m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    criteria.m_conditions.Add(condition);
}

TEST_F(IndexLinkKey, ASearchBySireNameNarrowsOnlyAnIndexOrderedByIt)
{
    CIndexConditionList criteria(FALSE);
    AddSireNamed(criteria, "bramble");
    int brambles = 0;
    for (int r = 0; r < kAnimals; ++r) {
        CRecordPtr record(&data.reg, r);
        brambles += record->MatchesConditions(criteria.m_conditions, FALSE, 0);
    }
    ASSERT_GT(brambles, 1);
    for (BOOL ascending : {TRUE, FALSE}) {
        CIndexItemList keys;
        keys.m_items.Add(SireNameKey(ascending));
        CRecordIndex* bySireName = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        bySireName->RebuildFrom(nullptr, nullptr);
        int lower = 0, upper = kAnimals - 1;
        ASSERT_TRUE(bySireName->NarrowRange(criteria, lower, upper, 0));
        EXPECT_EQ(upper - lower + 1, brambles) << (ascending ? "up" : "down");
        for (int p = lower; p <= upper; ++p) {
            CRecordPtr record(&data.reg, bySireName->GetAt(p));
            EXPECT_TRUE(record->MatchesConditions(criteria.m_conditions, FALSE, 0)) << p;
        }
        EXPECT_EQ(bySireName->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0), lower);
        EXPECT_EQ(bySireName->Search(criteria, 0, bySireName->GetAt(lower), 0, 0), lower + 1)
            << "the excluded record is passed over";
    }
    // The sire's number orders these animals otherwise: the whole range is scanned.
    CIndexItemList byNumber;
    byNumber.m_items.Add(SireNumberKey(TRUE));
    CRecordIndex* bySireNumber = MakeIndex(data.reg, byNumber, CIndexConditionList(TRUE));
    bySireNumber->RebuildFrom(nullptr, nullptr);
    int lower = 0, upper = kAnimals - 1;
    ASSERT_TRUE(bySireNumber->NarrowRange(criteria, lower, upper, 0));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, kAnimals - 1);
    CIndexConditionList nobody(FALSE);
    AddSireNamed(nobody, "nobody");
    EXPECT_EQ(bySireNumber->Search(nobody, 0, CRecordIndex::kNoRecord, 0, 0), -1);
}

} // namespace

namespace {

TEST_F(IndexLinkKey, ASireColumnShowsTheSiresNameWhileTheCacheIsTrimmed)
{
    // A cache of one record: reading the sire's name pushes the animal out unless it is held.
    data.reg.SetCacheLimit(1);
    data.reg.ReleaseLoadedClusters(TRUE);
    const CCustomColumn sire(kLinkedSire);
    for (int r = 0; r < kAnimals; ++r) {
        if (r % 11 == 4) continue; // a sire number without a record
        CString expected;
        if (r % 5) expected.Format("No. %d", (r * 13) % 17);
        EXPECT_STREQ(sire.GetCellText(data.reg, r), expected) << r;
    }
}

} // namespace
