/*
 * Exercises what the merge sources have in common: the packed base text, the flags handed on to
 * questions, alternate records, remembered answers and the table of merge kinds. A bare prompt
 * source is driven by hand with an evaluation that names the record, form and item. Prepare asks
 * for the alternate record, Collect takes the answer, and the answer is remembered under a key
 * built from the evaluation and the source's flags. Remembered texts live in two maps, one in the
 * register and one in the document, and the source's global flag chooses between them.
 */
#include "merge/AlternateRecords.h"
#include "merge/MergeDataSource.h"
#include "merge/MergeKinds.h"
#include "merge/MergeQuestionList.h"

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"
#include "text/NamedStringMap.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The innermost part that a base text must contain. One of the refused texts below swaps it for
// another letter.
const CString kPart = Packed({"a"});

// Records the record questions it is asked for and answers every one with record 3.
class CRecordingQuestions : public CMergeQuestionList
{
public:
    struct SAsked
    {
        CString label;
        DWORD flags;
        int record, defaultRecord, key;
        CRegister* pRegister;
    };
    // Questions of other types get -1 and are not noted, so the size of `asked` counts record
    // questions only.
    int AddTextField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, LPCTSTR, int, int, int) override { return -1; }
    int AddMultiLineField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, LPCTSTR, int, int, int, int) override
    {
        return -1;
    }
    int AddNumberField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, int, int, int) override { return -1; }
    int AddDateField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, const CPartialDate&) override { return -1; }
    int AddAmountField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, const CCurrencyAmount&) override { return -1; }
    int AddFlagField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, int, LPCTSTR, LPCTSTR, LPCTSTR) override { return -1; }
    int AddChoiceField(LPCTSTR, LPCTSTR, DWORD, LPCTSTR, const CStringArray&, const CStringArray&, LPCTSTR,
                       int) override
    {
        return -1;
    }
    int AddRecordField(LPCTSTR label, LPCTSTR, DWORD flags, LPCTSTR, int record, int defaultRecord,
                       CRegister* pRegister, int key, LPCTSTR) override
    {
        asked.push_back({label, flags, record, defaultRecord, key, pRegister});
        // The index returned is the question's place in `asked`. The getters ignore it, so
        // GetIntValue gives 3 for any question.
        return int(asked.size()) - 1;
    }
    CString GetText(int) const override { return ""; }
    CString GetChoiceValue(int) const override { return ""; }
    int GetNumber(int) const override { return 0; }
    CPartialDate GetDate(int) const override { return {}; }
    CCurrencyAmount GetAmount(int) const override { return {}; }
    int GetIntValue(int) const override { return 3; }

    std::vector<SAsked> asked;
};

// The form name and item id matter because they become part of the key under which answers are
// remembered.
SMergeEvaluation EvaluationFor(CMergeTestDocument& doc, int record, const char* form, const char* id)
{
    SMergeEvaluation eval;
    eval.pRegister = &doc.m_register;
    eval.nRecord = record;
    eval.strFormName = form;
    eval.strItemId = id;
    return eval;
}
} // namespace

TEST(MergeDataSource, BaseTextVersionsEachWithTheirCount)
{
    CPromptSource source;
    source.m_strPopupHelp = "Help";
    source.m_nAlternateRecord = 25;
    // Version "b" has ten parts, with the popup help straight after the prompt. Version "a" has
    // nine and lacks the help.
    EXPECT_EQ(Packed({"b", kPart, "8196", "** replace with question **", "Help", "", "", "", "25", ""}),
              source.WriteText());

    ASSERT_TRUE(source.ReadText(Packed({"a", kPart, "1", "Which?", "Rem", "Grp", "Elem", "7", "By name"})));
    // "Help" was set above, so this shows that reading a version without popup help clears the old
    // text.
    EXPECT_EQ("", source.m_strPopupHelp);
    EXPECT_EQ("Which?", source.m_strPrompt);
    EXPECT_EQ("Rem", source.m_strRememberText);
    EXPECT_EQ("Grp", source.m_strGroupText);
    EXPECT_EQ("Elem", source.m_strFormatElement);
    EXPECT_EQ(7, source.m_nAlternateRecord);
    EXPECT_EQ("By name", source.m_strListBy);
    EXPECT_EQ(1u, source.m_nFlags);

    // The first two texts pair a letter with the other version's part count. The next two put the
    // alternate record outside 0 to 179, then come flags that are no number, flags of 131072
    // (0x20000, one bit above the highest in the table further down), and a wrong innermost part.
    const CString bad[] = {
        Packed({"b", kPart, "1", "P", "Rem", "Grp", "Elem", "7", "By"}),
        Packed({"a", kPart, "1", "P", "H", "Rem", "Grp", "Elem", "7", "By"}),
        Packed({"b", kPart, "1", "P", "H", "Rem", "Grp", "Elem", "180", "By"}),
        Packed({"b", kPart, "1", "P", "H", "Rem", "Grp", "Elem", "-1", "By"}),
        Packed({"b", kPart, "x", "P", "H", "Rem", "Grp", "Elem", "7", "By"}),
        Packed({"b", kPart, "131072", "P", "H", "Rem", "Grp", "Elem", "7", "By"}),
        Packed({"b", Packed({"b"}), "1", "P", "H", "Rem", "Grp", "Elem", "7", "By"}),
    };
    for (const CString& text : bad)
        EXPECT_FALSE(CPromptSource().ReadText(text)) << text;
    // 179 is the highest alternate record number accepted; 180 is refused above.
    EXPECT_TRUE(
        CPromptSource().ReadText(Packed({"b", kPart, "1", "P", "H", "Rem", "Grp", "Elem", "179", "By"})));
}

TEST(MergeDataSource, QuestionFlagsTakeOnlyTheLayoutBits)
{
    const struct
    {
        DWORD source, question;
    } cases[] = {
        {0x4, 0x4},
        {0x8, 0x1},
        {0x10, 0x2},
        {0x20, 0x8},
        {0x40, 0x10},
        {0x80, 0x20},
        {0x800, 0x40},
        {0x2000, 0x4000},
        {0x4000, 0x8000},
        {0x8000, 0x800000},
        {0x1 | 0x2 | 0x100 | 0x200 | 0x400 | 0x1000 | 0x10000, 0},
    };
    for (const auto& c : cases) {
        CPromptSource source;
        source.m_nFlags = c.source;
        EXPECT_EQ(c.question, source.GetQuestionFlags()) << std::hex << c.source;
    }
}

TEST(AlternateRecords, NumbersNameRecordTypesAndTheirRegisters)
{
    const struct
    {
        int number, registerIndex, ordinal;
    } cases[] = {
        {0, 1, 0},    {19, 1, 19}, {25, 0, 5},  {40, 2, 0},  {60, 5, 0},   {80, 3, 0},  {100, 4, 0},
        {119, 4, 19}, {120, 7, 0}, {140, 8, 0}, {160, 6, 0}, {179, 6, 19}, {180, 0, 0}, {-1, 0, 0},
    };
    for (const auto& c : cases) {
        const SAlternateRecord split = SplitAlternateRecord(c.number);
        EXPECT_EQ(c.registerIndex, split.registerIndex) << c.number;
        EXPECT_EQ(c.ordinal, split.ordinal) << c.number;
    }
    CMergeTestDocument doc; // its one register, index 0, stands where the contacts are
    // 25 splits into register 0 and ordinal 5. Ordinals start at 0, so this is the sixth type,
    // "Cavy 6".
    EXPECT_EQ("Cavy 6", GetAlternateRecordName(doc, 25));
}

TEST(MergeDataSource, AlternateRecordQuestionCarriesTheLayoutAndTheAnswer)
{
    CMergeTestDocument doc;
    CRecordingQuestions questions;
    SMergeEvaluation eval = EvaluationFor(doc, 2, "Sale", "Owner");
    eval.pQuestions = &questions;
    eval.flags = kEvalAlternateQuestion | kEvalPrepare;

    CPromptSource source;
    source.m_strPrompt = "Buyer_of_<Name>";
    // 23 splits into register 0 and ordinal 3, which is the key expected in the question below.
    source.m_nAlternateRecord = 23;
    // Assigned and not added, so the default flags 8196 are gone; that is why the question has
    // neither the 0x4 nor the 0x4000 bit.
    source.m_nFlags = kSourceUseAlternateRecord | kSourceWide | kSourceRemember;
    source.m_strGroupText = "";
    // An earlier answer must be in place before Prepare, which offers it as the question's current
    // record, 4, while the record being output stays the default.
    doc.m_register.m_mergeFieldTexts.SetAt("dozed_ENTNO_unshared_Sale_Owner", "4");
    int flagValue = kMergeFlagNotGiven;
    CString text;
    ASSERT_TRUE(source.Prepare(eval, flagValue, text));
    ASSERT_EQ(1u, questions.asked.size());
    // The prompt is expanded for record 2 and its underscores become spaces.
    EXPECT_EQ("Buyer of R2", questions.asked[0].label);
    EXPECT_EQ(DWORD(0x8000 | 0x8 | 0x1000 | 0x2000000), questions.asked[0].flags);
    EXPECT_EQ(4, questions.asked[0].record);
    EXPECT_EQ(2, questions.asked[0].defaultRecord); // the record type being output
    EXPECT_EQ(3, questions.asked[0].key);
    EXPECT_EQ(&doc.m_register, questions.asked[0].pRegister);

    eval.flags = kEvalAlternateQuestion | kEvalResolve;
    // Collect takes record 3 from the question list, keeps it for GetAlternateRecord and stores it
    // over the remembered "4".
    ASSERT_TRUE(source.Collect(eval, flagValue, text));
    CRegister* pRegister = nullptr;
    int record = 0;
    EXPECT_TRUE(source.GetAlternateRecord(eval, pRegister, record));
    EXPECT_EQ(3, record);
    CString remembered;
    ASSERT_TRUE(doc.m_register.m_mergeFieldTexts.Lookup("dozed_ENTNO_unshared_Sale_Owner", remembered));
    EXPECT_EQ("3", remembered);

    // Without the alternate-question flag nothing is asked.
    eval.flags = kEvalPrepare;
    CPromptSource other;
    other.m_nFlags = kSourceUseAlternateRecord;
    ASSERT_TRUE(other.Prepare(eval, flagValue, text));
    // The count is still 1 from the first source: setting the flag on the source alone adds no
    // question.
    EXPECT_EQ(1u, questions.asked.size());
}

TEST(RememberedAnswers, KeysNameTheFormUnlessSharedAndTheExpandedRememberText)
{
    CMergeTestDocument doc;
    CPromptSource source;
    SMergeEvaluation eval = EvaluationFor(doc, 3, "Sale", "Owner");
    CString text = "yes";
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberStore, "bool", text));
    source.m_nFlags |= kSourceShare;
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberStore, "bool", text));
    source.m_nFlags |= kSourceRememberAccordingTo;
    source.m_strRememberText = "<Name>_x";
    // Without a type name the key says "text". The remember text is expanded for record 3 and
    // keeps its underscore, giving "R3_x" at the end of the key.
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberStore, nullptr, text));

    CStringArray keys;
    for (const char* key :
         {"dozed_bool_unshared_Sale_Owner", "dozed_bool_shared_Owner", "dozed_text_shared_Owner_R3_x"}) {
        CString stored;
        EXPECT_TRUE(doc.m_register.m_mergeFieldTexts.Lookup(key, stored)) << key;
        EXPECT_EQ("yes", stored);
    }
    // The global flag has not been set so far, so the document's own map must still be empty.
    EXPECT_EQ(0, doc.GetNamedTexts().GetCount());

    // This assignment also drops the share and according-to flags, so the key returns to the
    // unshared form with "Sale" in it.
    source.m_nFlags = kSourceGlobal;
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberStore, "int", text));
    CString stored;
    EXPECT_TRUE(doc.GetNamedTexts().Lookup("dozed_int_unshared_Sale_Owner", stored));
    EXPECT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberRead, "int", stored));
    // The value type is part of the key, so an answer stored as "int" is not found as "date".
    EXPECT_FALSE(source.RememberedValue(eval, CMergeDataSource::kRememberRead, "date", stored));
}

TEST(RememberedAnswers, StoringTheSameTextAgainLeavesTheDatabaseUnmodified)
{
    CMergeTestDocument doc;
    CPromptSource source;
    SMergeEvaluation eval = EvaluationFor(doc, 3, "Sale", "Owner");
    CString text = "Rex";
    doc.SetModifiedFlag(FALSE);
    source.RememberedValue(eval, CMergeDataSource::kRememberStore, "text", text);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    source.RememberedValue(eval, CMergeDataSource::kRememberStore, "text", text);
    EXPECT_FALSE(doc.IsModified());
    // The comparison with the stored text is case-sensitive, so "rex" replaces "Rex" and marks the
    // document as modified.
    text = "rex";
    source.RememberedValue(eval, CMergeDataSource::kRememberStore, "text", text);
    EXPECT_TRUE(doc.IsModified());
}

TEST(RememberedAnswers, NumbersDatesAndAmountsReadBackOrAsNoValue)
{
    CMergeTestDocument doc;
    CPromptSource source;
    SMergeEvaluation eval = EvaluationFor(doc, 3, "Sale", "Owner");
    CNamedStringMap& map = doc.m_register.m_mergeFieldTexts;
    const struct
    {
        const char* stored;
        int number;
    } numbers[] = {{"42", 42},
                   {"-999999999", -999999999},
                   {"999999999", 999999999},
                   {"1000000000", kMergeNoNumber},
                   {"", kMergeNoNumber},
                   {"12x", kMergeNoNumber}};
    for (const auto& c : numbers) {
        map.SetAt("dozed_int_unshared_Sale_Owner", c.stored);
        int value = 5;
        // True means that an entry was found, not that it was a usable number. The value starts at
        // 5, so the check also proves that an unusable text overwrites it with no number.
        EXPECT_TRUE(source.RememberedNumber(eval, CMergeDataSource::kRememberRead, value));
        EXPECT_EQ(c.number, value) << c.stored;
    }
    int value = kMergeNoNumber;
    source.RememberedNumber(eval, CMergeDataSource::kRememberStore, value);
    EXPECT_EQ("", map["dozed_int_unshared_Sale_Owner"]);
    value = 5;
    // Nothing is stored under this name, so the read fails and, unlike with a bad text, leaves the
    // value at 5.
    EXPECT_FALSE(source.RememberedNumber(eval, CMergeDataSource::kRememberRead, value, "missing"));
    EXPECT_EQ(5, value);

    CPartialDate date(2024, 3, 7);
    source.RememberedDate(eval, CMergeDataSource::kRememberStore, date);
    // 7 March is stored day first, as "07/03/2024".
    EXPECT_EQ("07/03/2024", map["dozed_date_unshared_Sale_Owner"]);
    CPartialDate read;
    source.RememberedDate(eval, CMergeDataSource::kRememberRead, read);
    EXPECT_EQ(7, read.m_nDay);
    // `read` still holds 7 March here, so the check shows that an unreadable text empties the date
    // and does not leave the old one.
    map["dozed_date_unshared_Sale_Owner"] = "not a date";
    source.RememberedDate(eval, CMergeDataSource::kRememberRead, read);
    EXPECT_TRUE(read.IsEmpty());

    for (const char* amountText : {"12.50", "-3.05"}) {
        CCurrencyAmount amount;
        ASSERT_TRUE(amount.Parse(amountText, "X.Y", "-X.Y", CCurrencySettings()));
        source.RememberedAmount(eval, CMergeDataSource::kRememberStore, amount);
        EXPECT_EQ(amountText, map["dozed_currency_unshared_Sale_Owner"]);
        CCurrencyAmount back;
        source.RememberedAmount(eval, CMergeDataSource::kRememberRead, back);
        // The amounts are compared as values, so the stored text has to keep both the sign and the
        // cents, as in "-3.05".
        EXPECT_EQ(0, back.Compare(amount));
    }
    map["dozed_currency_unshared_Sale_Owner"] = "";
    CCurrencyAmount none;
    // Set by hand so that the check fails unless reading the empty text really clears the mark.
    none.m_bHasValue = TRUE;
    source.RememberedAmount(eval, CMergeDataSource::kRememberRead, none);
    EXPECT_FALSE(none.m_bHasValue);
}

TEST(RememberedAnswers, AFlagAnswerThatIsNoStateKeepsTheDefault)
{
    CMergeTestDocument doc;
    CPromptSource source;
    SMergeEvaluation eval = EvaluationFor(doc, 3, "Sale", "Owner");
    const struct
    {
        const char* stored;
        // Only 0, 1 and 2 are states. For "", "yes" and "7" the read still returns true but leaves
        // the state it was given, 0, where a remembered number would turn into no value.
        int state;
    } cases[] = {{"1", 1}, {"0", 0}, {"2", 2}, {"", 0}, {"yes", 0}, {"7", 0}};
    for (const auto& c : cases) {
        doc.m_register.m_mergeFieldTexts.SetAt("dozed_bool_unshared_Sale_Owner", c.stored);
        int state = 0;
        EXPECT_TRUE(source.RememberedFlag(eval, CMergeDataSource::kRememberRead, state));
        EXPECT_EQ(c.state, state) << c.stored;
    }
}

TEST(RememberedAnswers, BothMapsSurviveASaveAndReopen)
{
    CMemFile file;
    {
        CMergeTestDocument saved;
        CPromptSource source;
        SMergeEvaluation eval = EvaluationFor(saved, 3, "Sale", "Owner");
        CString text = "register";
        source.RememberedValue(eval, CMergeDataSource::kRememberStore, "text", text);
        // The key is the same for both answers and only the map differs. The two different texts
        // would show a mix-up of the maps after loading.
        source.m_nFlags |= kSourceGlobal;
        text = "document";
        source.RememberedValue(eval, CMergeDataSource::kRememberStore, "text", text);
        CArchive ar(&file, CArchive::store);
        ar.m_bNewFormat = TRUE;
        saved.Serialize(ar);
        // The archive is closed before the file is rewound and read through a second one, which
        // must have the same format setting.
        ar.Close();
    }
    file.SeekToBegin();
    CMergeTestDocument loaded;
    CArchive ar(&file, CArchive::load);
    ar.m_bNewFormat = TRUE;
    loaded.Serialize(ar);
    CPromptSource source;
    SMergeEvaluation eval = EvaluationFor(loaded, 3, "Sale", "Owner");
    CString text;
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberRead, "text", text));
    EXPECT_EQ("register", text);
    source.m_nFlags |= kSourceGlobal;
    ASSERT_TRUE(source.RememberedValue(eval, CMergeDataSource::kRememberRead, "text", text));
    EXPECT_EQ("document", text);
}

TEST(MergeKinds, EachPairHasItsKindAndEveryTypeItsRenditions)
{
    const struct
    {
        // Index 0 is the kind for an asked flag and also the answer for pairs without a kind, such
        // as type 13, so 0 alone does not show that a pair is known.
        int type, rendition, kind;
    } pairs[] = {{kMergeAskFlag, kRenditionFlagGraphic, 0}, {kMergeFieldText, kRenditionFlagGraphic, 2},
                 {kMergeFieldText, kRenditionText, 4},      {kMergeFieldMultiText, kRenditionText, 9},
                 {kMergeAskCount, kRenditionText, 16},      {kMergeCustomFlag, kRenditionFlagGraphic, 17},
                 {kMergeAskDate, kRenditionMultiText, 0},   {13, kRenditionText, 0}};
    for (const auto& p : pairs)
        EXPECT_EQ(p.kind, KindIndexOf(p.type, p.rendition)) << p.type << "/" << p.rendition;
    for (int kind = 0; kind < kMergeKindCount; ++kind) {
        const SMergeKind& k = GetMergeKind(kind);
        // Each kind's own pair must lead back to its index, so two kinds sharing one pair would
        // fail here.
        EXPECT_EQ(kind, KindIndexOf(k.mergeType, k.rendition));
        EXPECT_NE(k.isAsk, k.isField) << kind; // every kind either asks or reads records and texts
    }
    CDWordArray renditions;
    GetRenditionsForType(kMergeFieldText, renditions);
    ASSERT_EQ(2, renditions.GetSize());
    EXPECT_EQ(DWORD(kRenditionText), renditions[0]);
    EXPECT_EQ(DWORD(kRenditionFlagGraphic), renditions[1]);
    // The array still holds the two renditions from the call before, so an unknown type has to
    // empty it and not merely add nothing.
    GetRenditionsForType(13, renditions);
    EXPECT_EQ(0, renditions.GetSize());
}

TEST(MergeDataSource, FormatElementLeavesTheTextWholeWithoutAnElementOrAFormat)
{
    CMergeTestDocument doc;
    // With no element named, the line break stays and the ", " join text is not used. The second
    // call names an element, but the field has no format to find it with, so its text also comes
    // back whole.
    EXPECT_EQ("1 Hill Lane\nKeswick", CMergeDataSource::ApplyFormatElement(
                                          "1 Hill Lane\nKeswick", &doc.m_register, 2, kTestText, "", ", "));
    EXPECT_EQ("1 Hill Lane", CMergeDataSource::ApplyFormatElement("1 Hill Lane", &doc.m_register, 2,
                                                                  kTestText, "TownOrCity", ", "));
}
