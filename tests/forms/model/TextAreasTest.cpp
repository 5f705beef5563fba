/*
 * Covers the texts of a box from their packed form to what is shown for a record. CBoxTextFormat
 * holds a single text and CTextAreas nine, both as written, with fields, terms and escapes;
 * CTextAreaSet holds the nine texts after resolving. The reading tests build or damage a list of
 * items, encode it and check whether it is accepted. The resolving tests first attach a register
 * to a table and fill it, and they add terms under names of their own because terms outlast a
 * test.
 */
#include "forms/model/TextAreas.h"

#include "forms/model/LayoutCodes.h"
#include "tests/forms/model/DecodedItems.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Builds lists that ToText would not write, such as a wrong number of items for a version or a
// value out of range.
CString PackedList(std::initializer_list<LPCTSTR> items)
{
    CStringArray list;
    for (LPCTSTR item : items)
        list.Add(item);
    return EncodeStringList(list);
}

CTextAreas SampleAreas()
{
    CTextAreas areas;
    areas.m_paragraphSpacing = 4;
    areas.m_texts[0] = "<Name>";
    // Holds a comma, a real field and an escaped bracket, so one text tests both the packing and
    // the prefixing of fields.
    areas.m_texts[8] = "Born <Born>, \\<not a field>";
    areas.m_justifications[8] = kJustifyRight;
    areas.m_styleNames[3] = "Heading";
    return areas;
}

} // namespace

TEST(BoxTextFormat, ResetFormatWritesItsSevenItemsAndReadsBack)
{
    const CStringArray items = DecodedItems(CBoxTextFormat().ToText());
    // In order: version letter, text, style name, justification, position and the two flags.
    const LPCTSTR expected[] = {"c", "", "Default", "0", "6", "f", "f"};
    ASSERT_EQ(items.GetSize(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(items[i], expected[i]) << i;
    CBoxTextFormat format;
    format.Set("Heading", "<Name>");
    format.m_position = 8;
    format.m_justification = kJustifyRight;
    // The flags have a third state besides off and on, written as "u". IsEqual treats 1 and 2
    // alike, so the letter test further down is the one that checks the exact value.
    format.m_sideways = 2;
    CBoxTextFormat read;
    ASSERT_TRUE(read.FromText(format.ToText()));
    EXPECT_TRUE(read.IsEqual(format));
    // The object still holds the values read above, so this shows that reading overwrites all that
    // IsEqual compares.
    ASSERT_TRUE(read.FromText(CBoxTextFormat().ToText()));
    EXPECT_TRUE(read.IsEqual(CBoxTextFormat()));
}

TEST(BoxTextFormat, VersionsCountsRangesAndFlags)
{
    struct Case
    {
        // Version "a" has 5 items, "b" 6 and "c" 7, and the count must fit the letter exactly. The
        // justification goes from 0 to 2 and the position from 0 to 8, so 3, -1 and 9 lie just
        // outside. A flag must be exactly one known letter: "ff" and an empty item both fail.
        CString text;
        bool reads;
    } cases[] = {
        {PackedList({"a", "x", "S", "1", "0"}), true},
        {PackedList({"a", "x", "S", "1", "0", "t"}), false},
        {PackedList({"b", "x", "S", "1", "0", "t"}), true},
        {PackedList({"c", "x", "S", "3", "0", "f", "f"}), false},
        {PackedList({"c", "x", "S", "-1", "0", "f", "f"}), false},
        {PackedList({"c", "x", "S", "0", "9", "f", "f"}), false},
        {PackedList({"c", "x", "S", "0", "8", "f", "ff"}), false},
        {PackedList({"c", "x", "S", "0", "8", "f", ""}), false},
        {PackedList({"d", "x", "S", "0", "8", "f", "f", "f"}), false},
        {"", false},
    };
    for (const Case& c : cases) {
        CBoxTextFormat format;
        format.m_suppressBlankLines = 1;
        EXPECT_EQ(bool(format.FromText(c.text)), c.reads) << c.text;
    }
    CBoxTextFormat format;
    ASSERT_TRUE(format.FromText(PackedList({"a", "x", "S", "1", "0"})));
    // Version "a" carries neither flag, so both come out as off.
    EXPECT_EQ(format.m_suppressBlankLines, 0);
    EXPECT_EQ(format.m_sideways, 0);
    // The same letter goes into both flags, so each is checked against the same reading: "Y" in
    // either case is 1, "u" is 2 and "0" is 0.
    for (auto [letter, flag] : {std::pair{"Y", 1}, {"u", 2}, {"0", 0}}) {
        ASSERT_TRUE(format.FromText(PackedList({"c", "", "", "0", "0", letter, letter})));
        EXPECT_EQ(format.m_suppressBlankLines, flag) << letter;
        EXPECT_EQ(format.m_sideways, flag) << letter;
    }
}

TEST(BoxTextFormat, SetTakesNullAsEmptyAndFlagsCompareAsOnOrOff)
{
    CBoxTextFormat format;
    format.Set(nullptr, nullptr);
    // Null gives an empty style name and does not fall back to "Default".
    EXPECT_EQ(format.m_styleName, "");
    EXPECT_EQ(format.m_text, "");
    CBoxTextFormat one;
    CBoxTextFormat two;
    one.m_sideways = 1;
    two.m_sideways = 2;
    EXPECT_TRUE(one.IsEqual(two));
    // Differs from the other object's "Default" only in letter case, so style names are compared
    // with case.
    two.m_styleName = "default";
    EXPECT_FALSE(one.IsEqual(two));
}

TEST(TextAreas, ResetCentresTheMiddleColumn)
{
    const CTextAreas areas;
    const int expected[kTextAreaCount] = {1, 1, 1, 0, 0, 0, 0, 0, 0};
    for (int area = 0; area < kTextAreaCount; ++area) {
        EXPECT_EQ(areas.m_justifications[area], expected[area]) << area;
        EXPECT_EQ(areas.m_styleNames[area], "Default");
    }
    EXPECT_TRUE(areas.AllTextsEmpty());
    EXPECT_FALSE(SampleAreas().AllTextsEmpty());
}

TEST(TextAreas, WrittenAreasReadBackAndBadTextsFail)
{
    const CTextAreas areas = SampleAreas();
    CTextAreas read;
    ASSERT_TRUE(read.FromText(areas.ToText()));
    EXPECT_TRUE(read.IsEqual(areas));

    CStringArray items = DecodedItems(areas.ToText());
    // The version letter, the paragraph spacing and three runs of nine, one entry per area: 1 + 1
    // + 27 = 29.
    ASSERT_EQ(items.GetSize(), 29);
    CStringArray shorter = items;
    shorter.SetSize(28);
    CStringArray longer = items;
    longer.Add("");
    CStringArray negative = items;
    negative[1] = "-1";
    CStringArray badJustification = items;
    // The justifications start at item 11, so this is the one for area 8, set just past the
    // highest value, 2.
    badJustification[11 + 8] = "3";
    CStringArray version = items;
    version[0] = "b";
    for (const CStringArray* bad : {&shorter, &longer, &negative, &badJustification, &version})
        EXPECT_FALSE(CTextAreas().FromText(EncodeStringList(*bad)));
    // Announces three items but ends before their lengths, so unpacking the list already fails.
    EXPECT_FALSE(CTextAreas().FromText("a3,"));
}

TEST(TextAreas, PrefixGoesAfterEveryUnescapedBracket)
{
    CTextAreas areas = SampleAreas();
    areas.m_texts[2] = "no fields";
    // The prefix goes inside the bracket, right before the field name. The bracket after the
    // backslash in area 8 is plain text and stays as it is.
    areas.PrefixAngleFields("Sire.");
    EXPECT_EQ(areas.m_texts[0], "<Sire.Name>");
    EXPECT_EQ(areas.m_texts[8], "Born <Sire.Born>, \\<not a field>");
    EXPECT_EQ(areas.m_texts[2], "no fields");
    EXPECT_EQ(areas.m_texts[1], "");
    const CTextAreas before = areas;
    // With nothing to insert, the texts must come out unchanged, escapes included.
    areas.PrefixAngleFields("");
    EXPECT_TRUE(areas.IsEqual(before));
}

TEST(TextAreaSet, ClearEmptiesAndAssignCopiesTheResolvedTexts)
{
    CTextAreaSet set;
    set.m_resolvedTexts[4] = "Bramble";
    CTextAreaSet copy;
    copy.Assign(set);
    EXPECT_EQ(copy.m_resolvedTexts[4], "Bramble");
    set.Clear();
    EXPECT_EQ(set.m_resolvedTexts[4], "");
}

TEST(LayoutCodes, LettersOfTheFourteenCodes)
{
    EXPECT_EQ(LayoutCodeToLetter(0), "i");
    EXPECT_EQ(LayoutCodeToLetter(13), "b");
    EXPECT_EQ(LayoutCodeToLetter(14), "");
    EXPECT_EQ(LayoutCodeToLetter(-1), "");
    // Starts at a value that is no code, so the 6 can only come from the call.
    int code = -5;
    EXPECT_TRUE(LetterToLayoutCode("z", code));
    EXPECT_EQ(code, 6);
    for (LPCTSTR text : {"S", "sx", "", "q"})
        EXPECT_FALSE(LetterToLayoutCode(text, code)) << text;
    EXPECT_FALSE(LetterToLayoutCode(nullptr, code));
    // Still the 6 from the one success: a refused or null text leaves the caller's value alone.
    EXPECT_EQ(code, 6);
    for (int kind = 0; kind < kLayoutCodeCount; ++kind) {
        // Set afresh for each kind, so a result left from the kind before cannot pass for this
        // one.
        int parsed = -1;
        ASSERT_TRUE(ParseKindCode(KindCode(kind), parsed));
        EXPECT_EQ(parsed, kind);
    }
}

TEST(TextAreas, SetAreaSubstitutesTerms)
{
    AddTerm("AreaTestAnimal", "Cavy", 0);
    CTextAreas areas;
    // The term between the tildes is replaced at once, when the text is stored, while the field in
    // angle brackets stays for ResolveTexts.
    areas.SetArea(kTextAreaCount - 1, "Small", "~AreaTestAnimal~ <Name>");
    EXPECT_EQ(areas.m_texts[8], "Cavy <Name>");
    EXPECT_EQ(areas.m_styleNames[8], "Small");
    // The number is one past the last area and must be ignored. The comparison below starts from
    // reset areas and changes only area 8, so a stray write to another area would show.
    areas.SetArea(kTextAreaCount, "Small", "out of range");
    EXPECT_TRUE(areas.IsEqual([] {
        CTextAreas expected;
        expected.m_texts[8] = "Cavy <Name>";
        expected.m_styleNames[8] = "Small";
        return expected;
    }()));
}

TEST(TextAreaSet, ResolvesTextsForRecordsInUseAndForNoRecord)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    FillTestRegister(reg, 3);
    CTextAreas areas;
    areas.m_texts[0] = "<Name>";
    areas.m_texts[5] = "Litter of \\<Dam>";
    // The bracket markup tests the filled fields: a picture only when the record names one.
    areas.m_texts[8] = "[eNot given,{p%},[m<Name>]][eNot given,{p%},[m<Nothing>]]";
    CTextAreaSet set;
    set.ResolveTexts(areas, &reg, 2, "", nullptr);
    EXPECT_EQ(set.m_resolvedTexts[0], "R2");
    EXPECT_EQ(set.m_resolvedTexts[5], "Litter of <Dam>");
    // Name is filled in record 2, so the first bracket gives the picture "{pR2}". Nothing has no
    // value, so the second gives its alternative, "Not given".
    EXPECT_EQ(set.m_resolvedTexts[8], "{pR2}Not given");
    set.ResolveTexts(areas, &reg, CRegister::kNoRecord, "", nullptr);
    EXPECT_EQ(set.m_resolvedTexts[5], "Litter of <Dam>"); // expanded, with no record's values
    // None of these is a record in use, and unlike kNoRecord they are not expanded at all: the
    // field stays in the text as written.
    for (int unexpanded : {3, -1, CRegister::kNoRecord + 1}) {
        set.ResolveTexts(areas, &reg, unexpanded, "", nullptr);
        EXPECT_EQ(set.m_resolvedTexts[0], "<Name>") << unexpanded;
    }
    set.ResolveTexts(areas, nullptr, 2, "", nullptr);
    // Without a register the text is not expanded either, so even the backslash stays, whereas
    // kNoRecord with a register removes it.
    EXPECT_EQ(set.m_resolvedTexts[5], "Litter of \\<Dam>");
}

TEST(TextAreaSet, TheFormsOwnTermsReadInTheBreedersWords)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    FillTestRegister(reg, 3);
    AddTerm("AreaTestPet", "cavy", 0);
    CTextAreas areas;
    areas.m_texts[0] = "The ~AreaTestPet~ <Name>";
    CTextAreaSet set;
    set.ResolveTexts(areas, &reg, 2, "", nullptr);
    EXPECT_EQ(set.m_resolvedTexts[0], "The cavy R2");
    set.ResolveTexts(areas, nullptr, 2, "", nullptr);
    // Terms do not depend on the register: the word is replaced even though the field beside it
    // stays unexpanded.
    EXPECT_EQ(set.m_resolvedTexts[0], "The cavy <Name>");
}
