/*
 * Runs a register's add and edit calls against a scripted entry dialog and checks what is left
 * behind afterwards. The fixture installs RoadDialog as the dialog opener and points a global at
 * its script. A test fills in the script, calls AddNewRecord, AddRecordWithDialog or EditRecord,
 * and RoadDialog records the request, changes the record and answers. The checks then look at the
 * record's text, the modified flag, the open transaction and the count of update locks, for
 * accepted, cancelled, unshown and raising dialogs.
 */
#include "store/document/RegistersDocument.h"

#include "platform/base/Exception.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "tests/persist/RecordingUi.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The entry dialog the roads reach: it records what it was asked, lets the test change the record
// and answers as the test says.
struct CRoadDialogScript
{
    // FALSE makes RoadDialog return before the edit runs and before the result is written, so the
    // other two answers then count for nothing.
    BOOL m_bShows = TRUE;
    BOOL m_bAccepted = TRUE;
    BOOL m_bChanged = TRUE;
    std::function<void(CRecord&)> m_edit;
    std::vector<CEntryDialogRequest> m_requests;
};

// RoadDialog has no parameter for the script, so it reaches it through this pointer without a null
// check. It is set only between SetUp and TearDown.
CRoadDialogScript* g_roadScript = nullptr;

BOOL RoadDialog(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    // The request is recorded first, so a dialog that does not show, or whose edit raises, still
    // counts as asked for. The edit comes before the answer, so a cancelled dialog has already
    // changed the record it was given.
    g_roadScript->m_requests.push_back(request);
    if (!g_roadScript->m_bShows) return FALSE;
    if (g_roadScript->m_edit) g_roadScript->m_edit(record);
    result.m_bAccepted = g_roadScript->m_bAccepted;
    result.m_bChanged = g_roadScript->m_bChanged;
    return TRUE;
}

class CRoadDocument : public CRegistersDocument
{
public:
    CRoadDocument()
    {
        m_reg.Attach(GetRegisterTable(), TestRegisterSchema());
        // The records take the numbers 0 to 2 with texts such as "R1" and "R2", which is why the
        // tests expect 3 for the next new record.
        FillTestRegister(m_reg, 3);
    }
    CRegister m_reg;
};

class EntryRoads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_roadScript = &script;
        previous = SetEntryDialogOpener(RoadDialog);
    }
    void TearDown() override
    {
        SetEntryDialogOpener(previous);
        g_roadScript = nullptr;
    }
    CString Text(int r) { return doc.m_reg.GetRecord(r)->GetFieldText(kTestText, 0); }

    CRoadDialogScript script;
    CEntryDialogOpener previous = nullptr;
    CRoadDocument doc;
    // Declared after the document, so it is destroyed before it: a lock that a test leaves here
    // still finds its document alive.
    std::unique_ptr<CUpdateLock> lock;
    int number = -1;
};

TEST_F(EntryRoads, TitlesNameTheTypeCapitalisedWordByWord)
{
    // Every dialog is declined, since only the requests matter here, and the register keeps its
    // three records from call to call.
    script.m_bAccepted = FALSE;
    doc.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number);
    doc.m_reg.AddNewRecord(doc.m_reg.GetRecord(2), nullptr, 0, 0, nullptr, &lock, &number);
    doc.m_reg.EditRecord(1, 0, nullptr, &lock, "pedigree and show results");
    doc.m_reg.EditRecord(1, 0, nullptr, &lock, "");
    doc.m_reg.EditRecord(1, 0, nullptr, &lock, nullptr);
    // An empty caption and a null one both give the bare title, without the dash.
    const std::vector<CString> expected = {
        "New Cavy Record",
        // A word that begins with a bracket keeps its letters small: the bracket is no word break.
        "New Cavy Record (based On Cavy 2 (2))",
        "Cavy Record Details - Pedigree And Show Results",
        "Cavy Record Details",
        "Cavy Record Details",
    };
    ASSERT_EQ(expected.size(), script.m_requests.size());
    for (size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(expected[n], script.m_requests[n].m_strTitle);
        // Requests 0 and 1 come from the two adds and must be marked new; requests 2 to 4 come
        // from the edits and must not be.
        EXPECT_EQ(n < 2, bool(script.m_requests[n].m_bNew));
    }
}

TEST_F(EntryRoads, AcceptedAddCommitsAndHandsTheCallerItsLock)
{
    script.m_edit = [](CRecord& record) { record.SetFieldText(kTestText, "Snowy"); };
    // The lock pointer is empty on entry, and the successful add fills it. The document's lock
    // count is therefore 1 until the caller resets it.
    EXPECT_TRUE(doc.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number));
    EXPECT_EQ(3, number);
    EXPECT_EQ("Snowy", Text(3));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.m_reg.IsInTransaction());
    ASSERT_TRUE(lock);
    EXPECT_EQ(1, doc.GetUpdateLockCount());
    lock.reset();
    EXPECT_EQ(0, doc.GetUpdateLockCount());

    // A caller that holds a lock keeps it, and no second one is taken.
    lock = std::make_unique<CUpdateLock>(&doc);
    // The address is kept because a replaced lock would also give a count of 1; only the same
    // pointer proves that the caller's own lock stayed.
    CUpdateLock* held = lock.get();
    EXPECT_TRUE(doc.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number));
    EXPECT_EQ(held, lock.get());
    EXPECT_EQ(1, doc.GetUpdateLockCount());
}

TEST_F(EntryRoads, CancelledOrUnshownEntryLeavesEverythingAsItWas)
{
    for (BOOL shows : {TRUE, FALSE}) {
        CRoadDocument fresh;
        fresh.m_reg.SetTag(3, TRUE); // a number that the new record takes, tagged from before
        script.m_bShows = shows;
        script.m_bAccepted = FALSE;
        // The edit writes "Gone" even though the answer is a refusal, so the shown case proves
        // that a record already changed is still dropped.
        script.m_edit = [](CRecord& record) { record.SetFieldText(kTestText, "Gone"); };
        EXPECT_FALSE(fresh.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number));
        EXPECT_EQ(CRegister::kNoRecord, number);
        // Number 3 must be free again while its earlier tag stays: undoing the add removes only
        // what the add brought in.
        EXPECT_EQ(3, fresh.m_reg.m_allocated.GetCount());
        EXPECT_TRUE(fresh.m_reg.m_tagged.Contains(3));
        EXPECT_EQ(nullptr, fresh.m_reg.PeekRecord(3));
        EXPECT_FALSE(fresh.IsModified());
        EXPECT_FALSE(fresh.m_reg.IsInTransaction());
        // The lock belongs to the fixture but may refer to this round's document, so it has to go
        // before that document does.
        lock.reset();
    }
}

TEST_F(EntryRoads, DuplicateCarriesTheTemplatesValuesButNoBackReferences)
{
    CRecord* pTemplate = doc.m_reg.GetRecord(2);
    // The template gets a back reference of its own, so that an empty list in the copy shows it
    // was left out and not merely absent from the start.
    pTemplate->m_nBackReferenceCount = 1;
    pTemplate->m_backReferences.Add(7);
    // These checks run while the dialog is open, so they see the copy as the user would first see
    // it, before any commit. The edit changes nothing, and "R2" is what gets committed.
    script.m_edit = [](CRecord& record) {
        EXPECT_EQ("R2", record.GetFieldText(kTestText, 0));
        EXPECT_EQ(0u, record.m_nBackReferenceCount);
        EXPECT_EQ(0, record.m_backReferences.GetSize());
    };
    EXPECT_TRUE(doc.m_reg.AddNewRecord(pTemplate, nullptr, 0, 0, nullptr, &lock, &number));
    EXPECT_EQ(3, number);
    EXPECT_EQ("R2", Text(3));
    EXPECT_EQ(0, doc.m_reg.GetRecord(3)->m_secondValues.GetSize());
}

TEST_F(EntryRoads, EditCommitsOnlyAnAcceptedChange)
{
    // Both answers are needed for a commit. The edit writes "Edited" in all three cases, so in the
    // last two record 1 must read "R1" again although the dialog changed what it was given.
    struct Case
    {
        BOOL accepted, changed;
        BOOL committed;
    } cases[] = {{TRUE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {FALSE, TRUE, FALSE}};
    for (const Case& c : cases) {
        CRoadDocument fresh;
        script.m_bAccepted = c.accepted;
        script.m_bChanged = c.changed;
        script.m_edit = [](CRecord& record) { record.SetFieldText(kTestText, "Edited"); };
        EXPECT_EQ(c.committed, fresh.m_reg.EditRecord(1, 0, nullptr, &lock, nullptr));
        EXPECT_EQ(c.committed ? CString("Edited") : CString("R1"),
                  fresh.m_reg.GetRecord(1)->GetFieldText(kTestText, 0));
        EXPECT_EQ(c.committed, fresh.IsModified());
        EXPECT_FALSE(fresh.m_reg.IsInTransaction());
        lock.reset();
    }
}

TEST_F(EntryRoads, NoFreeNumberIsReportedAndNothingIsLeftOpen)
{
    CRecordingUi ui;
    // Marks every number from 0 up to and including the highest as taken, without making records
    // for them, which is enough to leave the adds no free number.
    for (int r = 0; r <= CRecordSet::kMaxRecordNumber; ++r)
        doc.m_reg.m_allocated.Add(r);
    EXPECT_FALSE(doc.m_reg.AddRecordWithDialog(nullptr, 0, 0, nullptr, &lock, &number));
    EXPECT_FALSE(doc.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number));
    EXPECT_EQ(CRegister::kNoRecord, number);
    // The lack of a number is found before the dialog opens, so the user never fills in a record
    // that cannot be kept.
    EXPECT_TRUE(script.m_requests.empty());
    ASSERT_EQ(2u, ui.m_messages.size());
    // The messages are in the order of the calls: the first comes from AddRecordWithDialog, the
    // second from AddNewRecord, each with its own wording.
    EXPECT_EQ("Unable to add new cavy record: the database holds as many cavy records as it can",
              ui.m_messages[0].m_text);
    EXPECT_EQ("A new cavy record cannot be added: the database holds as many cavy records as it can",
              ui.m_messages[1].m_text);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(EntryRoads, ADialogThatRaisesLeavesNoOpenRecordAndNoTransaction)
{
    // Raises after the text has been changed, so the record is half edited when the exception
    // passes through the register.
    script.m_edit = [](CRecord& record) {
        record.SetFieldText(kTestText, "Half");
        AfxThrowUserException();
    };
    EXPECT_THROW(doc.m_reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, &lock, &number), CException);
    EXPECT_THROW(doc.m_reg.EditRecord(1, 0, nullptr, &lock, nullptr), CException);
    // The add's number is given back, and neither the new record nor the one under edit stays in
    // the open lists. "Half" must not reach record 1 either.
    EXPECT_EQ(3, doc.m_reg.m_allocated.GetCount());
    EXPECT_EQ(0u, doc.m_reg.m_openNew.GetCount());
    EXPECT_EQ(0u, doc.m_reg.m_openUpdate.GetCount());
    EXPECT_EQ("R1", Text(1));
    EXPECT_FALSE(doc.m_reg.IsInTransaction());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(0, doc.GetUpdateLockCount());

    // A number without a record opens nothing.
    script.m_edit = nullptr;
    EXPECT_FALSE(doc.m_reg.EditRecord(7, 0, nullptr, &lock, nullptr));
    // Both requests come from the raising calls above, which were recorded before their edit ran;
    // the edit of number 7 adds none.
    EXPECT_EQ(2u, script.m_requests.size());
}

} // namespace
