/*
 * Checks the questions a register's hook asks about a new or changed record: whether to add an
 * accounting record, a diary entry or a linked record as well. The wording and the default button
 * depend on a flag field that tells whether one was added before. The fixture keeps record 0 with
 * that flag clear and record 1 with it set, and its UI records each message and answers Yes, so
 * the tests see both what was shown and what the hook returned.
 */
#include "RegisterFixtures.h"

#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "tests/persist/RecordingUi.h"
#include "values/CurrencyAmount.h"

#include <gtest/gtest.h>

namespace {

// These are the Windows values MB_DEFBUTTON2, MB_ICONINFORMATION and IDYES. In a Yes/No box the
// second button is No.
constexpr UINT kDefaultNo = 0x100;
constexpr UINT kInformationIcon = 0x40;
constexpr int kYes = 6;

// Answers every question Yes and records it.
class CYesUi : public CRecordingUi
{
public:
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        // The base class records the message, and its own answer is dropped. As the user's answer
        // is Yes each time, a FALSE from the hook is the hook's own decision.
        CRecordingUi::ShowMessage(text, style, helpContext);
        return kYes;
    }
};

// A fee record whose flag field says its accounting record was added.
class FollowUpTest : public ::testing::Test
{
protected:
    FollowUpTest()
    {
        reg.Attach(table, TestRegisterSchema());
        AddTestRecord(reg, 0);
        AddTestRecord(reg, 1)->SetFieldFlag(kTestFlag, TRUE);
    }
    // Fee(0) is a fee that was entered as zero, unlike a default CCurrencyAmount, which stands for
    // no fee.
    static CCurrencyAmount Fee(DWORD units)
    {
        CCurrencyAmount fee;
        fee.m_nValue = units;
        fee.m_bHasValue = TRUE;
        return fee;
    }
    CRegisterHook& Hook() { return *reg.GetHook(); }

    CRegisterTable table;
    CRegister reg;
    CYesUi ui;
};

TEST_F(FollowUpTest, ANewRecordWithAZeroOrNoFeeAsksNothing)
{
    // The first argument tells whether the record is new, the second is its index, and the fourth
    // tells whether the fee was changed.
    EXPECT_FALSE(Hook().AskAddAccountingRecord(TRUE, 0, kTestFlag, TRUE, Fee(0), "vet fee"));
    EXPECT_FALSE(Hook().AskAddAccountingRecord(TRUE, 0, kTestFlag, TRUE, CCurrencyAmount(), "vet fee"));
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(FollowUpTest, TheFeeQuestionWarnsOnlyWhenAnAccountingRecordWasAddedBefore)
{
    // A new record is asked about although its fee is not marked as changed, and it gets the short
    // question although its flag is set.
    EXPECT_TRUE(Hook().AskAddAccountingRecord(TRUE, 1, kTestFlag, FALSE, Fee(12), "vet fee"));
    EXPECT_TRUE(Hook().AskAddAccountingRecord(FALSE, 0, kTestFlag, TRUE, Fee(12), "vet fee"));
    EXPECT_TRUE(Hook().AskAddAccountingRecord(FALSE, 1, kTestFlag, TRUE, Fee(12), "vet fee"));
    // A changed record whose fee did not change is not asked.
    EXPECT_FALSE(Hook().AskAddAccountingRecord(FALSE, 1, kTestFlag, FALSE, Fee(12), "vet fee"));
    ASSERT_EQ(ui.m_messages.size(), 3u);
    const std::string shortQuestion = "Do you want to add an accounting record for this vet fee?";
    EXPECT_EQ(ui.m_messages[0].m_text, shortQuestion);
    EXPECT_EQ(ui.m_messages[0].m_nStyle & kDefaultNo, 0u);
    EXPECT_EQ(ui.m_messages[1].m_text, shortQuestion);
    // rfind from position 0 finds the text only at the very start, so this checks how the message
    // begins and leaves the rest open.
    EXPECT_EQ(ui.m_messages[2].m_text.rfind(shortQuestion + "\n\nNote: you may not want to do this", 0), 0u);
    EXPECT_EQ(ui.m_messages[2].m_nStyle & kDefaultNo, kDefaultNo);
}

TEST_F(FollowUpTest, ClearingAFeeWithAnAccountingRecordRemindsAndAnswersNo)
{
    // The reminder carries the information icon and nothing else in its style. The UI's Yes does
    // not count as consent here, and the hook returns FALSE.
    EXPECT_FALSE(Hook().AskAddAccountingRecord(FALSE, 1, kTestFlag, TRUE, Fee(0), "vet fee"));
    // Without an accounting record there is nothing to remind of.
    EXPECT_FALSE(Hook().AskAddAccountingRecord(FALSE, 0, kTestFlag, TRUE, Fee(0), "vet fee"));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text,
              "You have cleared the vet fee field, for which you added an accounting record in the past.\n\n"
              "You may wish to manually remove that accounting record now.");
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kInformationIcon);
}

TEST_F(FollowUpTest, AnAddedRecordGetsTheShortQuestionEvenWithItsFieldSet)
{
    EXPECT_TRUE(Hook().AskAddDiaryEntry(TRUE, 1, kTestFlag, "vet record", "a reminder"));
    EXPECT_TRUE(Hook().AskAddDiaryEntry(FALSE, 1, kTestFlag, "vet record", "a reminder"));
    // The fourth argument names the record the question is about, and the fifth the record to add.
    // There is no argument for a new record, so the flag alone decides whether the note follows.
    EXPECT_TRUE(Hook().AskAddLinkedRecord(FALSE, 0, kTestFlag, "a vaccination", "a vet record"));
    EXPECT_TRUE(Hook().AskAddLinkedRecord(FALSE, 1, kTestFlag, "a vaccination", "a vet record"));
    ASSERT_EQ(ui.m_messages.size(), 4u);
    EXPECT_EQ(ui.m_messages[0].m_text,
              "Do you want to add a reminder to the appointments/tasks diary for this vet record?");
    EXPECT_NE(ui.m_messages[1].m_text.find("\n\nNote: you may not want to do this"), std::string::npos);
    EXPECT_EQ(ui.m_messages[1].m_nStyle & kDefaultNo, kDefaultNo);
    EXPECT_EQ(ui.m_messages[2].m_text, "Do you want to add a vet record for this a vaccination?");
    EXPECT_NE(ui.m_messages[3].m_text.find("you should click No here"), std::string::npos);
}

} // namespace
