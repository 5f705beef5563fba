/*
 * Exercises the sources that turn a record's field into the text of a merge item. One group of
 * tests packs a source's settings into a list, reads them back and looks at defaults, copies and
 * resets. The other group sets fields on a fixture document and runs Prepare through TextFor,
 * comparing the text that comes out. A starting text can be passed in, which shows whether a
 * source clears the item's text or leaves it alone when the field has nothing to give. The date
 * and currency sources also depend on global output preferences, so tests either set the formats
 * on the source or save and restore the globals.
 */
#include "merge/FieldTextSources.h"

#include "persist/PreferenceValues.h"
#include "store/schema/IntField.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "values/CurrencyAmount.h"

#include <gtest/gtest.h>

namespace {
// The text a kind gives the item for `record`, starting from `before` as the item's text.
CString TextFor(CRecordFieldSource& kind, CMergeTestDocument& doc, int record, DWORD fieldRef,
                const char* before = "")
{
    // Only the register, record and field reference are filled in; there is no prompt box and no
    // question list, so this helper suits sources that read a field directly.
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = record;
    eval.fieldRef = fieldRef;
    int flag = kMergeFlagNotGiven;
    CString text = before;
    // The result of Prepare and the flag are dropped. A source that leaves the text alone is
    // recognised by `before` coming back unchanged.
    kind.Prepare(eval, flag, text);
    return text;
}
} // namespace

TEST(FieldTextSources, StoredTextVersions)
{
    // One base part serves the rows of every kind, so a row marked as failing fails because of its
    // letter, its part count or a value, except for the last two rows, which break the list or the
    // base itself.
    const CString base = CTextFromTextFieldSource().WriteBaseText();
    struct
    {
        const char* name;
        CMergeDataSource* kind;
        CString text;
        bool reads;
        // Set for rows in the form WriteText produces, which must come back exactly. Rows such as
        // "text a" can be read but are written in the newer "b" form, so comparing them would
        // fail.
        bool writesBack = false;
    } cases[] = {
        {"text b", new CTextFromTextFieldSource, Packed({"b", base}), true, true},
        {"text a", new CTextFromTextFieldSource, Packed({"a", base, "ignored"}), true},
        {"text a short", new CTextFromTextFieldSource, Packed({"a", base}), false},
        {"text b long", new CTextFromTextFieldSource, Packed({"b", base, "x"}), false},
        {"lines b", new CTextMultiFromTextMultiFieldSource, Packed({"b", base}), true, true},
        {"lines a", new CTextMultiFromTextMultiFieldSource, Packed({"a", base, "x"}), true},
        {"joined b", new CTextFromTextMultiFieldSource, Packed({"b", base, "; "}), true, true},
        {"joined a", new CTextFromTextMultiFieldSource, Packed({"a", base, "x", "; "}), true},
        {"joined a short", new CTextFromTextMultiFieldSource, Packed({"a", base, "; "}), false},
        {"flag", new CTextFromBoolFieldSource, Packed({"a", base, "no", "yes", "?"}), true, true},
        {"flag b", new CTextFromBoolFieldSource, Packed({"b", base, "no", "yes", "?"}), false},
        {"date", new CTextFromDateFieldSource, Packed({"a", base, "dd/mm/yyyy"}), true, true},
        {"amount", new CTextFromCurrencyFieldSource, Packed({"a", base, "SX.Y", "-SX.Y", "0"}), true, true},
        {"amount bad options", new CTextFromCurrencyFieldSource, Packed({"a", base, "SX.Y", "-SX.Y", "x"}),
         false},
        {"count b", new CTextFromIntFieldSource, Packed({"b", base, "3"}), true, true},
        {"count a", new CTextFromIntFieldSource, Packed({"a", base}), true},
        {"count a long", new CTextFromIntFieldSource, Packed({"a", base, "3"}), false},
        {"count not a number", new CTextFromIntFieldSource, Packed({"b", base, "3x"}), false},
        {"count too wide", new CTextFromIntFieldSource, Packed({"b", base, "11"}), false},
        {"count negative", new CTextFromIntFieldSource, Packed({"b", base, "-1"}), false},
        {"not a list", new CTextFromTextFieldSource, "\"unclosed", false},
        {"bad base", new CTextFromTextFieldSource, Packed({"b", "not a base part"}), false},
    };
    for (auto& c : cases) {
        // The table holds raw pointers, so ownership is taken here and the source is deleted at
        // the end of its pass. A row's pointer must not be used after that.
        std::unique_ptr<CMergeDataSource> kind(c.kind);
        EXPECT_EQ(c.reads, bool(kind->ReadText(c.text))) << c.name;
        if (c.writesBack) EXPECT_EQ(c.text, kind->WriteText()) << c.name << " writes back";
    }
}

TEST(FieldTextSources, OlderVersionsReadTheirFields)
{
    const CString base = CTextFromTextFieldSource().WriteBaseText();
    CTextFromTextMultiFieldSource joined;
    // In version "a" the join text is the last part, after one that is skipped. Mixing up the two
    // would give "x" here instead of "; ".
    ASSERT_TRUE(joined.ReadText(Packed({"a", base, "x", "; "})));
    EXPECT_EQ("; ", joined.m_strJoinText);
    EXPECT_EQ(Packed({"b", base, "; "}), joined.WriteText());

    CTextFromIntFieldSource count;
    // Set to 4 first, so the check proves that reading a version without a digits part puts the
    // count back to 0 and does not keep the earlier setting.
    count.m_nMinDigits = 4;
    ASSERT_TRUE(count.ReadText(Packed({"a", base})));
    EXPECT_EQ(0, count.m_nMinDigits);
}

TEST(FieldTextSources, DefaultsAndCopies)
{
    CTextFromBoolFieldSource flag;
    EXPECT_EQ("N", flag.m_strFalseText);
    EXPECT_EQ("Y", flag.m_strTrueText);
    EXPECT_EQ("", flag.m_strNotGivenText);
    EXPECT_EQ(",", CTextFromTextMultiFieldSource().m_strJoinText);
    EXPECT_EQ(DWORD(kCurrencyFieldShowZero), CTextFromCurrencyFieldSource().m_nOptions);

    CTextFromBoolFieldSource copy = flag;
    EXPECT_TRUE(copy == flag);
    copy.m_strNotGivenText = "?";
    EXPECT_FALSE(copy == flag);
    // `flag` still has its defaults, so a reset copy must equal it again.
    copy.Reset();
    EXPECT_TRUE(copy == flag);
}

TEST(FieldTextSources, DateAndAmountKindsTakeTheOutputPreferencesAtEachReset)
{
    // The formats are globals shared with other tests, so they are saved here and put back at the
    // end. The checks in between use EXPECT, which carries on after a failure; an ASSERT would
    // return before the restore.
    const CString savedDate = OutputDateFormat;
    const CString savedPositive = PositiveOutputCurrencyFormat;
    const CString savedNegative = NegativeOutputCurrencyFormat;
    OutputDateFormat = "dd mmm yyyy";
    PositiveOutputCurrencyFormat = "X.YS";
    NegativeOutputCurrencyFormat = "(X.YS)";
    CTextFromDateFieldSource date;
    CTextFromCurrencyFieldSource amount;
    EXPECT_EQ("dd mmm yyyy", date.m_strDateFormat);
    EXPECT_EQ("X.YS", amount.m_strPositiveFormat);
    EXPECT_EQ("(X.YS)", amount.m_strNegativeFormat);
    OutputDateFormat = "yyyy";
    // Reset reads the preference again, so a source built under "dd mmm yyyy" takes on "yyyy".
    date.Reset();
    EXPECT_EQ("yyyy", date.m_strDateFormat);
    OutputDateFormat = savedDate;
    PositiveOutputCurrencyFormat = savedPositive;
    NegativeOutputCurrencyFormat = savedNegative;
}

TEST(FieldTextSources, WholeNumbersArePaddedToMinDigits)
{
    struct
    {
        int number;
        int minDigits;
        const char* expected;
    } cases[] = {
        {kNoWholeNumber, 0, ""}, {kNoWholeNumber, 3, "000"}, {7, 3, "007"}, {-7, 3, "-07"}, {7, 0, "7"},
        {1234, 3, "1234"},
    };
    CMergeTestDocument doc;
    for (const auto& c : cases) {
        doc.m_register.GetRecord(1)->SetFieldNumber(kTestNumber, c.number);
        CTextFromIntFieldSource count;
        count.m_nMinDigits = c.minDigits;
        EXPECT_EQ(c.expected, TextFor(count, doc, 1, MergeFieldRef(kTestNumber)))
            << c.number << " in " << c.minDigits;
    }
}

TEST(FieldTextSources, AmountsShowZeroOnlyWhenAsked)
{
    CTextFromCurrencyFieldSource amount;
    // Explicit formats keep the expected texts independent of the user's currency preferences.
    amount.m_strPositiveFormat = "X.Y";
    amount.m_strNegativeFormat = "-X.Y";
    EXPECT_EQ("12.50", amount.AmountText(AmountOf(12.5)));
    EXPECT_EQ("0.00", amount.AmountText(AmountOf(0)));
    // An amount without a value differs from zero: it gives no text even while the show-zero
    // option is on.
    EXPECT_EQ("", amount.AmountText(CCurrencyAmount()));
    amount.m_nOptions = 0;
    EXPECT_EQ("", amount.AmountText(AmountOf(0)));
    EXPECT_EQ("-3.07", amount.AmountText(AmountOf(-3.07)));

    // A field that gives no amount (here one that holds none) empties what the item held.
    CMergeTestDocument doc;
    EXPECT_EQ("", TextFor(amount, doc, 1, MergeFieldRef(kTestText), "old"));
    EXPECT_EQ("", TextFor(amount, doc, 1, MergeFieldRef(kTestText, kTestSireLink), "old"))
        << "no linked record";
}

TEST(FieldTextSources, FlagTextsForFalseTrueAndNotGiven)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldFlag(kTestFlag, TRUE);
    doc.m_register.GetRecord(2)->SetFieldFlag(kTestFlag, FALSE);
    // Record 2 is false but links to record 1, which is true, so reading through the link gives
    // the opposite answer. Record 4 links to record 3, whose flag was not set, and record 3 has no
    // link of its own.
    doc.m_register.GetRecord(2)->SetFieldLink(kTestSireLink, 1);
    doc.m_register.GetRecord(4)->SetFieldLink(kTestSireLink, 3);
    CTextFromBoolFieldSource flag;
    flag.m_strNotGivenText = "unknown";

    EXPECT_EQ("Y", TextFor(flag, doc, 1, MergeFieldRef(kTestFlag)));
    EXPECT_EQ("N", TextFor(flag, doc, 2, MergeFieldRef(kTestFlag)));
    EXPECT_EQ("Y", TextFor(flag, doc, 2, MergeFieldRef(kTestFlag, kTestSireLink)));
    EXPECT_EQ("unknown", TextFor(flag, doc, 4, MergeFieldRef(kTestFlag, kTestSireLink)))
        << "the linked record does not say";
    // Unlike the currency source, which empties the text when there is no linked record, the flag
    // source leaves the earlier text standing.
    EXPECT_EQ("before", TextFor(flag, doc, 3, MergeFieldRef(kTestFlag, kTestSireLink), "before"))
        << "a link without a linked record gives no text at all";
    EXPECT_EQ("before", TextFor(flag, doc, 1, MergeFieldRef(1000), "before")) << "a field the type lacks";
}

TEST(FieldTextSources, TextFieldsNamesAndBlanks)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldText(kTestText, "Rose_of_Sharon");
    doc.m_register.GetRecord(2)->SetFieldLink(kTestSireLink, 1);
    CTextFromTextFieldSource text;

    EXPECT_EQ("Rose of Sharon", TextFor(text, doc, 1, MergeFieldRef(kTestText)));
    EXPECT_EQ("Rose of Sharon", TextFor(text, doc, 2, MergeFieldRef(kTestText, kTestSireLink)));
    EXPECT_EQ(doc.m_register.GetRecordName(2), TextFor(text, doc, 2, MergeFieldRef(0)))
        << "the record's own name";
    // Names reached through a link have their underscores turned into spaces, so the expected name
    // gets the same replacement and the check does not depend on how the fixture names its
    // records.
    CString sireName = doc.m_register.GetRecordName(1);
    sireName.Replace("_", " ");
    EXPECT_EQ(sireName, TextFor(text, doc, 2, MergeFieldRef(kTestSireLink))) << "a link field gives the name";
    EXPECT_EQ("", TextFor(text, doc, 3, MergeFieldRef(kTestText, kTestSireLink))) << "no linked record";

    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = 1;
    eval.fieldRef = MergeFieldRef(kTestText);
    int flag = kMergeFlagNotGiven;
    CString result;
    text.Evaluate(eval, flag, result);
    EXPECT_EQ("Rose of Sharon", result);
    result.Empty();
    // A raised busy count stands for a source that is already working out its value. Since the
    // text was emptied beforehand, the check holds whether Evaluate clears the text or leaves it.
    ++text.m_nBusy;
    text.Evaluate(eval, flag, result);
    EXPECT_EQ("", result) << "a kind busy with its own value gives nothing";
}

TEST(FieldTextSources, MultiLineTextJoinedOnOneLine)
{
    struct
    {
        const char* lines;
        const char* joinText;
        const char* expected;
    } cases[] = {
        {"Main Street,\nTown", ",", "Main Street,Town"},
        {"Main Street,\nTown", ", ", "Main Street, Town"},
        {"Main Street\r\n\r\nTown\r\n", ",", "Main Street,,Town"},
        {"  Rose Cottage \n Hill Lane\n\n", " / ", "Rose Cottage / Hill Lane"},
    };
    CMergeTestDocument doc;
    for (const auto& c : cases) {
        doc.m_register.GetRecord(1)->SetFieldText(kTestText, c.lines);
        CTextFromTextMultiFieldSource joined;
        joined.m_strJoinText = c.joinText;
        EXPECT_EQ(c.expected, TextFor(joined, doc, 1, MergeFieldRef(kTestText))) << c.lines;
        CTextMultiFromTextMultiFieldSource lines;
        // The multi-line source returns the same field untouched, including the spaces and blank
        // lines that the joined form removes.
        EXPECT_EQ(CString(c.lines), TextFor(lines, doc, 1, MergeFieldRef(kTestText))) << "kept in lines";
    }
}

TEST(FieldTextSources, DateInItsFormat)
{
    CMergeTestDocument doc;
    doc.m_register.GetRecord(1)->SetFieldDate(kTestDate, CPartialDate(2024, 3, 5));
    CTextFromDateFieldSource date;
    date.m_strDateFormat = "dd/mm/yyyy";
    EXPECT_EQ("05/03/2024", TextFor(date, doc, 1, MergeFieldRef(kTestDate)));
    // A record without a date leaves the item's text as it was, whereas a currency field without
    // an amount empties it.
    EXPECT_EQ("kept", TextFor(date, doc, 2, MergeFieldRef(kTestDate), "kept")) << "no date";
}
