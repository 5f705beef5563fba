/*
 * Checks the register's table of indexes: finding, describing, naming and removing them, picking
 * the narrowest one for a set of conditions and creating the uniqueness index. NamedIndex only
 * adds an index to the table, which is enough where names and flags are tested. Where entries
 * count, the test rebuilds the indexes itself or relies on CreateUniquenessIndex, which builds at
 * once.
 */
#include "IndexFixtures.h"

#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

// Sorts by count, which matters to the narrowest-index test, and leaves the new index unbuilt.
CRecordIndex* NamedIndex(CRegister& reg, LPCTSTR name, LPCTSTR description,
                         int kind = CRecordIndex::kOrdinary)
{
    CIndexItemList keys;
    AddCountKey(keys, TRUE);
    auto* index =
        new CRecordIndex(name, description, &reg, keys, CIndexConditionList(TRUE), kind, nullptr, FALSE, -1);
    reg.AddIndex(index);
    return index;
}

TEST(RegisterIndexTable, FindsRenamesAndRemovesInAnyCase)
{
    CIndexedRegister data;
    CRecordIndex* uniq = NamedIndex(data.reg, "d-uniq", "");
    CRecordIndex* byCount = NamedIndex(data.reg, "bycount", "By count");
    NamedIndex(data.reg, "byname", "By name");
    EXPECT_EQ(data.reg.FindIndex("D-UNIQ"), uniq);
    EXPECT_EQ(data.reg.FindIndexByName("ByCount"), byCount);
    EXPECT_EQ(data.reg.FindIndex("none"), nullptr);

    EXPECT_FALSE(data.reg.SetIndexDescription("bycount", "BY NAME")) << "another index's description";
    EXPECT_FALSE(data.reg.SetIndexDescription("bycount", ""));
    // Neither refusal, for a description in use or an empty one, marks the register as modified.
    EXPECT_FALSE(data.reg.m_bModified);
    EXPECT_TRUE(data.reg.SetIndexDescription("bycount", "BY COUNT")) << "its own, in other letters";
    EXPECT_EQ(byCount->m_strDescription, "BY COUNT");
    EXPECT_TRUE(data.reg.m_bModified);

    // Cleared so that the next checks show the effect of the removals alone.
    data.reg.m_bModified = FALSE;
    EXPECT_TRUE(data.reg.RemoveIndex("BYNAME", FALSE));
    EXPECT_FALSE(data.reg.m_bModified) << "mark 0 leaves the flag alone";
    // The index went with the call above, so there is nothing left to remove.
    EXPECT_FALSE(data.reg.RemoveIndex("byname", TRUE));
    EXPECT_TRUE(data.reg.RemoveIndex("bycount", TRUE));
    EXPECT_TRUE(data.reg.m_bModified);
    EXPECT_TRUE(data.reg.m_bIndexSetChanged);
    EXPECT_EQ(data.reg.GetIndexCount(), 1);
}

TEST(RegisterIndexTable, MakesTheFirstFreeName)
{
    CIndexedRegister data;
    NamedIndex(data.reg, "#0", "A");
    NamedIndex(data.reg, "#2", "B");
    // The gap between "#0" and "#2" is filled before a higher number is used.
    EXPECT_EQ(data.reg.MakeUniqueIndexName(), "#1");
}

// Counts run 0 to 3 over 20 records, so five have count 3. Indexes sorted by count can narrow the
// condition to those five; the one sorted by name cannot. "sel" is passed over because it has
// conditions of its own. The first and second indexes tie at five, and the one added earlier wins.
TEST(RegisterIndexTable, TheNarrowestIndexOfTheKindWithoutConditions)
{
    CIndexedRegister data;
    for (int r = 0; r < 20; ++r)
        data.Add(r, "R", r % 4);
    CIndexItemList byName;
    AddNameKey(byName, TRUE);
    CIndexConditionList some(FALSE);
    CIntFieldType three;
    three.m_nFieldId = kIndexedCount;
    three.SetNumber(3);
    // Turns the number held by the field type into a condition that the count equals 3.
    three.AppendEqualCondition(some.m_conditions);

    CRecordIndex* picker = NamedIndex(data.reg, "picker", "", CRecordIndex::kPicker);
    CRecordIndex* selective =
        new CRecordIndex("sel", "Sel", &data.reg, byName, some, CRecordIndex::kOrdinary, nullptr, FALSE, -1);
    data.reg.AddIndex(selective);
    CRecordIndex* names = MakeIndex(data.reg, byName, CIndexConditionList(TRUE));
    CRecordIndex* first = NamedIndex(data.reg, "first", "First");
    CRecordIndex* second = NamedIndex(data.reg, "second", "Second");
    for (CRecordIndex* index : {picker, selective, names, first, second})
        index->RebuildFrom(nullptr, nullptr);
    int count = -1;
    EXPECT_EQ(data.reg.FindNarrowestIndex(CRecordIndex::kOrdinary, some, &count), first);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(data.reg.FindNarrowestIndex(CRecordIndex::kPicker, some, &count), picker);
    EXPECT_EQ(data.reg.FindNarrowestIndex(2, some, &count), nullptr);
    // With no index to offer, the count is set to 0 and does not keep its earlier value.
    EXPECT_EQ(count, 0);
}

TEST(RegisterIndexTable, TheUniquenessIndexSortsByTheUniqueFields)
{
    CIndexedRegister data;
    data.Add(1, "Clover", 1);
    data.Add(2, "Apple", 2);
    CColumnList leading;
    BuildColumnList(leading, {kIndexedFlag, 0});
    CRecordIndex* uniq = CreateUniquenessIndex(data.reg, leading);
    EXPECT_EQ(data.reg.FindIndex("d-uniq"), uniq);
    EXPECT_EQ(uniq->m_nKind, CRecordIndex::kPicker);
    EXPECT_TRUE(uniq->m_strDescription.IsEmpty());
    // Only the unique fields sort the index; the leading column passed in adds to the columns but
    // not to the keys.
    EXPECT_EQ(uniq->m_sortKeys.GetSize(), data.reg.GetSchema()->m_uniqueKeyFields.GetSize());
    EXPECT_EQ(uniq->m_columns.GetSize(), 1 + data.reg.GetSchema()->m_uniqueKeyFields.GetSize());
    EXPECT_EQ(uniq->GetCount(), 2) << "built at once, every record selected";
}

} // namespace
