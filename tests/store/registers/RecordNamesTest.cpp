/*
 * Checks how text templates with fields in angle brackets are filled from records, and the parts
 * this rests on: steps along link fields, case and one-line conversions, field labels and lists,
 * and references to single field values. FormatRecordName expands a template anew on each call,
 * while CTemplateFiller takes the templates first and then fills them for one record after
 * another; the two must agree. The fixture links records 5, 2 and 4 in a chain that ends at a
 * number without a record. It also installs a document field resolver, which has to be removed
 * again afterwards.
 */
#include "RegisterFixtures.h"

#include "persist/IdArray.h"
#include "store/registers/Cluster.h"
#include "store/registers/FieldConversion.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TemplateFiller.h"
#include "store/schema/FieldTable.h"
#include "store/schema/FieldType.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CString SuffixField(const CRegister* pRegister, LPCTSTR name, const CStringArray&, int)
{
    // The name arrives without its dollar sign. The t it gives completes another field's key: in
    // <Cn<$Suffix>> the inner field is expanded first, which leaves <Cnt>.
    return pRegister && CString(name) == "Suffix" ? CString("t") : CString();
}

class RecordNamesTest : public ::testing::Test
{
protected:
    RecordNamesTest()
    {
        reg.Attach(table, TestRegisterSchema());
        FillTestRegister(reg, 6);
        reg.GetRecord(5)->SetFieldFlag(kTestFlag, TRUE);
        reg.GetRecord(5)->SetFieldLink(kTestSireLink, 2);
        reg.GetRecord(2)->SetFieldLink(kTestSireLink, 4);
        // A link from a file may name a number without a record.
        reg.GetRecord(4)->SetFieldLink(kTestSireLink, 300);
        SetDocumentFieldResolver(SuffixField);
    }
    // The resolver is set by a free function, not on the register, so it would outlive this
    // fixture if it were left in place.
    ~RecordNamesTest() override { SetDocumentFieldResolver(nullptr); }

    CString Name(int r, LPCTSTR text) { return reg.FormatRecordName(r, text, "", nullptr, 0); }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(RecordNamesTest, TemplatesExpandTheirAngleFields)
{
    // All cases start at record 5. A key followed by two dots stays on the record, so
    // <SireSireLine..Cnt> steps to 2 by Sire, stays there for SireLine and reads 2. In
    // <SireSireSireCnt> the third step meets 300, which has no record, and gives nothing. The
    // conversions 7 and 9 do not parse, so the flag keeps its plain Yes. A field that is not
    // closed is dropped up to the end of the text.
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"", ""},
        {"No fields", "No fields"},
        {"Litter of \\<Dam>", "Litter of <Dam>"},
        {"<Cnt> of <RecordID>", "5 of 5"},
        {"<cnt,name>", "Count"},
        {"<Flg,cnv=1>", "YES"},
        {"<Flg,cnv=9>", "Yes"},
        {"<Flg,cnv=7>", "Yes"},
        {"<Flg, cnv=2 >", "yes"},
        {"<Sire..Cnt>", "5"},
        {"<sireline..Cnt>", "5"},
        // Record 5's Sire is record 2; its Line is empty, so a field read through it is empty.
        {"[<SireCnt>]", "[2]"},
        {"[<sirelineCnt>]", "[]"},
        {"<SireSireLine..Cnt>", "2"},
        {"<SireSireCnt>|<SireSireSireCnt>", "4|"},
        // Prefixes the record type answers itself; record 6 is not allocated.
        {"<NextCnt>|<NextNextRecordID>|<NobodyCnt>", "|7|"},
        {"<Cn<$Suffix>>", "5"},
        {"<Nothing>", ""},
        {"open <Cnt", "open "},
        {"<Name> born", "R5 born"},
        {"<Name,cnv=1>", "R5"},
        {"<name,cnv=2>", "r5"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_STREQ(Name(5, text), expected) << text;
    EXPECT_STREQ(Name(3, "<NextCnt>"), "4");
    EXPECT_STREQ(reg.GetRecordName(5), "Cavy 5 (5)");
    EXPECT_STREQ(reg.GetRecordDescription(5), "Cavy 5 (5)");
}

TEST_F(RecordNamesTest, TheTemplateFillerFillsEveryRecordAsFormatRecordName)
{
    // Cluster 0 packed, then record 3 read back and changed, so that its object is newer than its stored
    // entry; the Sire of 1 is a number without a record, whose own fields read empty but still convert.
    reg.GetRecord(1)->SetFieldLink(kTestSireLink, 300);
    reg.GetRecord(3)->SetFieldText(kTestText, "Rose Cottage,\r\n Hill Lane");
    reg.GetRecord(3)->SetFieldLink(kTestLineLink, 5);
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));
    // The packed entry still holds count 3 while the object now holds 33, so a filler that read
    // only stored entries would differ from FormatRecordName.
    reg.GetRecord(3)->SetFieldNumber(kTestNumber, 33);
    reg.GetCluster(0)->MarkChanged(3);
    const LPCTSTR templates[] = {
        "",
        "No fields",
        "Litter of \\<Dam> \\\\<Name>",
        "<Cnt> of <RecordID>, <Off> offspring",
        "<cnt,name> <Flg,cnv=1> <Flg, cnv=2 > <Flg,cnv=9>",
        "<Sire..Cnt>|<sireline..Cnt>|[<SireCnt>]|[<sirelineCnt>]|<SireSireLine..Cnt>",
        "<SireSireCnt>|<SireSireSireCnt>|<SireName,cnv=1>|<SireSireName,cnv=2>|<LineName,cnv=0;y>",
        "<NextCnt>|<NextNextRecordID>|<NobodyCnt>|<NextSireName>",
        "<Cn<$Suffix>> <$Suffix> <^Cnt> <Nothing> <> <Sire> open <Cnt",
        "<Name> born <Born>, <Name,cnv=1>",
        "<@Cnt> <Name,cnv=0;y>",
        "<Double> <Double,x,y> <SireDouble> <SireSireSireDouble> <Square> <SireSquare,cnv=1>",
    };
    // With the prefix Sire, fields are read through that link first, so record 1 leads to the
    // missing 300 and record 0 to an empty link.
    for (const LPCTSTR prefix : {"", "Sire"}) {
        // The prefix, the second link text and the last argument must be the same as those given
        // to FormatRecordName below, or the results could not be compared.
        CTemplateFiller filler(reg, prefix, "Line", 1);
        std::vector<int> numbers;
        // Add returns the number by which Fill later names the template, so templates are added
        // once, before the first MoveTo.
        for (const LPCTSTR text : templates)
            numbers.push_back(filler.Add(text));
        for (int r : {0, 1, 2, 3, 4, 5, 200}) {
            filler.MoveTo(r);
            for (size_t t = 0; t < numbers.size(); ++t)
                EXPECT_STREQ(filler.Fill(numbers[t]),
                             reg.FormatRecordName(r, templates[t], prefix, "Line", 1))
                    << "record " << r << ", prefix " << prefix << ": " << templates[t];
        }
    }
}

TEST_F(RecordNamesTest, TheTemplateFillerReadsStoredFieldsAndComputedNamesWithoutUnpacking)
{
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));
    CTemplateFiller filler(reg, "", nullptr, 0);
    // For record 5 the Sire is 2, whose Double is 4, followed by the argument x; the Sire's Sire
    // is 4; and the record's own Double is 10.
    const int text = filler.Add("<Name>: <SireDouble,x> <SireSireCnt,cnv=1> <Double>");
    filler.MoveTo(5);
    EXPECT_STREQ(filler.Fill(text), "R5: 4x 4 10");
    // Both links and the computed names were followed without making a record object.
    EXPECT_EQ(reg.GetLoadedCount(), 0);
}

TEST_F(RecordNamesTest, AnAddressReferenceJoinsItsLinesOnRequest)
{
    reg.GetRecord(3)->SetFieldText(kTestText, "Rose Cottage,\r\n Hill Lane\r\nDeepdale");
    // A line break becomes a comma and a space. The comma already standing before the first break
    // is not doubled, and the space that opens the second line is dropped.
    EXPECT_STREQ(Name(3, "<Name,cnv=0;y>"), "Rose Cottage, Hill Lane, Deepdale");
    // The valid case code 1 is not applied either, because the part after it cannot be read.
    EXPECT_STREQ(Name(3, "<Name,cnv=1;x>"), "Rose Cottage,\r\n Hill Lane\r\nDeepdale")
        << "a bad code converts nothing";
}

TEST_F(RecordNamesTest, ALinkStepTakesTheLongestKey)
{
    // Both Sire and SireLine fit the start of this text, in any letter case. The longer one wins,
    // and its two dots keep the step on record 5. The step is cut from the text in place, leaving
    // the rest for the next call.
    CString text = "sireLINE..Cnt";
    CRegister* pNext = nullptr;
    int next = -1;
    ASSERT_TRUE(StepLinkPrefix(reg, 5, text, pNext, next));
    EXPECT_EQ(pNext, &reg);
    EXPECT_EQ(next, 5);
    EXPECT_STREQ(text, "Cnt");
    text = "sireCnt";
    // Only Sire fits now, and without dots the link is followed to record 2.
    ASSERT_TRUE(StepLinkPrefix(reg, 5, text, pNext, next));
    EXPECT_EQ(pNext, &reg);
    EXPECT_EQ(next, 2);
    EXPECT_STREQ(text, "Cnt");
    // No key, an empty link.
    for (LPCTSTR unmatched : {"Cnt", "SireLineCnt", ""}) {
        text = unmatched;
        EXPECT_FALSE(StepLinkPrefix(reg, 5, text, pNext, next)) << unmatched;
        // A failed step must leave the text whole, because the caller may still read it as a plain
        // field.
        EXPECT_STREQ(text, unmatched);
    }
    text = "SireCnt";
    // Here the key matches and the link is set, but 300 has no record to step to.
    EXPECT_FALSE(StepLinkPrefix(reg, 4, text, pNext, next));
}

TEST_F(RecordNamesTest, ALinkPathLeadsThroughEveryStep)
{
    // A path resolves only if it consists of link steps to its end, so SireCnt fails on the Cnt
    // left over and an empty path fails as well. SireLine..Sire stays on 5 and then moves to 2.
    // The start must itself be a record, so 300 fails at once.
    const struct
    {
        LPCTSTR path;
        int from;
        int reached; // -1: does not resolve
    } cases[] = {
        {"Sire", 5, 2},
        {"SireSire", 5, 4},
        {"sire..", 5, 5},
        {"SireLine..Sire", 5, 2},
        // Record 4's Sire names a number without a record; record 3 has none.
        {"SireSireSire", 5, -1},
        {"Sire", 3, -1},
        {"Cnt", 5, -1},
        {"SireCnt", 5, -1},
        {"", 5, -1},
        {"Sire", CRegister::kNoRecord, -1},
        {"Sire", 300, -1},
    };
    for (const auto& c : cases) {
        CRegister* reached = nullptr;
        int record = -1;
        EXPECT_EQ(ResolveLinkPath(c.path, &reg, c.from, &reached, &record), c.reached >= 0) << c.path;
        // What the two results hold after a failure is left open.
        if (c.reached < 0) continue;
        EXPECT_EQ(reached, &reg) << c.path;
        EXPECT_EQ(record, c.reached) << c.path;
    }
    EXPECT_FALSE(ResolveLinkPath("Sire", nullptr, 5));
    EXPECT_FALSE(ResolveLinkPath(nullptr, &reg, 5));
    // The results may be left out when only the answer is wanted.
    EXPECT_TRUE(ResolveLinkPath("Sire", &reg, 5));
}

TEST_F(RecordNamesTest, NumbersWithoutARecordAndThePrototype)
{
    // Without a record the field is empty, but RecordID still gives the number asked for, and the
    // field's name needs no record.
    EXPECT_STREQ(Name(200, "<Cnt>|<RecordID>|<Cnt,name>"), "|200|Count");
    EXPECT_STREQ(Name(CRegister::kNoRecord, "<Cnt>|<@Cnt>|<RecordID>"), "||1048576");
    // With kNoRecord, a field marked with the at sign is read from the prototype, so it turns from
    // empty to 7 while the plain field stays empty. On a real record such as 3 the mark changes
    // nothing.
    reg.GetPrototype()->SetFieldNumber(kTestNumber, 7);
    EXPECT_STREQ(Name(CRegister::kNoRecord, "<Cnt>|<@Cnt>"), "|7");
    EXPECT_STREQ(Name(3, "<@Cnt>"), "3");
}

TEST_F(RecordNamesTest, DeeplyNestedFieldsEndEmpty)
{
    // The innermost <x> names no field, so the 1000 levels around it must vanish as well and leave
    // only the text on both sides.
    std::string deep = "x";
    for (int i = 0; i < 1000; ++i)
        deep = "<" + deep + ">";
    EXPECT_STREQ(Name(5, ("a" + deep + "b").c_str()), "ab");
}

TEST(FieldConversion, ParsesCaseAndOneLineCodes)
{
    struct Case
    {
        LPCTSTR text;
        BOOL ok;
        int caseCode;
        // 0 for off, 1 for yes and 2 for the letter I.
        int oneLine;
    };
    // Blank parts are skipped, so in " ; 3" the 3 is the case code and not the one-line flag. A
    // third part, as in 0;I;x, is not looked at. The flag must be a single letter or digit, which
    // is why 1;yes fails although 5;y is good.
    const Case cases[] = {{"", TRUE, 0, 0},      {"1", TRUE, 1, 0},   {"5;y", TRUE, 5, 1},
                          {"0;I;x", TRUE, 0, 2}, {"9", FALSE, 0, 0},  {"2;q", FALSE, 0, 0},
                          {" ; 3", TRUE, 3, 0},  {"x", FALSE, 0, 0},  {"7", FALSE, 0, 0},
                          {"1(;)", FALSE, 0, 0}, {"3;F", TRUE, 3, 0}, {"1;yes", FALSE, 0, 0}};
    for (const Case& c : cases) {
        CFieldConversion conversion;
        // A value none of the cases expects, so Parse has to set the code itself, even for an
        // empty text.
        conversion.m_nCase = 4;
        EXPECT_EQ(conversion.Parse(c.text), c.ok) << c.text;
        // A failed parse keeps nothing of what it read.
        EXPECT_EQ(conversion.m_nCase, c.caseCode) << c.text;
        EXPECT_EQ(conversion.m_nOneLine, c.oneLine) << c.text;
    }
}

TEST(FieldConversion, JoinsAnAddressOnOneLine)
{
    CFieldConversion conversion;
    // The same object is parsed again for each part below, so each Parse must replace both codes
    // of the one before.
    ASSERT_TRUE(conversion.Parse("0;1"));
    // Mixes both kinds of line break with indented lines; each break must end up as a single comma
    // and space.
    CString address = "12 High St,\r\n  Leeds,\nLS1";
    conversion.Apply(address);
    EXPECT_STREQ(address, "12 High St, Leeds, LS1");
    ASSERT_TRUE(conversion.Parse("1;1"));
    address = "a ,\nb";
    conversion.Apply(address);
    EXPECT_STREQ(address, "A, B") << "the space before a dropped comma goes too";
    // With the flag off and case code 0, Apply must leave the text as it is, break included.
    ASSERT_TRUE(conversion.Parse("0;n"));
    address = "a ,\nb";
    conversion.Apply(address);
    EXPECT_STREQ(address, "a ,\nb");
}

TEST_F(RecordNamesTest, DefinitionLinesAndFieldLists)
{
    EXPECT_STREQ(reg.GetFieldLabel(kTestNumber), "Count");
    EXPECT_STREQ(reg.GetFieldKey(kTestNumber), "Cnt");
    EXPECT_EQ(reg.GetFieldWidth(kTestNumber), 4);
    // Keys are found whatever their letter case.
    EXPECT_EQ(reg.FindFieldByKey("sireline"), kTestLineLink);
    // The register's own texts come first; this one has no width line.
    reg.m_fieldTexts.SetAt(GetFieldNameById(kTestFlag), "Show flag\nShown\nShw\nFlg");
    // The name is the second line of the text; a missing width line reads as 0.
    EXPECT_STREQ(reg.GetFieldName(kTestFlag), "Shown");
    EXPECT_EQ(reg.GetFieldWidth(kTestFlag), 0);
    // A field the type does not define gives its internal name.
    EXPECT_STREQ(reg.GetFieldName(3), GetFieldNameById(3));

    // One field gives the singular and more give the plural, with "and" before the last. An empty
    // list also takes the singular and keeps the space before it.
    EXPECT_STREQ(reg.FormatFieldList(CIdArray({kTestNumber})), "Count field");
    EXPECT_STREQ(reg.FormatFieldList(CIdArray({kTestNumber, kTestFlag})), "Count and Shown fields");
    EXPECT_STREQ(reg.FormatFieldList(CIdArray({kTestNumber, kTestFlag, kTestDate})),
                 "Count, Shown and Born fields");
    EXPECT_STREQ(reg.FormatFieldList(CIdArray()), " field");
}

TEST_F(RecordNamesTest, FieldValueRefsOwnDecodedValuesAndPinLoadedOnes)
{
    reg.GetCluster(0)->Pack(reg.m_allocated.GetWord(0));
    {
        // For a packed record the reference decodes a value of its own, which is why nothing
        // counts as loaded.
        const CFieldValueRef stored(reg, 4, kTestNumber, CFieldType::kCurrentValues);
        EXPECT_TRUE(stored.IsOwned());
        EXPECT_FALSE(stored.IsEmpty());
        EXPECT_EQ(reg.GetLoadedCount(), 0);
    }
    const CFieldValueRef missing(reg, 300, kTestNumber, CFieldType::kCurrentValues);
    EXPECT_TRUE(missing.IsEmpty());

    // This reference points into the record object instead and pins it, so it must not delete the
    // value.
    const CFieldValueRef loaded(reg, 1, kTestNumber, 1);
    EXPECT_FALSE(loaded.IsOwned());
    const CFieldType* pValue = loaded.Get();
    // A limit of 0 lets the trim drop what is not pinned. The one still counted is held by the
    // reference, and the unchanged address shows that the value was not read anew.
    reg.SetCacheLimit(0);
    reg.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(reg.GetLoadedCount(), 1);
    EXPECT_EQ(reg.GetRecord(1)->PeekFieldValue(kTestNumber, 0), pValue);
}

} // namespace
