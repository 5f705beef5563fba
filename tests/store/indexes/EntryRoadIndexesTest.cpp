#include "IndexFixtures.h"

#include "store/registers/EntryDialog.h"
#include "store/registers/UpdateLock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the entry dialog does: renames the record when it is to, and answers as set.
struct CRoadIndexDialog
{
    BOOL accepted = TRUE;
    BOOL changed = TRUE;
    const char* rename = nullptr;
};
// Global because the opener is a plain function with no fixture to look into. SetUp resets it,
// otherwise one test's rename would carry over into the next.
CRoadIndexDialog g_roadIndexDialog;

BOOL RoadIndexDialog(CRecord& record, const CEntryDialogRequest&, CEntryDialogResult& result)
{
    // The rename is made before the answer is given, so on a refusal the record has already been
    // altered and the register has to undo it.
    if (g_roadIndexDialog.rename) record.SetFieldText(kIndexedName, g_roadIndexDialog.rename);
    result.m_bAccepted = g_roadIndexDialog.accepted;
    result.m_bChanged = g_roadIndexDialog.changed;
    return TRUE;
}

// Lists the record numbers in index order, so {1, 0, 2} means that record 1 sorts first.
std::vector<int> RoadEntries(const CRecordIndex& index)
{
    std::vector<int> entries;
    for (int p = 0; p < index.GetCount(); ++p)
        entries.push_back(index.GetAt(p));
    return entries;
}

// A register without a document: the roads run the table's own transaction, and both index kinds
// end as the committed records say.
class EntryRoadIndexes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = SetEntryDialogOpener(RoadIndexDialog);
        g_roadIndexDialog = CRoadIndexDialog();
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        CIndexConditionList conditions{TRUE};
        m_deferred = MakeIndex(m_data.reg, keys, conditions, CRecordIndex::kOrdinary);
        m_immediate = MakeIndex(m_data.reg, keys, conditions, CRecordIndex::kPicker);
        for (int r = 0; r < 3; ++r) {
            // Records 0, 1 and 2 are named "C", "A" and "E", which sort as 1, 0, 2. Each is
            // entered into the indexes by hand, since adding it here does not go through the entry
            // dialog.
            m_data.Add(r, r == 0 ? "C" : r == 1 ? "A" : "E", r);
            m_data.reg.UpdateIndexes(r, CRegister::kInsertIntoIndexes, CRegister::kAllIndexes, 0);
        }
    }
    void TearDown() override { SetEntryDialogOpener(m_previous); }
    void ExpectBoth(const std::vector<int>& entries)
    {
        EXPECT_EQ(entries, RoadEntries(*m_deferred));
        EXPECT_EQ(entries, RoadEntries(*m_immediate));
    }

    CEntryDialogOpener m_previous = nullptr;
    CIndexedRegister m_data;
    CRecordIndex* m_deferred = nullptr;
    CRecordIndex* m_immediate = nullptr;
    // Declared after the register, so a lock still held here is released before the register is
    // destroyed.
    std::unique_ptr<CUpdateLock> m_lock;
    int m_number = -1;
};

TEST_F(EntryRoadIndexes, CancelledAddLeavesTheIndexesAndAnAcceptedOneJoinsThem)
{
    // "B" would sort between "A" and "C". The cancelled add must leave no trace of it.
    g_roadIndexDialog.rename = "B";
    g_roadIndexDialog.accepted = FALSE;
    EXPECT_FALSE(m_data.reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &m_lock, &m_number));
    ExpectBoth({1, 0, 2});
    EXPECT_FALSE(m_data.reg.IsInTransaction());

    g_roadIndexDialog.accepted = TRUE;
    EXPECT_TRUE(m_data.reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &m_lock, &m_number));
    // The cancelled add used up no number, so the accepted one gets 3, the next after 0 to 2. It
    // then stands between records 1 and 0.
    EXPECT_EQ(3, m_number);
    ExpectBoth({1, 3, 0, 2});
}

TEST_F(EntryRoadIndexes, EditMovesTheRecordOnlyWhenAChangeIsAccepted)
{
    g_roadIndexDialog.rename = "F";
    // The dialog is still accepted, but it reports no change. That alone is enough for the edit to
    // return FALSE and for the name to go back to "A".
    g_roadIndexDialog.changed = FALSE;
    EXPECT_FALSE(m_data.reg.EditRecord(1, 0, nullptr, &m_lock, nullptr));
    ExpectBoth({1, 0, 2});
    EXPECT_EQ("A", m_data.reg.GetRecord(1)->GetFieldText(kIndexedName, 0));

    g_roadIndexDialog.changed = TRUE;
    EXPECT_TRUE(m_data.reg.EditRecord(1, 0, nullptr, &m_lock, nullptr));
    // "A" has become "F", which moves record 1 from the front to the end.
    ExpectBoth({0, 2, 1});
    EXPECT_FALSE(m_data.reg.IsInTransaction());
}

} // namespace
