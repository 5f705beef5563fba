/*
 * Checks how a record index finds entries by conditions, when a long search asks the user first,
 * and how the step-by-step idle check reports faults. The fixture joins a register, a list of sort
 * keys and one index by name; a test adds records, builds the index, then compares the positions
 * returned with the record numbers stored there. Helper objects stand in for the user interface
 * and the document, so that questions, wait cursors, view redraws and update locks can be counted.
 * They are reached through global hooks or a raw pointer, so each must be set before the call it
 * observes and cleared before it goes out of scope.
 */
#include "IndexFixtures.h"

#include "persist/PromptAnswers.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "store/indexes/SearchAndTag.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the wait cursors shown.
class CWaitCounter : public CUiServices
{
public:
    // Registers itself for its lifetime, so only cursors shown after its construction are counted.
    // The destructor sets the services to null rather than putting back an earlier object, so two
    // of these must not overlap.
    CWaitCounter() { SetUiServices(this); }
    ~CWaitCounter() override { SetUiServices(nullptr); }
    void BeginWaitCursor() override { ++m_nShown; }
    int m_nShown = 0;
};

// Records the questions put to the user and answers them.
struct CQuestions
{
    // The hooks capture nothing and reach this object through s_pActive, so it is set before they
    // are installed. One object may exist at a time: the destructor of a second would also remove
    // the hooks of the first.
    CQuestions()
    {
        s_pActive = this;
        SetAskYesNoCancelHook([](LPCTSTR name, LPCTSTR text, EAnswer) {
            s_pActive->asked.push_back(std::string(name) + ": " + text);
            return s_pActive->answer;
        });
        // Besides the text, this hook keeps the default button, which the Yes/No/Cancel hook
        // ignores. The name may be null here, and then the text is recorded without a prefix.
        SetAskYesNoHook([](LPCTSTR name, LPCTSTR text, EAnswer defaultAnswer) {
            s_pActive->defaults.push_back(defaultAnswer);
            s_pActive->asked.push_back(name ? std::string(name) + ": " + text : std::string(text));
            // Anything other than kAnswerYes counts as No, as this question has just two outcomes.
            return BOOL(s_pActive->answer == kAnswerYes);
        });
    }
    ~CQuestions()
    {
        SetAskYesNoCancelHook(nullptr);
        SetAskYesNoHook(nullptr);
        s_pActive = nullptr;
    }
    std::vector<std::string> asked;
    std::vector<EAnswer> defaults;
    // A test that sets no answer refuses every question put through these hooks.
    int answer = kAnswerNo;
    static CQuestions* s_pActive;
};
// A static member needs this one definition outside the struct.
CQuestions* CQuestions::s_pActive = nullptr;

// The document's side: counts view notifications and the update lock's raising and lowering.
class CSearchHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return nullptr; }
    void DiscardPagingFile() override {}
    void NoteRecordCommitted() override {}
    void SetModified() override {}
    BOOL IsUpdateLocked() const override { return m_nLocked > 0; }
    void ReleaseLoadedClusters(BOOL) override {}
    void NotifyViews() override { ++m_nNotified; }
    // Two counters are kept because they answer different questions: m_nLocked is the present
    // depth and returns to 0 when calls are balanced, while m_nLocks only grows and so shows that
    // a lock was taken at all.
    void LockUpdates() override
    {
        ++m_nLocked;
        ++m_nLocks;
    }
    void UnlockUpdates() override { --m_nLocked; }
    int m_nNotified = 0;
    int m_nLocked = 0;
    int m_nLocks = 0;
};

// Appends one condition, count equal to the given number, to those already in the list. Called
// after AddNameEquals it makes a list of two, which the list's match-any flag then joins by "or"
// or "and".
void AddCountEquals(CIndexConditionList& criteria, int count)
{
    CIntFieldType value;
    value.m_nFieldId = kIndexedCount;
    value.SetNumber(count);
    value.AppendEqualCondition(criteria.m_conditions);
}

// The index sorts by name and has no conditions of its own, so a search by count gets no help from
// the sort order, while a search by name can be narrowed.
class RecordIndexSearchTest : public ::testing::Test
{
protected:
    // The keys must be filled before MakeIndex receives them. The index starts empty; records
    // added to the register later enter it through a rebuild or an insertion.
    RecordIndexSearchTest()
    {
        AddNameKey(keys, TRUE);
        index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    }
    // Records 0 to count - 1 named "R" with their number as the count, in the index.
    void Fill(int count)
    {
        // Equal names fall back on the record number for their order, so after the rebuild
        // position p holds record p. The tests with numbered limits rely on this: a search from
        // position 1 of 2,001 covers exactly 2,000 entries.
        for (int r = 0; r < count; ++r)
            data.Add(r, "R", r);
        index->RebuildFrom(nullptr, nullptr);
    }

    CIndexedRegister data;
    CIndexItemList keys;
    CRecordIndex* index;
};

// An empty match-any list accepts the entry at the start position, whereas an empty match-all list
// accepts none. A start equal to the entry count, here 3, gives -1 rather than an error.
TEST_F(RecordIndexSearchTest, StartAtTheEndOrNoConditions)
{
    Fill(3);
    CIndexConditionList any(TRUE), all(FALSE);
    EXPECT_EQ(index->Search(any, 3, CRecordIndex::kNoRecord, 0, 0), -1);
    EXPECT_EQ(index->Search(any, 1, CRecordIndex::kNoRecord, 0, 0), 1);
    EXPECT_EQ(index->Search(all, 1, CRecordIndex::kNoRecord, 0, 0), -1);
}

// The sorted positions are 0 Apple, 1 and 2 Clover, 3 Daisy. The criteria say "clover" in lower
// case, so the narrowing also has to ignore case, as the sort does.
TEST_F(RecordIndexSearchTest, AnEqualFirstKeyNarrowsAndTheExcludedRecordIsPassedOver)
{
    data.Add(1, "Apple", 1);
    data.Add(2, "Clover", 2);
    data.Add(3, "Clover", 3);
    data.Add(4, "Daisy", 4);
    index->RebuildFrom(nullptr, nullptr);
    CIndexConditionList criteria(FALSE);
    AddNameEquals(criteria, "clover");
    // The range goes in as the first and last positions, both inclusive, and is tightened in
    // place. NarrowRange returns false when no entry can match, so the bounds are to be used only
    // after a true result.
    int lower = 0, upper = 3;
    ASSERT_TRUE(index->NarrowRange(criteria, lower, upper, 0));
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(index->Search(criteria, 0, 2, 0, 0), 2) << "record 3, after the excluded record 2";
    EXPECT_EQ(index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0), 1);

    CIndexConditionList missing(FALSE);
    AddNameEquals(missing, "Bramble");
    lower = 0;
    upper = 3;
    EXPECT_FALSE(index->NarrowRange(missing, lower, upper, 0));
    EXPECT_EQ(index->Search(missing, 0, CRecordIndex::kNoRecord, 0, 0), -1);

    // With match-any an entry outside the Clover run may still match by its count, as Daisy does
    // with 4. Narrowing to positions 1 and 2 would lose it, so the call succeeds and leaves 0 to 3
    // as it was.
    CIndexConditionList either(TRUE);
    AddNameEquals(either, "Clover");
    AddCountEquals(either, 4);
    lower = 0;
    upper = 3;
    EXPECT_TRUE(index->NarrowRange(either, lower, upper, 0));
    EXPECT_EQ(lower, 0) << "any of two conditions is not narrowed";
    EXPECT_EQ(upper, 3);
    EXPECT_EQ(index->Search(either, 2, CRecordIndex::kNoRecord, 0, 0), 2);
    EXPECT_EQ(index->Search(either, 3, CRecordIndex::kNoRecord, 0, 0), 3);
}

// Runs of equal names of every length between others: narrowing finds each run exactly, reading the
// name of the stored records it probes without unpacking one.
TEST(RecordIndexNarrowing, EveryRunOfEqualKeysIsFoundWithoutUnpackingARecord)
{
    // A run is tried both at the very start of the index and behind five other entries. With a run
    // of 31 after 5 Apples, the 42 entries must narrow from 0..41 to 5..35.
    for (const int run : {1, 2, 3, 4, 7, 8, 9, 31}) {
        for (const int before : {0, 5}) {
            CIndexedRegister data;
            CIndexItemList keys;
            AddNameKey(keys, TRUE);
            CRecordIndex* index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
            int r = 0;
            for (int n = 0; n < before; ++n, ++r)
                data.Add(r, "Apple", r);
            for (int n = 0; n < run; ++n, ++r)
                data.Add(r, "Mallow", r);
            for (int n = 0; n < 6; ++n, ++r)
                data.Add(r, "Zinnia", r);
            index->RebuildFrom(nullptr, nullptr);
            // A cache limit of 0 and the release leave every record in stored form, so the loaded
            // count checked at the end would reveal any record that narrowing unpacked.
            data.reg.SetCacheLimit(0);
            data.reg.ReleaseLoadedClusters(TRUE);
            CIndexConditionList criteria(FALSE);
            AddNameEquals(criteria, "mallow");
            int lower = 0, upper = index->GetCount() - 1;
            ASSERT_TRUE(index->NarrowRange(criteria, lower, upper, 0)) << run;
            EXPECT_EQ(lower, before) << run;
            EXPECT_EQ(upper, before + run - 1) << run;
            EXPECT_EQ(data.reg.GetLoadedCount(), 0) << run;
        }
    }
}

// A find the name key cannot narrow tests the stored records' counts without unpacking them; a loaded
// record is tested by its own values, which may be newer than its stored entry.
TEST_F(RecordIndexSearchTest, AFindThatCannotNarrowTestsStoredRecordsUnpacked)
{
    Fill(40);
    data.reg.SetCacheLimit(0);
    data.reg.ReleaseLoadedClusters(TRUE);
    ASSERT_EQ(data.reg.GetLoadedCount(), 0);
    CIndexConditionList criteria(FALSE);
    AddCountEquals(criteria, 27);
    // The names are all equal, so this search has to test entry after entry until it reaches
    // record 27.
    const int stored = index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0);
    ASSERT_GE(stored, 0);
    EXPECT_EQ(index->GetAt(stored), 27);
    EXPECT_EQ(data.reg.GetLoadedCount(), 0);

    // Holding the pointer keeps record 5 loaded with a count of 27 while its stored entry still
    // says 5. Record 27 is excluded in the next search, so a hit can come only from the changed
    // value in memory.
    CRecordPtr changed(&data.reg, 5);
    changed->SetFieldNumber(kIndexedCount, 27);
    const int loaded = index->Search(criteria, 0, 27, 0, 0);
    ASSERT_GE(loaded, 0) << "the loaded record's own value is tested";
    EXPECT_EQ(index->GetAt(loaded), 5);
    CIndexConditionList none(FALSE);
    AddCountEquals(none, 99);
    EXPECT_EQ(index->Search(none, 0, CRecordIndex::kNoRecord, 0, 0), -1);
}

// The limit counts the positions from the start to the end of the index, not the index size: from
// 1 there are 2,000 and no question, from 0 there are 2,001 and one question.
TEST_F(RecordIndexSearchTest, LengthySearchesAskFromTwoThousandAndOnePositions)
{
    Fill(2001);
    CQuestions questions;
    CIndexConditionList criteria(FALSE);
    AddCountEquals(criteria, 5);
    index->Search(criteria, 1, CRecordIndex::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0);
    EXPECT_TRUE(questions.asked.empty()) << "2,000 positions";
    // Record 5 would match, so -1 here shows that the answer No stopped the search before it
    // looked.
    EXPECT_EQ(index->Search(criteria, 0, CRecordIndex::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0),
              -1);
    ASSERT_EQ(questions.asked.size(), 1u);
    // A reverse find limited to position 0 returns 0 only if the text begins with this string, so
    // the wording after it is left open.
    EXPECT_EQ(questions.asked[0].rfind("WarnOnLengthySearch: This operation will involve searching through "
                                       "anything up to 2001 records",
                                       0),
              0u);
    EXPECT_EQ(questions.defaults, std::vector<EAnswer>{EAnswer::no}) << "a Yes/No question that starts on No";
    questions.answer = kAnswerYes;
    EXPECT_EQ(index->GetAt(index->Search(criteria, 0, CRecordIndex::kNoRecord,
                                         CRecordIndex::kAskBeforeLengthySearch, 0)),
              5);
    EXPECT_EQ(index->GetAt(index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0)), 5)
        << "not asked without the flag";
    EXPECT_EQ(questions.asked.size(), 2u);
}

TEST_F(RecordIndexSearchTest, AGoAheadForALengthySearchRedrawsTheViewsAndARebuildHoldsTheLock)
{
    CSearchHost host;
    // The host is attached before Fill, so that the lock taken by the rebuild is counted.
    data.table.SetTransactionHost(&host);
    Fill(2001);
    EXPECT_EQ(host.m_nLocks, 1) << "the rebuild ran under the update lock";
    EXPECT_EQ(host.m_nLocked, 0) << "and released it";
    CQuestions questions;
    CIndexConditionList criteria(FALSE);
    AddCountEquals(criteria, 5);
    index->Search(criteria, 0, CRecordIndex::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0);
    EXPECT_EQ(host.m_nNotified, 0) << "No stops the search";
    questions.answer = kAnswerYes;
    index->Search(criteria, 0, CRecordIndex::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0);
    EXPECT_EQ(host.m_nNotified, 1);
    // The host is a local and is destroyed before the fixture's register, so the table must let go
    // of it first.
    data.table.SetTransactionHost(nullptr);
}

// The warning switched off with the box's tick, on No (its default, what Enter gives) or on Yes: Find
// and Search And Tag go on without asking, the views redrawn first as after a Yes.
TEST_F(RecordIndexSearchTest, ASwitchedOffLengthySearchWarningLetsEverySearchGoOnUnasked)
{
    CSearchHost host;
    data.table.SetTransactionHost(&host);
    Fill(2001);
    CQuestions questions;
    CIndexConditionList criteria(FALSE);
    AddCountEquals(criteria, 5);
    const RegisteredPrompt warning{"WarnOnLengthySearch", 292, 0};
    for (const int remembered : {kAnswerNo, kAnswerYes}) {
        SetPromptAnswer(PromptAnswers, warning, FALSE, remembered);
        // Reset in each round, so that the 2 expected below is one redraw from Search and one from
        // SearchAndTag.
        host.m_nNotified = 0;
        const int found =
            index->Search(criteria, 0, CRecordIndex::kNoRecord, CRecordIndex::kAskBeforeLengthySearch, 0);
        ASSERT_GE(found, 0) << remembered;
        EXPECT_EQ(index->GetAt(found), 5) << remembered;
        // SearchAndTag reports one record in both rounds, yet it reverses the tag: the first
        // round, with No remembered, tags record 5 and the second, with Yes, takes the tag off.
        // The order of the two answers in the loop therefore matters.
        EXPECT_EQ(SearchAndTag(data.reg, *index, criteria), 1) << remembered;
        EXPECT_EQ(data.reg.m_tagged.Contains(5), remembered == kAnswerNo) << "tagged, then untagged again";
        EXPECT_EQ(host.m_nNotified, 2) << remembered;
    }
    EXPECT_TRUE(questions.asked.empty());
    // The remembered answers are shared by the whole program; left in place they would silence the
    // warning in later tests.
    PromptAnswers.RemoveAll();
    data.table.SetTransactionHost(nullptr);
}

TEST_F(RecordIndexSearchTest, TheWaitCursorShowsFromOneHundredAndTwoPositions)
{
    Fill(102);
    // Created after Fill, so a cursor shown by the rebuild cannot enter the count. No record has
    // the count 500, so each search runs to the end: 101 positions from 1, then 102 from 0.
    CWaitCounter waits;
    CIndexConditionList criteria(FALSE);
    AddCountEquals(criteria, 500);
    index->Search(criteria, 1, CRecordIndex::kNoRecord, 0, 0);
    EXPECT_EQ(waits.m_nShown, 0);
    index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0);
    EXPECT_EQ(waits.m_nShown, 1);
}

TEST_F(RecordIndexSearchTest, TheIdleCheckTakesSlicesThenTestsForRepeats)
{
    CRecordIndex::ECheckVerdict verdict;
    // CheckStep returns true while more steps are needed. A false result ends the check, and the
    // verdict then tells whether it ended well (kCheckGoesOn) or on a finding.
    EXPECT_FALSE(index->CheckStep(verdict)) << "an empty index runs the repeat test at once";
    EXPECT_EQ(verdict, CRecordIndex::kCheckGoesOn);
    Fill(1000);
    // With no time to spend a step checks one run of entries between two readings of the clock.
    index->m_checkSliceTime = std::chrono::microseconds(0);
    ASSERT_TRUE(index->RestartCheck());
    EXPECT_TRUE(index->CheckStep(verdict));
    EXPECT_EQ(index->m_nCheckCursor, CRecordIndex::kCheckClockInterval);
    // Starts at 2 for the two steps the loop does not count: the one taken above and the last one,
    // whose false result ends the loop.
    int steps = 2;
    while (index->CheckStep(verdict))
        ++steps;
    // This is 1,000 divided by the interval, rounded up. If the interval were 300, there would be
    // 4 slices, the last of 100 entries, and 5 steps with the repeat test.
    const int slices = (1000 + CRecordIndex::kCheckClockInterval - 1) / CRecordIndex::kCheckClockInterval;
    EXPECT_EQ(steps, slices + 1) << "the repeat test takes a step of its own";
    EXPECT_EQ(verdict, CRecordIndex::kCheckGoesOn);
}

TEST_F(RecordIndexSearchTest, AnEntryOfNoRecordAsksToRebuildAndNeverEnds)
{
    Fill(3);
    // The record leaves the allocated set behind the index's back, so position 1 still refers to
    // record 1.
    data.reg.m_allocated.Remove(1);
    for (int answer : {kAnswerNo, kAnswerYes}) {
        CQuestions questions;
        questions.answer = answer;
        CRecordIndex::ECheckVerdict verdict;
        // The first round ended the check on its finding, so the second has to start again from
        // the first entry to meet it.
        index->RestartCheck();
        EXPECT_FALSE(index->CheckStep(verdict));
        EXPECT_EQ(verdict,
                  answer == kAnswerYes ? CRecordIndex::kCheckRebuildWanted : CRecordIndex::kCheckStopped);
        ASSERT_EQ(questions.asked.size(), 1u);
        const std::string& text = questions.asked[0];
        EXPECT_NE(text.find("'Cavies' index 'By name' refers to record 1,"), std::string::npos) << text;
        EXPECT_EQ(text.find("exit"), std::string::npos);
        EXPECT_EQ(text.find("lost"), std::string::npos);
    }
}

TEST_F(RecordIndexSearchTest, AnIndexOutOfOrderIsFoundByTheCheck)
{
    Fill(3);
    // Changing the name through the record does not move its entry: "Z" stays at position 0,
    // before two records named "R".
    data.reg.GetRecord(0)->SetFieldText(kIndexedName, "Z");
    CQuestions questions;
    CRecordIndex::ECheckVerdict verdict;
    EXPECT_FALSE(index->CheckStep(verdict));
    EXPECT_EQ(verdict, CRecordIndex::kCheckStopped);
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].find("out of order"), std::string::npos);
}

// The check reads the sort fields of records that are not loaded from their stored entries.
TEST_F(RecordIndexSearchTest, TheCheckFindsEntriesOutOfOrderOrTwiceInStoredRecords)
{
    // The records are named A, B and C by number. In the order 1, 0, 2 record 0 (A) follows record
    // 1 (B), a fault at position 1. In 0, 1, 1, 2 neighbours are equal but not descending, so the
    // fault shows in the repeat test, which names position 2. A null finding means that no
    // question may be asked.
    const struct
    {
        const char* name;
        std::vector<int> order;
        const char* finding;
    } cases[] = {
        {"out of order", {1, 0, 2}, "is out of order at record 0, position 1."},
        {"twice", {0, 1, 1, 2}, "twice; the second time at position 2."},
        {"in order", {0, 1, 2}, nullptr},
    };
    for (int r = 0; r < 3; ++r)
        data.Add(r, CString(std::string(1, char('A' + r))), r);
    data.reg.SetCacheLimit(0);
    for (const auto& c : cases) {
        // The entries are set directly because a rebuild or an insertion would sort them and
        // remove the fault under test.
        index->SetEntryOrder(c.order);
        data.reg.ReleaseLoadedClusters(TRUE);
        ASSERT_EQ(data.reg.GetLoadedCount(), 0) << c.name;
        CQuestions questions;
        CRecordIndex::ECheckVerdict verdict;
        index->RestartCheck();
        while (index->CheckStep(verdict)) {
        }
        if (!c.finding) {
            EXPECT_EQ(verdict, CRecordIndex::kCheckGoesOn) << c.name;
            EXPECT_TRUE(questions.asked.empty()) << c.name;
            continue;
        }
        EXPECT_EQ(verdict, CRecordIndex::kCheckStopped) << c.name;
        ASSERT_EQ(questions.asked.size(), 1u) << c.name;
        EXPECT_NE(questions.asked[0].find(c.finding), std::string::npos) << questions.asked[0];
        EXPECT_EQ(data.reg.GetLoadedCount(), 0) << "no record was unpacked: " << c.name;
    }
}

} // namespace
