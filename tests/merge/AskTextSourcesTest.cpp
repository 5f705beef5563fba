/*
 * Checks the two sources that ask the user for text during a merge, the one that takes a line or a
 * choice from a list and the one that takes several lines. Stored texts go through ReadText and
 * WriteText, with refused versions among them. For the questions, Prepare hands one to a
 * CNotedQuestions, which notes it and holds the answers the test has set, and Collect then turns
 * the answer into the text. Evaluate yields a text without asking, from the default or from a
 * remembered answer.
 */
#include "merge/AskTextSources.h"

#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "tests/merge/QuestionFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
// The base part of an untouched source, itself one element of the packed list. The stored texts
// below reuse it, so that they differ only in the elements under test.
const CString kAskTextBase = CTextFromAskTextSource().WriteBaseText();

CStringArray ArrayOf(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

// The one question a kind puts in an asking run for record 1.
CNotedQuestions::SQuestion AskedBy(CMergeDataSource& kind, CMergeTestDocument& doc)
{
    CNotedQuestions questions;
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CString text;
    EXPECT_TRUE(kind.Prepare(eval, flag, text));
    EXPECT_EQ(1u, questions.asked.size());
    // The empty question keeps a failed expectation above from indexing an empty vector.
    return questions.asked.empty() ? CNotedQuestions::SQuestion() : questions.asked[0];
}
} // namespace

TEST(AskTextSources, StoredTextVersionsEachWithTheirCount)
{
    // The version letter fixes the number of elements: a has five, b adds the options, c puts the
    // minimum before the options, and d ends with the entries as a packed list inside the list.
    // One element too few or too many is refused, as is an unknown letter. The width in "3O" ends
    // in a letter O, not a zero.
    const CString entries = Packed({"Red;R", "Green"});
    struct
    {
        const char* name;
        CString text;
        bool reads;
        DWORD options = 0;
        int minChars = 0;
        int entries = 0;
    } cases[] = {
        {"a", Packed({"a", kAskTextBase, "x", "30", "40"}), true, 0, 0, 0},
        {"b", Packed({"b", kAskTextBase, "x", "30", "40", "8192"}), true, 0x2000, 0, 0},
        {"c", Packed({"c", kAskTextBase, "x", "30", "40", "3", "8192"}), true, 0x2000, 3, 0},
        {"d", Packed({"d", kAskTextBase, "x", "30", "40", "3", "8192", entries}), true, 0x2000, 3, 2},
        {"d short", Packed({"d", kAskTextBase, "x", "30", "40", "3", "8192"}), false},
        {"a long", Packed({"a", kAskTextBase, "x", "30", "40", "8192"}), false},
        {"e", Packed({"e", kAskTextBase, "x", "30", "40", "3", "8192", entries, ""}), false},
        {"width not a number", Packed({"a", kAskTextBase, "x", "3O", "40"}), false},
        {"negative options", Packed({"b", kAskTextBase, "x", "30", "40", "-1"}), false},
        {"entries not a list", Packed({"d", kAskTextBase, "x", "30", "40", "3", "0", "\"open"}), false},
        {"bad base", Packed({"a", "base", "x", "30", "40"}), false},
    };
    for (const auto& c : cases) {
        CTextFromAskTextSource ask;
        // Stale values go in first, so a version that lacks an element must reset its field: after
        // version a the minimum is 0 and not 9, and no entry is left over.
        ask.m_nMinChars = 9;
        ask.m_nOptions = 0x1000;
        ask.m_entries.Add("left over");
        ASSERT_EQ(c.reads, bool(ask.ReadText(c.text))) << c.name;
        if (!c.reads) continue;
        EXPECT_EQ("x", ask.m_strDefault) << c.name;
        EXPECT_EQ(30, ask.m_nWidth) << c.name;
        EXPECT_EQ(40, ask.m_nMaxChars) << c.name;
        EXPECT_EQ(c.minChars, ask.m_nMinChars) << c.name;
        EXPECT_EQ(c.options, ask.m_nOptions) << c.name;
        EXPECT_EQ(c.entries, ask.m_entries.GetSize()) << c.name;
    }

    CTextFromAskTextSource ask;
    ask.m_entries.Add("Red;R");
    ask.m_entries.Add("Green");
    ask.m_nOptions = 0x2000;
    ask.m_nMinChars = 3;
    ask.m_nWidth = 30;
    ask.m_nMaxChars = 40;
    ask.m_strDefault = "x";
    // Writing uses the longest version, d, even though a shorter one may have been read. The
    // options 0x2000 are written in decimal, as 8192.
    EXPECT_EQ(Packed({"d", kAskTextBase, "x", "30", "40", "3", "8192", entries}), ask.WriteText());
    CTextFromAskTextSource back;
    ASSERT_TRUE(back.ReadText(ask.WriteText()));
    EXPECT_TRUE(back == ask);
    back.m_entries[1] = "Blue";
    EXPECT_FALSE(back == ask) << "one entry differs";
}

TEST(AskTextSources, MultiLineKindReadsOnlyItsOneVersion)
{
    CTextMultiFromAskSource multi;
    // The own elements are the default text, the width, the height, the most characters and the
    // most lines, in this order.
    EXPECT_EQ(Packed({"a", kAskTextBase, "", "20", "2", "255", "20"}), multi.WriteText()) << "the defaults";
    ASSERT_TRUE(multi.ReadText(Packed({"a", kAskTextBase, "Line one\r\nLine two", "30", "4", "100", "5"})));
    EXPECT_EQ("Line one\r\nLine two", multi.m_strDefault);
    EXPECT_EQ(4, multi.m_nHeight);
    EXPECT_EQ(5, multi.m_nMaxLines);
    EXPECT_FALSE(multi.ReadText(Packed({"b", kAskTextBase, "", "20", "2", "255", "20"})));
    EXPECT_FALSE(multi.ReadText(Packed({"a", kAskTextBase, "", "20", "2", "255"})));
    EXPECT_FALSE(multi.ReadText(Packed({"a", kAskTextBase, "", "20", "2", "255", "x"})));
    // The successful read above had set 5. Finding 20 again shows that ReadText resets the item
    // before it parses, so a failed read keeps nothing of the earlier content.
    EXPECT_EQ(20, multi.m_nMaxLines) << "a refused text leaves the defaults";
}

TEST(AskTextSources, SelectorEntriesShowOneTextAndYieldAnother)
{
    // The entry is split at its first semicolon only and both halves are trimmed, so "a;b;c" shows
    // a and yields b;c. Without a semicolon the text serves as both, but "Agouti;" yields an empty
    // value and does not fall back on the shown text.
    struct
    {
        const char* entry;
        const char* shown;
        const char* value;
    } cases[] = {
        {" Red ; R ", "Red", "R"}, {"a;b;c", "a", "b;c"},     {"Green", "Green", "Green"},
        {" ; ", "", ""},           {"Agouti;", "Agouti", ""},
    };
    for (const auto& c : cases) {
        CString shown, value;
        SplitSelectorEntry(c.entry, shown, value);
        EXPECT_EQ(c.shown, shown) << c.entry;
        EXPECT_EQ(c.value, value) << c.entry;
    }

    CMergeTestDocument doc;
    CTextFromAskTextSource ask;
    ask.m_nOptions = kAskTextSelectorList | kAskTextForceSelection | kAskTextRadioButtons | kAskTextRadioRow;
    // The default names the value R of the first entry, not its shown text Red.
    ask.m_strDefault = "R";
    ask.m_entries.Copy(ArrayOf({" Red ; R ", "a;b;c", "Green"}));
    CNotedQuestions::SQuestion q = AskedBy(ask, doc);
    ASSERT_TRUE(q.isChoice);
    ASSERT_EQ(3, q.shown.GetSize());
    EXPECT_EQ("Red", q.shown[0]);
    EXPECT_EQ("b;c", q.values[1]);
    EXPECT_EQ("Green", q.values[2]);
    EXPECT_EQ("R", q.text) << "the default is offered as a value";
    // The mask looks at four bits. Of these 0x800, 0x10000 and 0x20000 must be set and 0x40000
    // must be clear.
    EXPECT_EQ(0x30800u, q.flags & 0x70800) << "forced, as radio buttons in a row, not sorted";

    ask.m_entries.RemoveAll();
    q = AskedBy(ask, doc);
    EXPECT_TRUE(q.isChoice) << "a list without entries is still a choice";
    EXPECT_EQ(0, q.shown.GetSize());
}

TEST(AskTextSources, AnswerIsTheChoiceValueOrTheTypedText)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    // Both answers are set and differ, so the collected text tells which of them Collect read.
    questions.answerText = "typed";
    questions.answerChoice = "chosen";
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    int flag = kMergeFlagNotGiven;
    CTextFromAskTextSource ask;
    CString text;
    ASSERT_TRUE(ask.Prepare(eval, flag, text));
    ASSERT_TRUE(ask.Collect(eval, flag, text));
    EXPECT_EQ("typed", text);
    // Collect looks at the option when it runs: the same item, with no new Prepare, now takes the
    // choice.
    ask.m_nOptions = kAskTextSelectorList;
    ASSERT_TRUE(ask.Collect(eval, flag, text));
    EXPECT_EQ("chosen", text);

    CTextMultiFromAskSource multi;
    questions.answerText = "one\r\ntwo";
    ASSERT_TRUE(multi.Prepare(eval, flag, text));
    ASSERT_TRUE(multi.Collect(eval, flag, text));
    EXPECT_EQ("one\r\ntwo", text);

    // Without this flag Collect still succeeds but leaves the caller's text and flag value as they
    // were.
    eval.flags &= ~kEvalOwnQuestion;
    text = "kept";
    ASSERT_TRUE(ask.Collect(eval, flag, text));
    EXPECT_EQ("kept", text) << "a run that does not act on the kind's question";
    EXPECT_EQ(kMergeFlagNotGiven, flag);
}

TEST(AskTextSources, NumbersFromTheFileAreHeldToThePageRanges)
{
    // The first three numbers are stored in the item, the last three are expected in the question.
    // A width or maximum is held to 1 to 255, a minimum to 0 up to the maximum already held, so 50
    // with a maximum of 10 becomes 10. Numbers not given turn into 20, 255 and 0. A plain list may
    // keep width 0, while radio buttons get at least 1.
    struct
    {
        const char* name;
        DWORD options;
        int width, maxChars, minChars;
        int askedWidth, askedMax, askedMin;
    } cases[] = {
        {"as stored", 0, 30, 40, 3, 30, 40, 3},
        {"huge", 0, 2000000000, 100000, 99999, 255, 255, 255},
        {"negative", kAskTextNumeric, -5, -5, -5, 1, 1, 0},
        {"not given", 0, kMergeNoNumber, kMergeNoNumber, kMergeNoNumber, 20, 255, 0},
        {"min above max", 0, 20, 10, 50, 20, 10, 10},
        {"list width 0", kAskTextSelectorList, 0, 10, 0, 0, 0, 0},
        {"radio width 0", kAskTextSelectorList | kAskTextRadioButtons, 0, 10, 0, 1, 0, 0},
    };
    CMergeTestDocument doc;
    for (const auto& c : cases) {
        CTextFromAskTextSource ask;
        ask.m_nOptions = c.options;
        ask.m_nWidth = c.width;
        ask.m_nMaxChars = c.maxChars;
        ask.m_nMinChars = c.minChars;
        const CNotedQuestions::SQuestion q = AskedBy(ask, doc);
        EXPECT_EQ(c.askedWidth, q.width) << c.name;
        // Lengths are compared only for typed text, so the zeros in the last columns of the two
        // list rows are never looked at.
        if (q.isChoice) continue;
        EXPECT_EQ(c.askedMax, q.maxLength) << c.name;
        EXPECT_EQ(c.askedMin, q.minLength) << c.name;
        EXPECT_EQ(c.options & kAskTextNumeric ? 0x2000u : 0u, q.flags & 0x2000) << c.name;
    }

    // Both limits are exceeded at once, with five entries too many and 300 characters in each; the
    // question gets the cut list and the cut values.
    CTextFromAskTextSource many;
    many.m_nOptions = kAskTextSelectorList;
    for (int i = 0; i < kAskTextMostEntries + 5; ++i)
        many.m_entries.Add(CString('x', 300));
    const CNotedQuestions::SQuestion q = AskedBy(many, doc);
    EXPECT_EQ(kAskTextMostEntries, q.shown.GetSize());
    EXPECT_EQ(kAskTextMostChars, q.values[0].GetLength());

    CTextMultiFromAskSource multi;
    // Each number breaks its range in another way: width 0 rises to 1, height 5000 falls to 255,
    // the missing maximum becomes 255 and -1 lines become 1.
    multi.m_nWidth = 0;
    multi.m_nHeight = 5000;
    multi.m_nMaxChars = kMergeNoNumber;
    multi.m_nMaxLines = -1;
    const CNotedQuestions::SQuestion lines = AskedBy(multi, doc);
    ASSERT_TRUE(lines.isMultiLine);
    EXPECT_EQ(1, lines.width);
    EXPECT_EQ(255, lines.height);
    EXPECT_EQ(255, lines.maxLength);
    EXPECT_EQ(1, lines.maxLines);
}

TEST(AskTextSources, DefaultIsExpandedForTheRecordExceptByTheMultiLineEvaluate)
{
    CMergeTestDocument doc;
    // The underscore shows that the value went through the expansion, which prints it as a blank;
    // the cu markup turns the second copy into capitals.
    doc.m_register.GetRecord(1)->SetFieldText(kTestText, "Rose_Hill");
    const char* stored = "For <Name> [cu<Name>]";
    CTextFromAskTextSource ask;
    ask.m_strDefault = stored;
    CTextMultiFromAskSource multi;
    multi.m_strDefault = stored;

    EXPECT_EQ("For Rose Hill ROSE HILL", AskedBy(ask, doc).text);
    EXPECT_EQ("For Rose Hill ROSE HILL", AskedBy(multi, doc).text) << "the question offers it expanded";

    // This run has no questions attached, so Evaluate has only the item and the record to work
    // from.
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    int flag = kMergeFlagNotGiven;
    CString text;
    ask.Evaluate(eval, flag, text);
    EXPECT_EQ("For Rose Hill ROSE HILL", text);
    multi.Evaluate(eval, flag, text);
    EXPECT_EQ(stored, text) << "the multi-line kind evaluates its default as stored";
}

TEST(AskTextSources, RememberedAnswerReplacesTheDefaultEverywhere)
{
    CMergeTestDocument doc;
    CNotedQuestions questions;
    questions.answerText = "Best in show";
    SMergeEvaluation eval = AskingRun(doc.m_register, questions);
    CTextFromAskTextSource ask;
    ask.m_strDefault = "Default";
    ask.m_nFlags |= kSourceRemember;
    int flag = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(ask.Prepare(eval, flag, text));
    EXPECT_EQ("Default", questions.asked[0].text) << "nothing remembered yet";
    ASSERT_TRUE(ask.Collect(eval, flag, text));
    EXPECT_EQ("Best in show", text);

    // AskedBy brings a fresh CNotedQuestions without this answer, so the offered text can only
    // come from what Collect remembered.
    EXPECT_EQ("Best in show", AskedBy(ask, doc).text);
    text.Empty();
    ask.Evaluate(eval, flag, text);
    EXPECT_EQ("Best in show", text);

    // The same flag and the same document, but another kind: its default must not be replaced by
    // the answer remembered for the first one.
    CTextMultiFromAskSource multi;
    multi.m_nFlags |= kSourceRemember;
    multi.m_strDefault = "Default";
    text.Empty();
    multi.Evaluate(eval, flag, text);
    EXPECT_EQ("Default", text) << "the lines are remembered under a name of their own";
}

TEST(AskTextSources, AnItemEvaluatingItselfGivesNothingTheSecondTime)
{
    CMergeTestDocument doc;
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    CTextFromAskTextSource ask;
    ask.m_strDefault = "Once";
    // Raising the count by hand imitates an evaluation already under way, the state in which an
    // item that refers to itself is reached again.
    ++ask.m_nBusy;
    int flag = kMergeFlagNotGiven;
    CString text;
    ask.Evaluate(eval, flag, text);
    EXPECT_EQ("", text);
    --ask.m_nBusy;
    // The refused call must also leave the count as it found it; if it stayed raised, this
    // evaluation would give nothing as well.
    ask.Evaluate(eval, flag, text);
    EXPECT_EQ("Once", text);
}
