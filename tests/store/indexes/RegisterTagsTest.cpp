/*
 * Checks tagging, which is recorded twice: in the register's own set and in a tagged count kept by
 * the index. The tests tag, untag, reverse and release records and compare both sides. They also
 * cover the question asked before earlier tags are dropped, and the idle check that compares index
 * and allocation in steps. Every test starts from five records, 0 to 4, all allocated and listed.
 */
#include "IndexFixtures.h"

#include "persist/UiServices.h"
#include "persist/UserPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers every message box with the one answer given and keeps the texts.
class CAnsweringUi : public CUiServices
{
public:
    // Installs itself for the whole program and the destructor takes it out again, so each object
    // lives in a block of its own and two must not overlap.
    explicit CAnsweringUi(int answer) : m_nAnswer(answer) { SetUiServices(this); }
    ~CAnsweringUi() override { SetUiServices(nullptr); }
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        // Stored as a std::string, a copy that stays readable after the caller's text is gone.
        m_asked.push_back(text);
        return m_nAnswer;
    }
    int m_nAnswer;
    std::vector<std::string> m_asked;
};

class RegisterTagsTest : public ::testing::Test
{
protected:
    RegisterTagsTest()
    {
        for (int r = 0; r < 5; ++r)
            data.Add(r, "N", r);
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        // Enters the records one at a time instead of building the index from the register.
        for (int r = 0; r < 5; ++r)
            index->InsertRecord(r, 0);
    }

    CIndexedRegister data;
    CRecordIndex* index = nullptr;
};

TEST_F(RegisterTagsTest, UntagQuestionNamesTheCountAndAnswersDecide)
{
    // The Windows message box results IDYES, IDNO and IDCANCEL.
    constexpr int kYes = 6, kNo = 7, kCancel = 2;
    {
        CAnsweringUi ui(kCancel);
        // Without tags there is nothing to ask: the call goes on although the answer waiting is
        // Cancel.
        EXPECT_TRUE(data.reg.AskUntagPrevious());
        EXPECT_TRUE(ui.m_asked.empty());
    }
    data.reg.SetTag(3, TRUE);
    EXPECT_EQ(data.reg.FormatTaggedCountText(), "There is already 1 tagged cavy");
    for (int r : {0, 1})
        data.reg.SetTag(r, TRUE);
    struct Case
    {
        int answer;
        BOOL goesOn;
        int tagsAfter;
    };
    // The order matters. Cancel stops and No goes on, but both leave the three tags for the next
    // case; Yes clears them and has to come last.
    for (const Case& c : {Case{kCancel, FALSE, 3}, Case{kNo, TRUE, 3}, Case{kYes, TRUE, 0}}) {
        CAnsweringUi ui(c.answer);
        EXPECT_EQ(data.reg.AskUntagPrevious(), c.goesOn) << c.answer;
        ASSERT_EQ(ui.m_asked.size(), 1u);
        EXPECT_EQ(
            ui.m_asked[0],
            "There are already 3 tagged cavies.\n\nDo you want to untag the previously tagged cavies first?");
        EXPECT_EQ(data.reg.m_tagged.GetCount(), c.tagsAfter) << c.answer;
        EXPECT_EQ(index->GetTaggedCount(), c.tagsAfter) << c.answer;
    }
    // An empty tag set still covers the highest allocated number.
    EXPECT_EQ(data.reg.m_tagged.GetHighestMember(), -1);
    EXPECT_GE(data.reg.m_tagged.GetCapacity(), 1);
}

TEST_F(RegisterTagsTest, AllTagsFollowTheAllocationAndReleasingLowersBothCounts)
{
    data.reg.SetAllTags(TRUE);
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 5);
    EXPECT_EQ(index->GetTaggedCount(), 5);
    // The entry goes before the number is released, so the index never names an unallocated
    // record. The idle check test shows what is found otherwise.
    index->RemoveRecord(2, 0);
    data.reg.ClearAllocated(2);
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 4);
    EXPECT_EQ(data.reg.m_allocated.GetCount(), 4);
    // Releasing the same number twice changes nothing, and number 2 is then the first to be handed
    // out again.
    data.reg.ClearAllocated(2);
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 4);
    EXPECT_EQ(data.reg.m_allocated.AllocateNumber(), 2);
}

TEST_F(RegisterTagsTest, ReversingFlipsEveryAllocatedRecordInSetAndIndex)
{
    for (int r : {1, 3})
        data.reg.SetTag(r, TRUE);
    // A freed number stays untagged: only allocated records are flipped.
    index->RemoveRecord(2, 0);
    data.reg.ClearAllocated(2);
    // Of the allocated records 0, 1, 3 and 4, the tags move from 1 and 3 to 0 and 4. Both halves
    // have two members, so the count stays 2 and only the loop below tells them apart.
    data.reg.ReverseTags();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(data.reg.m_tagged.Contains(r), r == 0 || r == 4) << r;
    EXPECT_EQ(index->GetTaggedCount(), 2);
    data.reg.ReverseTags();
    EXPECT_EQ(data.reg.m_tagged.GetCount(), 2);
    EXPECT_EQ(index->GetTaggedCount(), 2);
}

TEST_F(RegisterTagsTest, RemovingAllIndexesEmptiesTheTableAndMarksTheSetChanged)
{
    // Cleared first so that only the removal can account for the flag.
    data.reg.m_bIndexSetChanged = FALSE;
    data.reg.RemoveAllIndexes();
    index = nullptr;
    EXPECT_EQ(data.reg.GetIndexCount(), 0);
    EXPECT_TRUE(data.reg.m_bIndexSetChanged);
    // Tags still work with no index to tell.
    data.reg.SetTag(1, TRUE);
    EXPECT_TRUE(data.reg.m_tagged.Contains(1));
}

TEST_F(RegisterTagsTest, IdleCheckAsksForRepairWhateverTheAnswer)
{
    // Static so that the hook's lambda can read it without a capture.
    static BOOL s_answer;
    SetAskYesNoHook([](LPCTSTR, LPCTSTR, EAnswer) { return s_answer; });
    // Record 4 goes without its entry: the index names a number no longer allocated.
    data.reg.m_allocated.Remove(4);
    for (const BOOL answer : {FALSE, TRUE}) {
        s_answer = answer;
        int finding = CRegisterIndex::kIndexCheckClean;
        // Each pass has to start the check over, or it would not look at the entries again.
        EXPECT_TRUE(data.reg.ResetIdleCheck());
        int steps = 0;
        // A step returns true while there is more to do. The limit makes a check that never ends
        // fail the test instead of hanging it.
        while (data.reg.IdleCheckStep(finding) && steps < 10)
            ++steps;
        EXPECT_EQ(finding,
                  answer ? CRegisterIndex::kIndexCheckRepairWanted : CRegisterIndex::kIndexCheckDeclined)
            << answer;
        EXPECT_LT(steps, 10);
    }
    // Index and allocation agree again, so the next full check leaves the finding clean and no
    // answer matters.
    data.reg.m_allocated.Add(4);
    int finding = CRegisterIndex::kIndexCheckClean;
    data.reg.ResetIdleCheck();
    while (data.reg.IdleCheckStep(finding)) {
    }
    EXPECT_EQ(finding, CRegisterIndex::kIndexCheckClean);
    // The hook belongs to the whole program and would otherwise stay in force for later tests.
    SetAskYesNoHook(nullptr);
}

} // namespace
