// A picker index's searches compare with the sort values it keeps: they must follow every committed change
// of a record and never keep a value an edit gave that was then cancelled.

#include "IndexFixtures.h"

#include "store/registers/TableTransaction.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class IndexKeyCache : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        m_picker = MakeIndex(m_data.reg, keys, CIndexConditionList(TRUE), CRecordIndex::kPicker);
        const char* names[] = {"C", "A", "E"};
        for (int r = 0; r < 3; ++r) {
            m_data.Add(r, names[r], r);
            m_data.reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
        }
    }
    // The record the picker finds by the name; -1 for none.
    int Find(LPCTSTR name)
    {
        CTextFieldType value;
        value.m_nFieldId = kIndexedName;
        value.SetTextOrEmpty(name);
        CIndexConditionList criteria(FALSE);
        value.AppendEqualCondition(criteria.m_conditions);
        const int position =
            m_picker->Search(criteria, 0, CRecordIndex::kNoRecord, 0, CFieldType::kCurrentValues);
        return position < 0 ? -1 : m_picker->GetAt(position);
    }
    std::vector<int> Entries() const
    {
        std::vector<int> entries;
        for (int p = 0; p < m_picker->GetCount(); ++p)
            entries.push_back(m_picker->GetAt(p));
        return entries;
    }

    CIndexedRegister m_data;
    CRecordIndex* m_picker = nullptr;
};

TEST_F(IndexKeyCache, ACancelledEditLeavesNoValueBehindAndACommittedOneIsFollowed)
{
    BeginTableTransaction(m_data.table, 0);
    CRecord* copy = m_data.reg.BeginUpdate(1);
    copy->SetFieldText(kIndexedName, "Z");
    // A search during the edit probes the record open for update first.
    Find("A");
    m_data.reg.CancelUpdate(copy);
    EXPECT_EQ(Find("A"), 1);
    EXPECT_EQ(Find("Z"), -1);

    copy = m_data.reg.BeginUpdate(1);
    copy->SetFieldText(kIndexedName, "Z");
    m_data.reg.CommitUpdate(copy);
    EndTableTransaction(m_data.table, TRUE, 0, TRUE);
    EXPECT_EQ(Entries(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Find("Z"), 1);
    EXPECT_EQ(Find("A"), -1);
    EXPECT_EQ(Find("E"), 2);
}

TEST_F(IndexKeyCache, ARolledBackRenameIsFoundByItsOldName)
{
    EXPECT_EQ(Find("E"), 2);
    BeginTableTransaction(m_data.table, 0);
    CRecord* copy = m_data.reg.BeginUpdate(2);
    copy->SetFieldText(kIndexedName, "B");
    m_data.reg.CommitUpdate(copy);
    EXPECT_EQ(Find("B"), 2);
    EndTableTransaction(m_data.table, FALSE, 0, TRUE);
    EXPECT_EQ(Entries(), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(Find("E"), 2);
    EXPECT_EQ(Find("B"), -1);
}

TEST_F(IndexKeyCache, ACommittedRenameIsFoundByItsOldNameWhileAProbedRecordIsOpen)
{
    m_data.Add(3, "G", 3);
    m_data.Add(4, "I", 4);
    // Built afresh, the picker keeps no values yet.
    m_picker->RebuildFrom(nullptr, nullptr);
    ASSERT_EQ(Entries(), (std::vector<int>{1, 0, 2, 3, 4}));
    BeginTableTransaction(m_data.table, 0);
    // The search for I's entry probes E first, whose edit would send it the wrong way.
    CRecord* open = m_data.reg.BeginUpdate(2);
    open->SetFieldText(kIndexedName, "Z");
    CRecord* copy = m_data.reg.BeginUpdate(4);
    copy->SetFieldText(kIndexedName, "B");
    m_data.reg.CommitUpdate(copy);
    EXPECT_EQ(Entries(), (std::vector<int>{1, 4, 0, 2, 3}));
    m_data.reg.CommitUpdate(open);
    EndTableTransaction(m_data.table, TRUE, 0, TRUE);
    EXPECT_EQ(Entries(), (std::vector<int>{1, 4, 0, 3, 2}));
    EXPECT_EQ(Find("Z"), 2);
    EXPECT_EQ(Find("I"), -1);
}

TEST_F(IndexKeyCache, APickerWithConditionsFollowsRecordsThatEnterLeaveOrStayOutside)
{
    // The names "E", by count.
    CIndexItemList byCount;
    AddCountKey(byCount, TRUE);
    CIndexConditionList named(FALSE);
    AddNameEquals(named, "E");
    CRecordIndex* picker = MakeIndex(m_data.reg, byCount, named, CRecordIndex::kPicker);
    picker->RebuildFrom(nullptr, nullptr);
    ASSERT_EQ(picker->GetCount(), 1);
    BeginTableTransaction(m_data.table, 0);
    const struct
    {
        int r;
        LPCTSTR name;
    } renames[] = {{0, "D"}, {1, "E"}, {2, "F"}};
    for (const auto& rename : renames) {
        CRecord* copy = m_data.reg.BeginUpdate(rename.r);
        copy->SetFieldText(kIndexedName, rename.name);
        m_data.reg.CommitUpdate(copy);
    }
    EndTableTransaction(m_data.table, TRUE, 0, TRUE);
    ASSERT_EQ(picker->GetCount(), 1);
    EXPECT_EQ(picker->GetAt(0), 1);
}

} // namespace
