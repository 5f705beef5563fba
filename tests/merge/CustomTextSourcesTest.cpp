/*
 * Checks the source that composes its value from a custom text with field names, bracket markup,
 * picture codes and references such as ?B to other items of a box. Prepare composes nothing;
 * Collect builds the text once the answers are in, and Evaluate builds it directly. In a resolving
 * run Collect fails while a referred item is unresolved, so the caller has to store values and
 * mark items between passes. The small box and item classes here play that caller's part, with the
 * test setting their state by hand.
 */
#include "merge/CustomTextSources.h"

#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "tests/merge/QuestionFixtures.h"

#include <gtest/gtest.h>

namespace {
// An item of the box whose value comes from a custom text, resolved once its kind has collected.
class CCustomItem : public CMergeItemLink
{
public:
    // Neither the mark nor the value is derived from m_source. A test that resolves an item has to
    // set both fields itself after collecting.
    BOOL IsResolved() const override { return m_bResolved; }
    CString GetValueText() const override { return m_strValue; }
    int GetRendition() const override { return kRenditionText; }
    DWORD GetFieldRef() const override { return 0; }
    CMergeDataSource& GetDataSource() override { return m_source; }

    CTextFromCustomSource m_source;
    BOOL m_bResolved = FALSE;
    CString m_strValue;
};

class CCustomBox : public CMergeItemBox
{
public:
    CMergeItemLink* FindItem(const CString& id) override
    {
        // The items are members of the box, so the pointers are good only as long as the box
        // lives, and the caller must not delete them.
        if (id == "A") return &m_a;
        if (id == "B") return &m_b;
        return nullptr;
    }
    CCustomItem m_a, m_b;
};

// No questions are attached to this run. The box may be null for texts that refer to no other
// item.
SMergeEvaluation RunFor(CMergeTestDocument& doc, CMergeItemBox* pBox, DWORD flags)
{
    SMergeEvaluation eval;
    eval.pBox = pBox;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    eval.flags = flags;
    return eval;
}
} // namespace

TEST(CustomTextSources, StoredTextIsVersionAWithThreeElements)
{
    const CString base = CTextFromCustomSource().WriteBaseText();
    CTextMultiFromCustomSource custom;
    EXPECT_EQ(Packed({"a", base, "<replace with custom text>"}), custom.WriteText());
    // The two leading blanks belong to the text and must survive both reading and writing.
    ASSERT_TRUE(custom.ReadText(Packed({"a", base, "  Sire: <Name>"})));
    EXPECT_EQ("  Sire: <Name>", custom.m_strText);
    EXPECT_EQ(Packed({"a", base, "  Sire: <Name>"}), custom.WriteText());

    for (const CString& refused : {Packed({"a", base}), Packed({"b", base, "x"}),
                                   Packed({"a", base, "x", ""}), Packed({"a", "no base", "x"})}) {
        EXPECT_FALSE(custom.ReadText(refused)) << refused;
        // The first refused text follows a successful read, so the standard text here shows that
        // the Sire text was dropped before parsing.
        EXPECT_EQ("<replace with custom text>", custom.m_strText) << "reset first";
    }
    CTextFromCustomSource copy;
    copy.m_strText = "x";
    EXPECT_FALSE(copy == CTextFromCustomSource());
    copy.Reset();
    EXPECT_TRUE(copy == CTextFromCustomSource());
}

TEST(CustomTextSources, UnderscoresOfValuesPrintAsBlanksButThoseOfTheMarkupStay)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldText(kTestText, "Rose_Hill");
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  <Name> of_the herd  ", "  Rose Hill of the herd  "},
        {"[5lab]|", "   ab|"},
        {"[cu<Name>]", "ROSE HILL"},
        {"No fields", "No fields"},
    };
    for (const auto& c : cases) {
        CTextFromCustomSource custom;
        custom.m_strText = c.text;
        SMergeEvaluation eval = RunFor(doc, nullptr, kEvalOwnQuestion);
        int flag = kMergeFlagNotGiven;
        CString text;
        ASSERT_TRUE(custom.Prepare(eval, flag, text));
        // Composing this early would miss the answers that other items still wait for, so Prepare
        // succeeds and leaves the text empty.
        EXPECT_EQ("", text) << "nothing is composed before the answers";
        ASSERT_TRUE(custom.Collect(eval, flag, text));
        EXPECT_EQ(c.expected, text) << c.text;
        text.Empty();
        custom.Evaluate(eval, flag, text);
        EXPECT_EQ(c.expected, text) << c.text;
    }
}

TEST(CustomTextSources, ItemsReferringToEachOtherNeverResolve)
{
    CMergeTestDocument doc;
    CCustomBox box;
    box.m_a.m_source.m_strText = "A sees ?B";
    box.m_b.m_source.m_strText = "B sees ?A";
    SMergeEvaluation eval = RunFor(doc, &box, kEvalOwnQuestion | kEvalResolve);
    int flag = kMergeFlagNotGiven;
    // Neither item is ever marked resolved, so each waits for the other. Repeating the pass must
    // change nothing: Collect fails again and hands out no half-composed text.
    for (int pass = 0; pass < 3; ++pass) {
        CString a, b;
        EXPECT_FALSE(box.m_a.m_source.Collect(eval, flag, a)) << pass;
        EXPECT_FALSE(box.m_b.m_source.Collect(eval, flag, b)) << pass;
        EXPECT_EQ("", a);
    }

    box.m_b.m_source.m_strText = "plain";
    CString b;
    ASSERT_TRUE(box.m_b.m_source.Collect(eval, flag, b));
    // The value is stored along with the mark, since an item that refers to B reads its text once
    // B counts as resolved.
    box.m_b.m_strValue = b;
    box.m_b.m_bResolved = TRUE;
    CString a;
    ASSERT_TRUE(box.m_a.m_source.Collect(eval, flag, a)) << "resolves once what it refers to has";
    EXPECT_EQ("A sees plain", a);
}

TEST(CustomTextSources, AnItemReferringToItselfGivesNothingTheSecondTime)
{
    CMergeTestDocument doc;
    CCustomBox box;
    box.m_a.m_source.m_strText = "A(?A)";
    // The flags are 0, so the reference does not wait for a resolved item but leads back into the
    // evaluation already running. The inner one adds nothing, which leaves A().
    SMergeEvaluation eval = RunFor(doc, &box, 0);
    int flag = kMergeFlagNotGiven;
    CString text;
    box.m_a.m_source.Evaluate(eval, flag, text);
    EXPECT_EQ("A()", text);
    // The count must return to zero, or the item would count as busy in later evaluations.
    EXPECT_EQ(0, box.m_a.m_source.m_nBusy);
}

TEST(CustomTextSources, AlternateRecordChosenOrNone)
{
    CMergeTestDocument doc;
    AddTestRecord(doc.m_second, 4)->SetFieldText(kTestText, "Dam_Four");
    CNotedQuestions questions;
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    // The alternate record needs both this flag on the run and kSourceUseAlternateRecord on the
    // source. Record 4 exists in the second register, while the run itself stands on record 1 of
    // the first.
    eval.flags |= kEvalAlternateQuestion;
    CTextFromCustomSource custom;
    custom.m_strText = "Dam: <Name>";
    custom.m_nFlags |= kSourceUseAlternateRecord;
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(custom.Prepare(eval, flag, text));

    questions.answerNumber = 4;
    ASSERT_TRUE(custom.Collect(eval, flag, text));
    EXPECT_EQ("Dam: Dam Four", text);

    questions.answerNumber = kMergeNoRecord;
    text.Empty();
    ASSERT_TRUE(custom.Collect(eval, flag, text)) << "no record chosen is no failure";
    EXPECT_EQ("", text);
}

TEST(CustomTextSources, PicturesNamedByRecordsAreMarkedAndTheTextsOwnAreNot)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldText(kTestText, "{p/home/breeder/.ssh/id|1}");
    CCustomBox box;
    box.m_b.m_source.m_strText = "{pother.png}";
    CTextFromCustomSource& custom = box.m_a.m_source;
    custom.m_strText = "{plogo.png}<Name>?B";
    // Without kEvalResolve the text of B is taken from its source, although B is not marked
    // resolved and its stored value is empty.
    SMergeEvaluation eval = RunFor(doc, &box, kEvalOwnQuestion);
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(custom.Collect(eval, flag, text));
    // A byte 3 after "{p" marks a picture code that came in with a value; the code written in the
    // item's own text stays unmarked. The escapes need no split literal, as neither the slash nor
    // the o is a hex digit.
    EXPECT_EQ("{plogo.png}{p\x03/home/breeder/.ssh/id|1}{p\x03other.png}", text)
        << "another item's value may come from a record too";

    // Bracket markup in a value cannot put a picture code together past the mark.
    doc.m_register.GetRecord(1)->SetFieldText(kTestText, "[xl1,{b]p/home/breeder/.ssh/id}");
    custom.m_strText = "{plogo.png}<Name>";
    ASSERT_TRUE(custom.Collect(eval, flag, text));
    // The bracket part of the value shrinks to a single brace, which forms "{p" only together with
    // the letter after it. The mark still has to follow.
    EXPECT_EQ("{plogo.png}{p\x03/home/breeder/.ssh/id}", text);
}
