/*
 * Checks the twelve importable text pedigree formats from creation to use. Installing sets a
 * format maker, which GetTextPedigreeFormats and a format list's AddDefaults draw on; the
 * definitions are then compared, stored, replaced and finally run through CFormatParser on a
 * printed pedigree. The maker is shared state that outlives a test, so the fixture installs it
 * before each test and takes it away afterwards.
 */
#include "pedigree/forms/TextPedigreeFormats.h"

#include "persist/CommaText.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"

#include <gtest/gtest.h>

namespace {

// The importable pedigree of two generations, as the text pedigree walks it: the father's father on
// top, the subject (with its sex) in the middle, the mother's mother at the bottom.
const char kTwoGenerations[] =
    "          +-- SS_TitledName-*-1-0, SS_DateOfBirth-*-0-0, SS_RegNo-*-0-0, SS_Type-*-0-0\r\n"
    "   +-- S_TitledName-*-1-0, S_DateOfBirth-*-0-0, S_RegNo-*-0-0, S_Type-*-0-0\r\n"
    "   |      +-- SD_TitledName-*-1-0, SD_DateOfBirth-*-0-0, SD_RegNo-*-0-0, SD_Type-*-0-0\r\n"
    " +-- _TitledName-*-1-0, _Sex-*-0-0, _DateOfBirth-*-0-0, _RegNo-*-0-0, _Type-*-0-0\r\n"
    "   |      +-- DS_TitledName-*-1-0, DS_DateOfBirth-*-0-0, DS_RegNo-*-0-0, DS_Type-*-0-0\r\n"
    "   +-- D_TitledName-*-1-0, D_DateOfBirth-*-0-0, D_RegNo-*-0-0, D_Type-*-0-0\r\n"
    "          +-- DD_TitledName-*-1-0, DD_DateOfBirth-*-0-0, DD_RegNo-*-0-0, DD_Type-*-0-0";

class TextPedigreeFormatsTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallTextPedigreeFormats(); }
    void TearDown() override { SetTextPedigreeFormatMaker(nullptr); }

    // A name that isn't in the list and a stored text that can't be read both give "(missing)",
    // which can't be mistaken for an empty definition.
    static CString DefinitionOf(const CDataFormatKind& list, LPCTSTR name)
    {
        CString text;
        CDataFormat format;
        if (!list.m_items.Lookup(name, text) || !format.FromText(text)) return "(missing)";
        return format.m_strDefinition;
    }
};

TEST_F(TextPedigreeFormatsTest, TwelveFormatsInCreationOrder)
{
    CStringArray names, definitions;
    GetTextPedigreeFormats(names, definitions);
    const char* expected[] = {
        "VREL Importable Text Pedigree - 2 Gen",
        "VREL Importable Text Pedigree - 3 Gen",
        "VREL Importable Text Pedigree - 4 Gen",
        "VREL Importable Text Pedigree - 5 Gen",
        "VREL Importable Text Pedigree - 2 Gen - UPPER CASE names",
        "VREL Importable Text Pedigree - 3 Gen - UPPER CASE names",
        "VREL Importable Text Pedigree - 4 Gen - UPPER CASE names",
        "VREL Importable Text Pedigree - 5 Gen - UPPER CASE names",
        "VREL Importable Text Pedigree - 2 Gen - Title Case names",
        "VREL Importable Text Pedigree - 3 Gen - Title Case names",
        "VREL Importable Text Pedigree - 4 Gen - Title Case names",
        "VREL Importable Text Pedigree - 5 Gen - Title Case names",
    };
    ASSERT_EQ(names.GetSize(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(names[i], expected[i]) << i;
    // The plain formats of 2 to 5 generations come first, so the loop below finds the one for g at
    // index g - 2. Replace returns the number of line breaks, one less than the lines because the
    // last has none: for g = 2 that is 6 + 1 against (2 << 2) - 1 = 7.
    EXPECT_EQ(definitions[0], kTwoGenerations);
    // One line a node: 2^(g+1) - 1 lines for g generations.
    for (int g = 2; g <= 5; ++g)
        EXPECT_EQ(definitions[g - 2].Replace("\r\n", "\n") + 1, (2 << g) - 1) << g;

    // The arrays still hold twelve entries here, so a size of 0 shows that the call empties them
    // when no maker is set.
    SetTextPedigreeFormatMaker(nullptr);
    GetTextPedigreeFormats(names, definitions);
    EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(TextPedigreeFormatsTest, CaseVariantsGiveTheTitledNameItsConversion)
{
    CDataFormatKind list(kTextPedigreeFormats);
    list.AddDefaults(0);
    // The printed variant's lists alone: no "Not Used" of this list's own.
    EXPECT_EQ(list.GetCount(), 12);
    CString upper = kTwoGenerations, title = kTwoGenerations;
    // Replace changes each occurrence, so the seven names in the text get the suffix while dates,
    // numbers and types stay as they are.
    upper.Replace("TitledName-*-1-0", "TitledName-*-1-0-#1#");
    title.Replace("TitledName-*-1-0", "TitledName-*-1-0-#4#");
    EXPECT_EQ(DefinitionOf(list, "VREL Importable Text Pedigree - 2 Gen"), kTwoGenerations);
    EXPECT_EQ(DefinitionOf(list, "VREL Importable Text Pedigree - 2 Gen - UPPER CASE names"), upper);
    EXPECT_EQ(DefinitionOf(list, "VREL Importable Text Pedigree - 2 Gen - Title Case names"), title);
    EXPECT_NE(upper.Find(" +-- _TitledName-*-1-0-#1#, _Sex-*-0-0"), -1);

    CString stored;
    ASSERT_TRUE(list.m_items.Lookup("VREL Importable Text Pedigree - 4 Gen", stored));
    CStringArray entries;
    ASSERT_TRUE(DecodeStringList(stored, entries));
    ASSERT_EQ(entries.GetSize(), 4);
    EXPECT_EQ(entries[0], "b");
    EXPECT_EQ(entries[2], "0"); // never the default
    EXPECT_EQ(entries[3], "");  // no example
}

TEST_F(TextPedigreeFormatsTest, ReadableFormatsStayUnreadableOnesAreMadeAgain)
{
    CDataFormatKind list(kTextPedigreeFormats);
    CDataFormat mine;
    mine.m_strDefinition = "Mine-*";
    // One default name is taken by a readable format and another by text that can't be read.
    // AddDefaults must keep the first and rebuild the second, so it has to test the contents and
    // not just whether the name exists.
    list.SetItem("VREL Importable Text Pedigree - 3 Gen", mine.ToText(), 85);
    list.SetItem("VREL Importable Text Pedigree - 5 Gen - Title Case names", "garbage", 85);
    list.AddDefaults(0);
    EXPECT_EQ(DefinitionOf(list, "VREL Importable Text Pedigree - 3 Gen"), "Mine-*");
    CString title = BuildImportableDecodingFormat(5);
    title.Replace("TitledName-*-1-0", "TitledName-*-1-0-#4#");
    EXPECT_EQ(DefinitionOf(list, "VREL Importable Text Pedigree - 5 Gen - Title Case names"), title);
}

TEST_F(TextPedigreeFormatsTest, EveryDefinitionParsesAndDecodesAPrintedPedigree)
{
    CStringArray names, definitions;
    GetTextPedigreeFormats(names, definitions);
    for (INT_PTR i = 0; i < definitions.GetSize(); ++i) {
        // A new parser for each definition keeps one result from depending on the last. Parse
        // returns an error text, so the empty string stands for success, as it does for MatchText
        // below.
        CFormatParser parser;
        EXPECT_EQ(parser.Parse(definitions[i]), "") << names[i];
    }

    // A pedigree printed in the importable layout, its lines' indents trimmed as the definition's
    // lines are, reads back into the items of its ancestors.
    CFormatParser parser;
    ASSERT_EQ(parser.Parse(definitions[0]), "");
    // The seven rows stand in the order of the definition: father's side, subject, mother's side.
    // Fields are matched from the left and trailing ones may be absent, as with Velvet Rose, which
    // has a name alone. The subject's row has the sex in second place, so its date comes third.
    const char printed[] = "+-- CH Amber King, 2019-03-01, R100, Agouti\r\n"
                           "+-- Copper Prince, 2021-05-02, R200, Agouti\r\n"
                           "|      +-- Velvet Rose\r\n"
                           "+-- Sunrise Pearl, Sow, 2023-01-07, R300, Self Red\r\n"
                           "|      +-- Brindle Boy, 2018-02-03\r\n"
                           "+-- Misty Dawn, 2020-06-04, R400, Dalmatian\r\n"
                           "+-- Old Grey\r\n";
    EXPECT_EQ(parser.MatchText(printed, FALSE), "");
    auto value = [&](LPCTSTR name) {
        // A negative index means the format has no such item; the marker text keeps that apart
        // from an item that was found but is empty.
        const int index = parser.FindElement(name, 0, FALSE, FALSE);
        return index < 0 ? CString("(no item)") : parser.GetValue(index);
    };
    EXPECT_EQ(value("SS_TitledName"), "CH Amber King");
    EXPECT_EQ(value("S_RegNo"), "R200");
    EXPECT_EQ(value("SD_TitledName"), "Velvet Rose");
    EXPECT_EQ(value("_Sex"), "Sow");
    // The blank in Self Red stays inside the value because the fields are parted by commas.
    EXPECT_EQ(value("_Type"), "Self Red");
    EXPECT_EQ(value("DS_DateOfBirth"), "2018-02-03");
    EXPECT_EQ(value("D_Type"), "Dalmatian");
    EXPECT_EQ(value("DD_TitledName"), "Old Grey");
}

} // namespace
