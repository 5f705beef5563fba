/*
 * Checks the merge sources that ask for an amount, a date or a whole number. Each one offers its
 * default in the question put by Prepare, and Collect writes the answer in the item's own format
 * or minimum width. The stored texts are read and written back, and values that are out of range
 * or not numbers make the whole item unreadable. Amounts and dates carry a mark, t or f, that
 * tells whether a default is given at all. The expected texts rely on the output formats in the
 * preferences being at their initial values.
 */
#include "merge/AskValueSources.h"

#include "persist/PreferenceValues.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "tests/merge/QuestionFixtures.h"

#include <gtest/gtest.h>

namespace {
// The stored text of an Ask-Currency item with the given own elements.
CString CurrencyText(const char* given, const char* amount, const char* options = "20480")
{
    // The default options 20480 are 0x5000, those of a new item. The two formats before them are
    // for positive and for negative amounts.
    return Packed(
        {"a", CTextFromAskCurrencySource().WriteBaseText(), given, amount, "SX.Y", "(SX.Y)", options});
}

CString DateText(const char* given, const char* day, const char* month, const char* year)
{
    return Packed({"a", CTextFromAskDateSource().WriteBaseText(), given, day, month, year, "dd/mm/yyyy"});
}
} // namespace

TEST(AskValueSources, NewCurrencyItemAsksForPositiveAmountsAndShowsZero)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    CTextFromAskCurrencySource currency;
    EXPECT_EQ(0x5000u, currency.m_nOptions);
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(currency.Prepare(eval, flag, text));
    ASSERT_EQ(1u, questions.asked.size());
    // Of the two bits in the mask only 0x80 may be set, which limits the question to positive
    // amounts.
    EXPECT_EQ(0x80u, questions.asked[0].flags & 0x180);
    EXPECT_FALSE(questions.asked[0].amount.m_bHasValue) << "no amount offered";

    questions.answerAmount = AmountOf(0);
    ASSERT_TRUE(currency.Collect(eval, flag, text));
    // The literal is split because a hexadecimal escape takes in every hex digit that follows;
    // joined up, the 0 of the amount would become part of the pound sign's code.
    EXPECT_EQ("\xA3"
              "0.00",
              text);
    EXPECT_EQ(kMergeFlagNotGiven, flag) << "the flag value is never touched";

    currency.m_nOptions &= ~kAskCurrencyShowZero;
    ASSERT_TRUE(currency.Collect(eval, flag, text));
    EXPECT_EQ("", text);
    // An amount without a value is not the same as zero, though both give an empty text once zeros
    // are not shown.
    questions.answerAmount = CCurrencyAmount();
    ASSERT_TRUE(currency.Collect(eval, flag, text));
    EXPECT_EQ("", text) << "unanswered";
    EXPECT_EQ("(\xA3"
              "3.07)",
              currency.AnswerText(AmountOf(-3.07)));
}

TEST(AskValueSources, CurrencyAmountIsStoredAsAShortNumber)
{
    struct
    {
        CCurrencyAmount amount;
        const char* given;
        const char* stored;
    } cases[] = {
        {AmountOf(12.50), "t", "12.5"},
        {AmountOf(10), "t", "10"},
        {AmountOf(-0.05), "t", "-0.05"},
        {CCurrencyAmount(), "f", "0"},
    };
    // Trailing zeros are dropped, so 12.50 is stored as 12.5. An empty amount is stored as f with
    // the number 0, and reading it back must give an equal item.
    for (const auto& c : cases) {
        CTextFromAskCurrencySource currency;
        currency.m_default = c.amount;
        EXPECT_EQ(CurrencyText(c.given, c.stored), currency.WriteText()) << c.stored;
        CTextFromAskCurrencySource back;
        ASSERT_TRUE(back.ReadText(currency.WriteText()));
        EXPECT_TRUE(back == currency) << c.stored;
    }
}

TEST(AskValueSources, UnreadableAmountMakesTheItemUnreadable)
{
    CTextFromAskCurrencySource currency;
    EXPECT_FALSE(currency.ReadText(CurrencyText("t", "twelve")));
    EXPECT_FALSE(currency.ReadText(CurrencyText("t", "10000000"))) << "beyond what an amount holds";
    EXPECT_FALSE(currency.ReadText(CurrencyText("x", "10")));
    // 65536 is 0x10000, a single bit outside the known options, and it is enough to refuse the
    // item.
    EXPECT_FALSE(currency.ReadText(CurrencyText("t", "10", "65536"))) << "an option that does not exist";
    ASSERT_TRUE(currency.ReadText(CurrencyText("f", "55")));
    EXPECT_FALSE(currency.m_default.m_bHasValue) << "not given whatever the number says";
}

TEST(AskValueSources, ExistingItemsKeepTheFormatsTheyStored)
{
    // The formats are global preferences, so they are put back at the end; the other tests here
    // expect the initial ones.
    const CString savedPositive = PositiveOutputCurrencyFormat;
    const CString savedDate = OutputDateFormat;
    CTextFromAskCurrencySource currency;
    CTextFromAskDateSource date;
    PositiveOutputCurrencyFormat = "X.YS";
    OutputDateFormat = "dd mmm yyyy";
    // The items were built before the preferences changed and keep the formats copied then. Only
    // Reset fetches the current ones.
    EXPECT_EQ("SX.Y", currency.m_strPositiveFormat);
    EXPECT_EQ("dd/mm/yyyy", date.m_strDateFormat);
    currency.Reset();
    date.Reset();
    EXPECT_EQ("X.YS", currency.m_strPositiveFormat);
    EXPECT_EQ("dd mmm yyyy", date.m_strDateFormat);
    PositiveOutputCurrencyFormat = savedPositive;
    OutputDateFormat = savedDate;
}

TEST(AskValueSources, DateIsStoredDayMonthYear)
{
    CTextFromAskDateSource date;
    EXPECT_EQ(DateText("f", "0", "0", "0"), date.WriteText());
    date.m_default = CPartialDate(2001, 3, 3);
    EXPECT_EQ(DateText("t", "3", "3", "2001"), date.WriteText());

    CTextFromAskDateSource back;
    // Day 0 with a month and year is a partial date, here March 2001, and it survives being
    // written back.
    ASSERT_TRUE(back.ReadText(DateText("t", "0", "3", "2001")));
    EXPECT_EQ(CPartialDate(2001, 3, 0), back.m_default);
    EXPECT_EQ(DateText("t", "0", "3", "2001"), back.WriteText());
    // 30 February would be refused as a given date, but with the mark f the numbers do not count.
    ASSERT_TRUE(back.ReadText(DateText("f", "30", "2", "2001")));
    EXPECT_TRUE(back.m_default.IsEmpty()) << "not given whatever the numbers say";
}

TEST(AskValueSources, ImpossibleDateMakesTheItemUnreadable)
{
    // In turn: a day the month does not have, a day without a month, a year too early, a month too
    // high and a day that is no number.
    const char* cases[][3] = {
        {"30", "2", "2001"}, {"5", "0", "2001"}, {"1", "1", "1599"}, {"1", "13", "2001"}, {"x", "1", "2001"}};
    for (const auto& c : cases)
        EXPECT_FALSE(CTextFromAskDateSource().ReadText(DateText("t", c[0], c[1], c[2])))
            << c[0] << "/" << c[1] << "/" << c[2];
}

TEST(AskValueSources, DateQuestionOffersTheDefaultAndGivesTheAnswerInTheFormat)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    CTextFromAskDateSource date;
    date.m_default = CPartialDate(2001, 3, 3);
    date.m_strDateFormat = "dd/mm/yyyy";
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(date.Prepare(eval, flag, text));
    EXPECT_EQ(CPartialDate(2001, 3, 3), questions.asked[0].date);
    questions.answerDate = CPartialDate(2026, 12, 15);
    ASSERT_TRUE(date.Collect(eval, flag, text));
    EXPECT_EQ("15/12/2026", text);
}

TEST(AskValueSources, CountIsPaddedToItsMinimumDigits)
{
    // The minus sign takes up one of the digits, so -7 at width 3 is -07. A missing number prints
    // as zeros up to the width, and as nothing at width 0. A number longer than the width is not
    // cut.
    struct
    {
        int digits, number;
        const char* shown;
    } cases[] = {
        {3, 7, "007"},           {3, -7, "-07"}, {3, kMergeNoNumber, "000"},
        {0, kMergeNoNumber, ""}, {0, -7, "-7"},  {2, 1234, "1234"},
    };
    for (const auto& c : cases) {
        CTextFromAskIntSource count;
        count.m_nMinDigits = c.digits;
        EXPECT_EQ(c.shown, count.AnswerText(c.number)) << c.digits << " " << c.number;
    }
}

TEST(AskValueSources, CountQuestionCarriesItsLimitsAndRemembersTheAnswer)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    CTextFromAskIntSource count;
    count.m_nMinimum = 1;
    count.m_nMaximum = 12;
    count.m_nFlags |= kSourceRemember;
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(count.Prepare(eval, flag, text));
    EXPECT_EQ(kMergeNoNumber, questions.asked[0].number);
    EXPECT_EQ(1, questions.asked[0].minimum);
    EXPECT_EQ(12, questions.asked[0].maximum);
    questions.answerNumber = 6;
    ASSERT_TRUE(count.Collect(eval, flag, text));
    EXPECT_EQ("6", text);
    text.Empty();
    // The text was emptied before this call, so the 6 comes from what Collect remembered.
    count.Evaluate(eval, flag, text);
    EXPECT_EQ("6", text) << "the remembered answer";
}

TEST(AskValueSources, CountTextVersions)
{
    const CString base = CTextFromAskIntSource().WriteBaseText();
    CTextFromAskIntSource count;
    // The own elements are the default, the minimum, the maximum and the digits. An item without a
    // default stores 1000000000, one above the largest maximum written here.
    EXPECT_EQ(Packed({"b", base, "1000000000", "-999999999", "999999999", "0"}), count.WriteText());
    // The older version a has no element for the digits, so reading it must set the 5 back to 0.
    count.m_nMinDigits = 5;
    ASSERT_TRUE(count.ReadText(Packed({"a", base, "4", "0", "10"})));
    EXPECT_EQ(0, count.m_nMinDigits);
    EXPECT_EQ(4, count.m_nDefault);
    ASSERT_TRUE(count.ReadText(Packed({"b", base, "4", "0", "10", "10"})));
    EXPECT_EQ(10, count.m_nMinDigits);
    // Ten digits were accepted just above, so 11 is the first width refused.
    EXPECT_FALSE(count.ReadText(Packed({"b", base, "4", "0", "10", "11"}))) << "wider than the page allows";
    EXPECT_FALSE(count.ReadText(Packed({"b", base, "4", "0", "10", "-1"})));
    EXPECT_FALSE(count.ReadText(Packed({"a", base, "4", "0", "10", "3"})));
    EXPECT_FALSE(count.ReadText(Packed({"b", base, "four", "0", "10", "3"})));
}
