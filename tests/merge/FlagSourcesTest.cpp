/*
 * Exercises the sources that give a merge item a flag: false, true or not given. The value can
 * come from a question, a flag field, a field's text compared with word lists, or a custom text
 * that is expanded first. Prepare adds questions or reads the field, an answer is then set on the
 * question list, and Collect turns that answer into the flag; a source using an alternate record
 * reads its field only in Collect. Tests reset the flag to not given between steps so that a value
 * left from an earlier step cannot pass for a new one.
 */
#include "merge/FlagSources.h"
#include "merge/FlagValueLists.h"

#include "store/records/Record.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "tests/merge/QuestionFixtures.h"

#include <gtest/gtest.h>

namespace {
// The innermost list of a stored source. It is nested in the base text, which is itself one part
// of the source's own text.
const CString kFlagTestPart = Packed({"a"});

// The value a kind reading the field of `record` gives, 2 when it leaves it.
template <class Kind> int FlagValueFor(Kind& kind, CMergeTestDocument& doc, int record, DWORD fieldRef)
{
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = record;
    eval.fieldRef = fieldRef;
    // Starting from not given means a source that sets this state and one that leaves the flag
    // alone look the same to the caller.
    int flag = kMergeFlagNotGiven;
    CString text;
    kind.Prepare(eval, flag, text);
    return flag;
}
} // namespace

TEST(FlagSources, NewAskFlagAsksARequiredQuestionOfferingFalse)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    CBoolFromAskSource ask;
    // Three levels of packing are checked at once. The flags part is 8192, without the 0x4 bit,
    // which is why the question below comes out as required.
    EXPECT_EQ(
        Packed({"a",
                Packed({"b", kFlagTestPart, "8192", "** replace with question **", "", "", "", "", "0", ""}),
                "0", "No", "Yes", "Don't Know", "131072"}),
        ask.WriteText());

    // The evaluation is tied to `questions`, so what Prepare asks is noted there and Collect finds
    // its answer there.
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(ask.Prepare(eval, flag, text));
    ASSERT_EQ(1u, questions.asked.size());
    const auto& q = questions.asked[0];
    EXPECT_EQ(0u, q.flags & 0x4) << "required";
    EXPECT_EQ(0x400u, q.flags & 0xE00) << "check box with its text on the left";
    EXPECT_EQ(kMergeFlagFalse, q.number);
    EXPECT_EQ("No", q.texts[0]);
    EXPECT_EQ("Yes", q.texts[1]);
    EXPECT_EQ("Don't Know", q.texts[2]);

    // The answer is set between Prepare and Collect, as it would be once the window with the
    // questions has been filled in.
    questions.answerNumber = kMergeFlagTrue;
    ASSERT_TRUE(ask.Collect(eval, flag, text));
    EXPECT_EQ(kMergeFlagTrue, flag);

    ask.m_nFlags |= kSourceOptional;
    ask.m_nOptions = kBoolAskRadioButtons | kBoolAskRadioRow;
    // Preparing again appends a second question, so the changed flags and options are seen in
    // asked[1], while asked[0] keeps the first layout.
    ask.Prepare(eval, flag, text);
    EXPECT_EQ(0x4u | 0x200u | 0x800u, questions.asked[1].flags & 0xE04) << "may be left not given";
}

TEST(FlagSources, AskFlagRemembersItsAnswerAndEvaluatesToIt)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    CBoolFromAskSource ask;
    ask.m_nFlags |= kSourceRemember;
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    ask.Prepare(eval, flag, text);
    questions.answerNumber = kMergeFlagTrue;
    // Collect is what stores the answer; without this call the second Prepare would have nothing
    // remembered to offer.
    ASSERT_TRUE(ask.Collect(eval, flag, text));

    ask.Prepare(eval, flag, text);
    EXPECT_EQ(kMergeFlagTrue, questions.asked[1].number) << "the remembered answer is offered";
    // Cleared so that the true value checked below can only come from Evaluate and not from the
    // earlier Collect.
    flag = kMergeFlagNotGiven;
    ask.Evaluate(eval, flag, text);
    EXPECT_EQ(kMergeFlagTrue, flag);
}

TEST(FlagSources, StoredTextsRoundTripAndRefuseOtherShapes)
{
    CBoolFromAskSource ask;
    // Settings are moved away from their defaults before writing. Otherwise a read that restored
    // nothing would still compare equal to the original.
    ask.m_nDefault = kMergeFlagNotGiven;
    ask.m_strNotGivenText = "Unsure";
    CBoolFromAskSource askBack;
    ASSERT_TRUE(askBack.ReadText(ask.WriteText()));
    EXPECT_TRUE(askBack == ask);

    CBoolFromTextFieldSource field;
    field.m_strFalseValues = "Nein";
    CBoolFromTextFieldSource fieldBack;
    ASSERT_TRUE(fieldBack.ReadText(field.WriteText()));
    EXPECT_TRUE(fieldBack == field);

    CBoolFromCustomSource custom;
    custom.m_strText = "<Name>";
    CBoolFromCustomSource customBack;
    ASSERT_TRUE(customBack.ReadText(custom.WriteText()));
    EXPECT_TRUE(customBack == custom);

    CBoolFromBoolFieldSource flag;
    EXPECT_EQ(Packed({"a", flag.WriteBaseText()}), flag.WriteText());
    EXPECT_TRUE(CBoolFromBoolFieldSource().ReadText(flag.WriteText()));

    // A valid base part, so the refusals below it come from the letter, the number of parts or the
    // default value. Only the last check uses a broken base.
    const CString base = ask.WriteBaseText();
    EXPECT_FALSE(CBoolFromAskSource().ReadText(Packed({"a", base, "3", "No", "Yes", "?", "0"})))
        << "a default that is no flag value";
    EXPECT_FALSE(CBoolFromAskSource().ReadText(Packed({"a", base, "x", "No", "Yes", "?", "0"})));
    EXPECT_FALSE(CBoolFromAskSource().ReadText(Packed({"a", base, "0", "No", "Yes", "?"})));
    EXPECT_FALSE(CBoolFromAskSource().ReadText(Packed({"b", base, "0", "No", "Yes", "?", "0"})));
    EXPECT_FALSE(CBoolFromTextFieldSource().ReadText(Packed({"a", base, "N"})));
    EXPECT_FALSE(CBoolFromCustomSource().ReadText(Packed({"a", base, "T", "N"})));
    EXPECT_FALSE(CBoolFromBoolFieldSource().ReadText(Packed({"a", "not a base part"})));
}

TEST(FlagSources, FieldTextComparesWithTheWordListsIgnoringCase)
{
    struct
    {
        const char* fieldText;
        const char* falseValues;
        int expected;
    } cases[] = {
        {"yes", kDefaultFalseValues, kMergeFlagTrue},
        {"F", kDefaultFalseValues, kMergeFlagFalse},
        {"Nope", kDefaultFalseValues, kMergeFlagNotGiven},
        {"", kDefaultFalseValues, kMergeFlagNotGiven},
        {"No,never", "N,(No,never)", kMergeFlagNotGiven},
        {"(No,never)", "N,(No,never)", kMergeFlagFalse},
        {"n", "N,(No,never)", kMergeFlagFalse},
    };
    CMergeTestDocument doc;
    for (const auto& c : cases) {
        doc.m_register.GetRecord(1)->SetFieldText(kTestText, c.fieldText);
        CBoolFromTextFieldSource field;
        field.m_strFalseValues = c.falseValues;
        EXPECT_EQ(c.expected, FlagValueFor(field, doc, 1, MergeFieldRef(kTestText))) << c.fieldText;
    }
}

TEST(FlagSources, FieldTextOfFieldZeroIsTheRecordsName)
{
    CMergeTestDocument doc;
    CBoolFromTextFieldSource field;
    // The true list is made the name of record 2, so that record gives true, and record 3, whose
    // name is in neither list, stays not given.
    field.m_strTrueValues = doc.m_register.GetRecordName(2);
    EXPECT_EQ(kMergeFlagTrue, FlagValueFor(field, doc, 2, MergeFieldRef(0)));
    EXPECT_EQ(kMergeFlagNotGiven, FlagValueFor(field, doc, 3, MergeFieldRef(0)));
}

TEST(FlagSources, FieldFlagReadsTheRecordTheLinkPointsTo)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldFlag(kTestFlag, TRUE);
    doc.m_register.GetRecord(2)->SetFieldFlag(kTestFlag, FALSE);
    // Record 2 is false and the record it links to is true, so the two checks below show which
    // record was really read.
    doc.m_register.GetRecord(2)->SetFieldLink(kTestSireLink, 1);

    CBoolFromBoolFieldSource field;
    EXPECT_EQ(kMergeFlagFalse, FlagValueFor(field, doc, 2, MergeFieldRef(kTestFlag)));
    EXPECT_EQ(kMergeFlagTrue, FlagValueFor(field, doc, 2, MergeFieldRef(kTestFlag, kTestSireLink)));
    EXPECT_EQ(kMergeFlagNotGiven, FlagValueFor(field, doc, 3, MergeFieldRef(kTestFlag, kTestSireLink)))
        << "a link that points nowhere";
    EXPECT_EQ(kMergeFlagNotGiven, FlagValueFor(field, doc, 2, MergeFieldRef(kTestText)))
        << "not a flag field";
    EXPECT_EQ(kMergeFlagNotGiven, FlagValueFor(field, doc, 2, MergeFieldRef(1000)))
        << "a field the type lacks";

    // The same field gave false at the start of this test. With this flag set, Prepare no longer
    // reads the record being output.
    field.m_nFlags |= kSourceUseAlternateRecord;
    EXPECT_EQ(kMergeFlagNotGiven, FlagValueFor(field, doc, 2, MergeFieldRef(kTestFlag)))
        << "the alternate record is read after the questions";
}

TEST(FlagSources, CustomFlagComparesItsExpansion)
{
    struct
    {
        const char* text;
        const char* falseValues;
        const char* trueValues;
        int expected;
    } cases[] = {
        {"0", "0", "", kMergeFlagFalse},          {"7", "0", "", kMergeFlagTrue},
        {"", "0", "", kMergeFlagNotGiven},        {"maybe", "N,No", "Y,Yes", kMergeFlagNotGiven},
        {"yes", "N,No", "Y,Yes", kMergeFlagTrue}, {"maybe", "", "Y", kMergeFlagFalse},
        {"", "", "Y", kMergeFlagNotGiven},
    };
    CMergeTestDocument doc;
    for (const auto& c : cases) {
        CBoolFromCustomSource custom;
        custom.m_strText = c.text;
        custom.m_strFalseValues = c.falseValues;
        custom.m_strTrueValues = c.trueValues;
        SMergeEvaluation eval;
        eval.pRegister = &doc.m_register;
        eval.nRecord = 1;
        eval.flags = kEvalOwnQuestion;
        int flag = kMergeFlagNotGiven;
        CString text;
        // Collect alone gives the value here; the custom source needs no Prepare before it.
        ASSERT_TRUE(custom.Collect(eval, flag, text));
        EXPECT_EQ(c.expected, flag) << c.text << " against " << c.falseValues << " / " << c.trueValues;
    }
}

TEST(FlagSources, CustomFlagWaitsForAnItemItRefersTo)
{
    CMergeTestDocument doc;
    CPromptBox box;
    CPromptItem& other = box.Add("Paid", "");
    CBoolFromCustomSource custom;
    custom.m_strText = "?Paid";
    SMergeEvaluation eval;
    eval.pBox = &box;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    eval.flags = kEvalOwnQuestion | kEvalResolve;
    int flag = kMergeFlagNotGiven;
    CString text;
    // A false result means the value cannot be worked out yet because "Paid" is unresolved. The
    // same call can be repeated once the item has its value.
    EXPECT_FALSE(custom.Collect(eval, flag, text));
    other.m_bResolved = TRUE;
    // The reference now expands to "Y", which the source's default word lists count as true.
    other.m_strValue = "Y";
    EXPECT_TRUE(custom.Collect(eval, flag, text));
    EXPECT_EQ(kMergeFlagTrue, flag);
}

TEST(FlagSources, FieldKindsReadTheAlternateRecordChosenInThePrintingWindow)
{
    CMergeTestDocument doc;
    AddTestRecord(doc.m_second, 4)->SetFieldFlag(kTestFlag, TRUE);
    AddTestRecord(doc.m_second, 5)->SetFieldText(kTestText, "no");
    // The record being output holds the opposite flag, so a true result below can only come from
    // the record chosen in the second register.
    doc.m_register.GetRecord(1)->SetFieldFlag(kTestFlag, FALSE);
    CNotedQuestions questions;
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    // Needed for the record question to be asked at all; the source's own alternate-record flag is
    // not enough.
    eval.flags |= kEvalAlternateQuestion;
    eval.fieldRef = MergeFieldRef(kTestFlag);

    // Alternate record 0 is the first record of the type at the second register's place.
    CBoolFromBoolFieldSource flagField;
    flagField.m_nFlags |= kSourceUseAlternateRecord;
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(flagField.Prepare(eval, flag, text));
    EXPECT_EQ(kMergeFlagNotGiven, flag) << "nothing is read before the questions are answered";
    // The answer is a record number in the second register, where record 4 was given a true flag
    // above.
    questions.answerNumber = 4;
    ASSERT_TRUE(flagField.Collect(eval, flag, text));
    EXPECT_EQ(kMergeFlagTrue, flag);

    CBoolFromTextFieldSource textField;
    textField.m_nFlags |= kSourceUseAlternateRecord;
    eval.fieldRef = MergeFieldRef(kTestText);
    flag = kMergeFlagNotGiven;
    textField.Prepare(eval, flag, text);
    questions.answerNumber = 5;
    ASSERT_TRUE(textField.Collect(eval, flag, text));
    EXPECT_EQ(kMergeFlagFalse, flag);

    questions.answerNumber = kMergeNoRecord;
    flag = kMergeFlagNotGiven;
    // Prepared again so that Collect reads the answer to a new question. Choosing no record still
    // lets Collect succeed, with the flag left not given.
    textField.Prepare(eval, flag, text);
    ASSERT_TRUE(textField.Collect(eval, flag, text));
    EXPECT_EQ(kMergeFlagNotGiven, flag) << "no record chosen";
}
