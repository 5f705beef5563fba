/*
 * Tests indexes keyed on a time of day: how conditions narrow the range to be searched, and where
 * records without a time are placed. A small schema with a name and a time field backs
 * CTimedRecord, and the fixture puts such records into a register. Placing a record does not enter
 * it in an index, so each test inserts it or rebuilds afterwards. Times are minutes since
 * midnight, and NO_TIME stands for an empty one.
 */
#include "IndexFixtures.h"

#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kTimedAt = 437;

// Visits with a time of day and a name.
class CTimedRecord : public CRecord
{
    // Lets RUNTIME_CLASS name the class in the schema, so that the register can create records
    // from it; this needs the constructor without arguments.
    DECLARE_DYNCREATE(CTimedRecord)
public:
    CTimedRecord();
    CRecord* Clone() const override { return nullptr; }
};

const CRecordSchema& TimedSchema()
{
    // Built once, on first use, and never deleted, because every CTimedRecord keeps a pointer to
    // it. The fields and the name format are set before Finish is called.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kIndexedName, 0, "Name\nName\nName\nName\n20", "");
        made->AddTimeField(kTimedAt, 0, "At\nAt\nAt\nAt\n5");
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Visit";
        made->m_strPluralName = "visits";
        made->m_pRecordClass = RUNTIME_CLASS(CTimedRecord);
        return made;
    }();
    return *schema;
}

IMPLEMENT_DYNCREATE(CTimedRecord, CRecord)

CTimedRecord::CTimedRecord()
{
    // SizeValueArrays takes no argument, so the schema must be in place before it runs.
    m_pSchema = &TimedSchema();
    SizeValueArrays();
}

CFieldItem* TimeKey(BOOL ascending)
{
    CFieldItem* key = CTimeFieldType().CreateItem(kTimedAt);
    key->SetAscending(ascending);
    return key;
}

void AddTimeCondition(CIndexConditionList& criteria, int op, int minutes)
{
    // The cast relies on CTimeFieldType creating its own kind of condition; the field type and the
    // cast must be changed together.
    auto* condition = static_cast<CTimeFieldCondition*>(CTimeFieldType().CreateCondition(kTimedAt));
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOperator = op;
    condition->m_nMinutes = minutes;
    criteria.m_conditions.Add(condition);
}

void AddExactName(CIndexConditionList& criteria, LPCTSTR name)
{
    auto* condition = static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = name;
    // The whole name must match but case does not count: "Smith" finds "smith" and "SMITH".
    condition->m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    criteria.m_conditions.Add(condition);
}

class IndexTimeKey : public ::testing::Test
{
protected:
    IndexTimeKey() : data(TimedSchema()) {}

    // Record r at the time (NO_TIME for none) with the name.
    void Visit(int r, int minutes, LPCTSTR name)
    {
        CRecord* record = data.reg.CreateRecordObject();
        record->SetFieldText(kIndexedName, name);
        // Without a time the field is left unset, so the record has no value there rather than
        // midnight, which is 0.
        if (minutes != NO_TIME) record->SetFieldTime(kTimedAt, minutes);
        data.reg.m_allocated.Add(r);
        data.reg.PlaceRecord(CRegister::kAddRecord, r, record);
    }

    // Collects matching record numbers in index order. Each search resumes one past the last hit,
    // since starting at p again would find the same entry forever; a negative result ends the
    // loop.
    std::vector<int> Found(CRecordIndex& index, const CIndexConditionList& criteria)
    {
        std::vector<int> found;
        for (int p = index.Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0); p >= 0;
             p = index.Search(criteria, p + 1, CRecordIndex::kNoRecord, 0, 0))
            found.push_back(index.GetAt(p));
        return found;
    }

    CIndexedRegister data;
};

TEST_F(IndexTimeKey, TheTimeNarrowsAndTheNameNarrowsOnlyUnderAnEqualTime)
{
    Visit(0, 11 * 60, "Smith");
    Visit(1, 12 * 60, "Jones");
    Visit(2, 12 * 60, "smith");
    Visit(3, 12 * 60 + 1, "Smith");
    Visit(4, 12 * 60 + 1, "Adams");
    Visit(5, 15 * 60, "SMITH");
    Visit(6, NO_TIME, "Smith");
    CIndexItemList keys;
    keys.m_items.Add(TimeKey(TRUE));
    AddNameKey(keys, TRUE);
    CRecordIndex* index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    // The sorted order is records 0, 1, 2, 4, 3, 5, 6: Adams precedes Smith at 12:01, and the
    // visit without a time is last.
    index->RebuildFrom(nullptr, nullptr);
    ASSERT_EQ(index->GetCount(), 7);

    CIndexConditionList later(FALSE);
    AddTimeCondition(later, kTimeOpLater, 12 * 60);
    AddExactName(later, "Smith");
    int lower = 0, upper = 6;
    ASSERT_TRUE(index->NarrowRange(later, lower, upper, 0));
    EXPECT_EQ(lower, 1) << "from 12:00 on: the time narrows, the name (Jones first) does not";
    EXPECT_EQ(upper, 6) << "later than has no upper bound";
    // The narrowed range is wider than the result: it still holds noon at positions 1 and 2 and
    // the empty time at 6. Search tests the entries, so record 2 drops out for its time and record
    // 4 for its name.
    EXPECT_EQ(Found(*index, later), (std::vector<int>{3, 5}));

    CIndexConditionList noon(FALSE);
    AddTimeCondition(noon, kTimeOpEqual, 12 * 60);
    AddExactName(noon, "Smith");
    // NarrowRange changes both bounds in place, so they are set back to the full range.
    lower = 0;
    upper = 6;
    ASSERT_TRUE(index->NarrowRange(noon, lower, upper, 0));
    EXPECT_EQ(lower, upper) << "the name narrows to the one Smith of 12:00";
    EXPECT_EQ(index->GetAt(lower), 2);
    EXPECT_EQ(Found(*index, noon), (std::vector<int>{2}));
}

TEST_F(IndexTimeKey, EmptyTimesComeLastInBothDirectionsAsOneByOneInsertionPlacesThem)
{
    // Midnight is 0 and occurs twice, to show that it sorts as a real time and is not taken for an
    // empty one.
    const int times[] = {23 * 60 + 59, NO_TIME, 0, 12 * 60, NO_TIME, 0, 6 * 60 + 30, 23 * 60 + 59};
    for (BOOL ascending : {TRUE, FALSE}) {
        CIndexedRegister visits(TimedSchema());
        CIndexItemList keys;
        keys.m_items.Add(TimeKey(ascending));
        CRecordIndex* oneByOne = MakeIndex(visits.reg, keys, CIndexConditionList(TRUE));
        for (int r = 0; r < int(std::size(times)); ++r) {
            CRecord* record = visits.reg.CreateRecordObject();
            if (times[r] != NO_TIME) record->SetFieldTime(kTimedAt, times[r]);
            visits.reg.m_allocated.Add(r);
            visits.reg.PlaceRecord(CRegister::kAddRecord, r, record);
            oneByOne->InsertRecord(r, 0);
        }
        CRecordIndex* rebuilt = MakeIndex(visits.reg, keys, CIndexConditionList(TRUE));
        rebuilt->RebuildFrom(nullptr, nullptr);
        ASSERT_EQ(rebuilt->GetCount(), int(std::size(times)));
        for (int p = 0; p < rebuilt->GetCount(); ++p) {
            // Times are compared, not record numbers, so the check concerns the order of the
            // values alone.
            EXPECT_EQ(times[oneByOne->GetAt(p)], times[rebuilt->GetAt(p)])
                << (ascending ? "up " : "down ") << p;
            // Two of the eight records have no time, so positions 6 and 7 must be the empty ones
            // in either direction; reversing the key does not bring them to the front.
            const bool tail = p >= rebuilt->GetCount() - 2;
            EXPECT_EQ(times[rebuilt->GetAt(p)] == NO_TIME, tail) << (ascending ? "up " : "down ") << p;
        }
        EXPECT_EQ(times[rebuilt->GetAt(0)], ascending ? 0 : 23 * 60 + 59);
    }
}

} // namespace
