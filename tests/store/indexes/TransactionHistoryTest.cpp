/*
 * Tests what the end of a table transaction does beyond storing values: the history lines it
 * writes for changed fields, the calls it makes to a register's hook, and the commands a register
 * refuses while a transaction is open. The record class supplies a hook that logs each call to two
 * global lists, which the fixture clears before each test. Changes go through CLoggedChange, which
 * opens an update and commits it when destroyed, so it must be gone before EndTableTransaction.
 * The time of day is held fixed to make the stamps predictable.
 */
#include "IndexFixtures.h"

#include "persist/PreferenceValues.h"
#include "persist/ValueRestorer.h"
#include "store/records/RecordSet.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "values/PartialDate.h"
#include "values/TimeOfDay.h"
#include "values/TimeOfDayValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kLoggedHistory = 463;
// 9:05 in the morning, as 545 minutes since midnight.
constexpr int kLoggedMinutes = 9 * 60 + 5;
constexpr UINT kLoggedCommand = 33000;

// Tells what the hooks heard, in order; the first follow-up changes record 0 once more.
std::vector<CString> g_heard;
// The lists as the hooks walk them: "added numbers/changed numbers", each in walk order.
std::vector<CString> g_walked;

// Writes each call down as text, with the sizes of the two lists in g_heard and their members in
// g_walked. Begin and end carry no lists and go to g_heard alone.
class CLoggingHook : public CRegisterHook
{
public:
    using CRegisterHook::CRegisterHook;
    void BeginUpdate(int mode) override { g_heard.push_back("begin"); }
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override
    {
        g_heard.push_back(Lists("commit", added, changed));
        g_walked.push_back(Walk("commit", added, changed));
    }
    void RollBackUpdate(const CRecordSet& added, const CRecordSet& changed) override
    {
        g_heard.push_back(Lists("rollback", added, changed));
        g_walked.push_back(Walk("rollback", added, changed));
    }
    // Defined further down, because it needs CLoggedChange.
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    void EndUpdate(int mode) override { g_heard.push_back("end"); }
    // Makes the next AfterRecordsChanged change a record itself; it works once and is then off
    // again.
    BOOL m_bFollowUp = FALSE;

private:
    static CString Lists(LPCTSTR what, const CRecordSet& added, const CRecordSet& changed)
    {
        CString text;
        text.Format("%s %d/%d", what, added.GetCount(), changed.GetCount());
        return text;
    }
    // With 2 and 3 added and 0 and 1 changed, this gives "commit 2,3,/0,1,". Two empty lists leave
    // just the slash.
    static CString Walk(LPCTSTR what, const CRecordSet& added, const CRecordSet& changed)
    {
        CString text = what;
        for (const CRecordSet* pList : {&added, &changed}) {
            text += pList == &added ? " " : "/";
            // Each search starts one past the last member found; without the + 1 it would find the
            // same member for ever.
            for (int r = pList->NextMember(0); r != CRecordSet::kNoRecord; r = pList->NextMember(r + 1)) {
                CString number;
                number.Format("%d,", r);
                text += number;
            }
        }
        return text;
    }
};

class CLoggedRecord : public CRecord
{
    DECLARE_DYNCREATE(CLoggedRecord)
public:
    CLoggedRecord();
    CRecord* Clone() const override { return nullptr; }
    // This is how the logging hook gets into the register: GetHook later returns an object made
    // here.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return new CLoggingHook(pRegister);
    }
    // Handles one command, so that routing can be seen to arrive.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Only the command number counts; the code and the other arguments are ignored.
        return nID == kLoggedCommand;
    }
};

IMPLEMENT_DYNCREATE(CLoggedRecord, CRecord)

const CRecordSchema& LoggedSchema()
{
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kIndexedName, 0, "Name\nName\nName\nName\n20", "");
        made->AddCountField(kIndexedCount, 0, "Count\nCount\nCnt\nCount\n4");
        made->AddAdminFields();
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CLoggedRecord);
        return made;
    }();
    return *schema;
}

// Stands after LoggedSchema, which is not declared ahead and itself needs the complete class for
// RUNTIME_CLASS.
CLoggedRecord::CLoggedRecord()
{
    m_pSchema = &LoggedSchema();
    SizeValueArrays();
}

// Changes the record through an update; the change is made on the copy returned, then committed.
class CLoggedChange
{
public:
    // Record r must exist: BeginUpdate gives null for a free number, and the copy is used
    // unchecked.
    CLoggedChange(CRegister& reg, int r) : m_reg(reg), m_pCopy(reg.BeginUpdate(r)) {}
    // An unnamed CLoggedChange commits at the end of its statement, a named one at the end of its
    // block. That is why the tests put named ones in braces of their own.
    ~CLoggedChange() { m_reg.CommitUpdate(m_pCopy); }
    CRecord* operator->() const { return m_pCopy; }
    // Not copyable, since two objects holding one copy would commit it twice.
    CLoggedChange(const CLoggedChange&) = delete;
    CLoggedChange& operator=(const CLoggedChange&) = delete;

private:
    CRegister& m_reg;
    CRecord* m_pCopy;
};

void CLoggingHook::AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed)
{
    g_heard.push_back(Lists("after", added, changed));
    g_walked.push_back(Walk("after", added, changed));
    if (m_bFollowUp) {
        // Switched off before the change is made, as that change brings another call to this
        // method; left on, the rounds would not end.
        m_bFollowUp = FALSE;
        CLoggedChange(*m_pRegister, 0)->SetFieldNumber(kIndexedCount, 99);
    }
}

class TransactionHistoryTest : public ::testing::Test
{
protected:
    // `keep` takes the preference's value before the body sets it to TRUE, and puts it back when
    // the test is over.
    TransactionHistoryTest() : data(LoggedSchema()), keep(MaintainHistoryField)
    {
        MaintainHistoryField = TRUE;
        SetTimeOfDayForTests(kLoggedMinutes);
        // The lists are global and would otherwise still hold what an earlier test logged.
        g_heard.clear();
        g_walked.clear();
        // The -1 leaves Amber without a count, so her first number is reported as added, while
        // Basil starts with 2.
        data.Add(0, "Amber", -1);
        data.Add(1, "Basil", 2);
    }
    // The fixed time is global as well and must not reach later tests.
    ~TransactionHistoryTest() override { SetTimeOfDayForTests(NO_TIME); }

    // Builds the start of a history line from today's date and the fixed time, using the user's
    // date and clock settings as they stand.
    static CString Stamp()
    {
        CPartialDate today;
        today.SetToday();
        return today.Format(OutputDateFormat) + " " + FormatTime(kLoggedMinutes, Use24HourClock) + ": ";
    }
    CString History(int r) { return data.reg.GetRecord(r)->GetFieldText(kLoggedHistory, 0); }

    CIndexedRegister data;
    CValueRestorer keep;
};

TEST_F(TransactionHistoryTest, ChangedFieldsWriteOneLineEachOldestFirst)
{
    // Set directly on the record, outside any transaction, so it counts as text that was there at
    // the start.
    data.reg.GetRecord(1)->SetFieldText(kLoggedHistory, "earlier");
    BeginTableTransaction(data.table, 0);
    // Record 0: a case-only change, then a count added over two changes that compare start with end.
    CLoggedChange(data.reg, 0)->SetFieldText(kIndexedName, "AMBER");
    CLoggedChange(data.reg, 0)->SetFieldNumber(kIndexedCount, 5);
    CLoggedChange(data.reg, 0)->SetFieldNumber(kIndexedCount, 6);
    // Record 1: the count cleared, and the update stamp, which says nothing.
    {
        CLoggedChange basil(data.reg, 1);
        basil->ClearField(kIndexedCount);
        basil->StampUpdated();
    }
    EndTableTransaction(data.table, TRUE, 0, TRUE);

    // The count went from none to 5 to 6, yet gives one "added" line and no "updated". New lines
    // follow the text already there, parted by a line break.
    EXPECT_EQ(History(0), Stamp() + "Name updated\r\n" + Stamp() + "Count added");
    EXPECT_EQ(History(1), "earlier\r\n" + Stamp() + "Count deleted");
}

// With a cache of two records, the changed copies are packed while the transaction goes on; their
// start values come back with them when they are unpacked to be committed.
TEST_F(TransactionHistoryTest, ChangesPackedDuringTheTransactionStillWriteTheirLines)
{
    constexpr int kRecords = 40;
    for (int r = 2; r < kRecords; ++r)
        data.Add(r, "Clover", r);
    data.reg.SetCacheLimit(2);
    BeginTableTransaction(data.table, 0);
    for (int r = 0; r < kRecords; ++r)
        CLoggedChange(data.reg, r)->SetFieldNumber(kIndexedCount, 1000 + r);
    // Shows that packing really took place; with all 40 records still loaded the test would prove
    // nothing.
    EXPECT_LT(data.reg.GetLoadedCount(), kRecords / 2);
    EndTableTransaction(data.table, TRUE, 0, TRUE);
    // Record 0 is the one that began without a count. Record 5, for example, goes from 5 to 1005
    // and so reads "updated".
    for (int r = 0; r < kRecords; ++r)
        EXPECT_EQ(History(r), Stamp() + (r == 0 ? "Count added" : "Count updated")) << r;
}

TEST_F(TransactionHistoryTest, OnlyStampsOrNoPreferenceWriteNothing)
{
    // The first round only stamps the record with the preference on; the second makes a real
    // change with it off.
    for (const BOOL keepHistory : {TRUE, FALSE}) {
        MaintainHistoryField = keepHistory;
        BeginTableTransaction(data.table, 0);
        {
            CLoggedChange change(data.reg, 0);
            if (keepHistory)
                change->StampUpdated();
            else
                change->SetFieldText(kIndexedName, "Other");
        }
        EndTableTransaction(data.table, TRUE, 0, TRUE);
        EXPECT_EQ(History(0), "") << keepHistory;
    }
}

TEST_F(TransactionHistoryTest, AddedRecordGetsTheCreationLineInPlaceOfItsText)
{
    BeginTableTransaction(data.table, 0);
    data.Add(2, "Clover", 1)->SetFieldText(kLoggedHistory, "copied from a template");
    // The record was put in directly and not by CommitNewRecord, so the test enters it in both
    // lists of additions itself.
    data.reg.m_added.Add(2);
    data.reg.m_notifyAdded.Add(2);
    EndTableTransaction(data.table, TRUE, 0, TRUE);
    EXPECT_EQ(History(2), Stamp() + "record created");
}

TEST_F(TransactionHistoryTest, HooksHearEveryStepAndFollowUpsUntilQuiet)
{
    // The cast holds because this register's hook comes from CLoggedRecord::CreateRegisterHook.
    static_cast<CLoggingHook*>(data.reg.GetHook())->m_bFollowUp = TRUE;
    BeginTableTransaction(data.table, 0);
    CLoggedChange(data.reg, 1)->SetFieldNumber(kIndexedCount, 3);
    EndTableTransaction(data.table, TRUE, 0, TRUE);
    // The first "after" sees empty lists and changes record 0, which causes a second round showing
    // 0/1. That round changes nothing more, so "end" follows.
    EXPECT_EQ(g_heard, (std::vector<CString>{"begin", "commit 0/1", "after 0/0", "after 0/1", "end"}));
    EXPECT_EQ(data.reg.GetRecord(0)->GetFieldInt(kIndexedCount, 0, 0), 99);
    EXPECT_FALSE(data.reg.IsInTransaction());

    g_heard.clear();
    BeginTableTransaction(data.table, 0);
    CLoggedChange(data.reg, 1)->SetFieldNumber(kIndexedCount, 4);
    EndTableTransaction(data.table, FALSE, 0, TRUE);
    // A roll-back is heard once, with neither "after" nor "end", and record 1 keeps the 3
    // committed before.
    EXPECT_EQ(g_heard, (std::vector<CString>{"begin", "rollback 0/1"}));
    EXPECT_EQ(data.reg.GetRecord(1)->GetFieldInt(kIndexedCount, 0, 0), 3);
}

TEST_F(TransactionHistoryTest, HooksWalkTheListsInAscendingOrderAndAnAddedRecordStaysAdded)
{
    for (const BOOL commit : {TRUE, FALSE}) {
        g_walked.clear();
        BeginTableTransaction(data.table, 0);
        // Made and changed in descending order; the newest added record is changed as well.
        CRecord* pNew[2];
        for (auto& p : pNew)
            p = data.reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        // The higher number is committed first, so ascending lists cannot simply come from the
        // order of the calls.
        data.reg.CommitNewRecord(pNew[1]);
        data.reg.CommitNewRecord(pNew[0]);
        const int last = pNew[1]->m_nRecordNumber;
        // A record added in this transaction and then changed is listed as added only: 3 shows
        // before the slash and not after it.
        CLoggedChange(data.reg, last)->SetFieldNumber(kIndexedCount, 7);
        CLoggedChange(data.reg, 1)->SetFieldNumber(kIndexedCount, 8);
        CLoggedChange(data.reg, 0)->SetFieldNumber(kIndexedCount, 9);
        EndTableTransaction(data.table, commit, 0, TRUE);
        // The follow-up round starts from lists the end phases have emptied.
        const CString lists = commit ? "2,3,/0,1," : "4,5,/0,1,";
        EXPECT_EQ(g_walked, commit ? (std::vector<CString>{"commit " + lists, "after /"})
                                   : (std::vector<CString>{"rollback " + lists}));
    }
    // The roll-back took its records out again and left the committed values.
    EXPECT_EQ(data.reg.m_allocated.GetCount(), 4);
    // The 7 was committed in the first round; the second round gave its 7 to record 5, which is
    // gone.
    EXPECT_EQ(data.reg.GetRecord(3)->GetFieldInt(kIndexedCount, 0, 0), 7);
    EXPECT_EQ(data.reg.GetRecord(0)->GetFieldInt(kIndexedCount, 0, 0), 9);
}

TEST_F(TransactionHistoryTest, CommandsReachRecordsOnlyOutsideTransactions)
{
    // Noted so that the check below can show that asking for records that do not exist creates no
    // clusters for them.
    const int clusters = data.reg.GetHighestClusterIndex();
    EXPECT_TRUE(data.reg.RouteCommandToRecord(1, kLoggedCommand, 0, nullptr, nullptr));
    EXPECT_TRUE(data.reg.RouteCommandToType(kLoggedCommand, 0, nullptr, nullptr));
    EXPECT_FALSE(data.reg.RouteCommandToRecord(1, kLoggedCommand + 1, 0, nullptr, nullptr));
    for (const int r : {CRecordSet::kNoRecord, 5, -1})
        EXPECT_FALSE(data.reg.RouteCommandToRecord(r, kLoggedCommand, 0, nullptr, nullptr)) << r;
    EXPECT_EQ(data.reg.GetHighestClusterIndex(), clusters);
    BeginTableTransaction(data.table, 0);
    // The same command was accepted before the transaction began, so the open transaction alone
    // makes the difference.
    EXPECT_FALSE(data.reg.RouteCommandToRecord(1, kLoggedCommand, 0, nullptr, nullptr));
    EXPECT_FALSE(data.reg.RouteCommandToType(kLoggedCommand, 0, nullptr, nullptr));
    EndTableTransaction(data.table, FALSE, 0, TRUE);
}

} // namespace
