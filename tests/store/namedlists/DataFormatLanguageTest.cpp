#include "store/namedlists/DataFormatLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using CValues = std::vector<std::pair<std::string, std::string>>;

// The named values after a match, in item order.
CValues NamedValues(const CFormatParser& parser)
{
    CValues values;
    for (int i = 0; i < parser.GetCount(); ++i)
        if (parser.GetElement(i).IsNamed())
            values.emplace_back(parser.GetElement(i).m_strName.Str(), parser.GetValue(i).Str());
    return values;
}

TEST(FormatLanguage, DefinitionsParseIntoLiteralAndNamedItems)
{
    CFormatParser parser;
    ASSERT_EQ(parser.Parse("Area/#/1-Num/*/1"), "");
    ASSERT_EQ(parser.GetCount(), 3);
    EXPECT_EQ(parser.GetElement(0).m_strName, "Area");
    EXPECT_EQ(parser.GetElement(0).m_nCharClass, CFormatElement::kDigits);
    EXPECT_EQ(parser.GetElement(0).m_nMinLength, 1);
    EXPECT_EQ(parser.GetElement(1).m_strLiteral, "-");
    EXPECT_EQ(parser.GetElement(2).m_nCharClass, CFormatElement::kAnyCharacter);

    ASSERT_EQ(parser.Parse("_Sex-*-1-0-#M:F#"), "");
    ASSERT_EQ(parser.GetCount(), 1);
    EXPECT_EQ(parser.GetElement(0).m_strParameter, "M:F");
    EXPECT_EQ(parser.GetElement(0).m_nMaxLength, 0);

    // Too short for a parameter: the rest is a literal.
    ASSERT_EQ(parser.Parse("TitledName-*-1-0-#"), "");
    ASSERT_EQ(parser.GetCount(), 2);
    EXPECT_EQ(parser.GetElement(1).m_strLiteral, "-#");

    // A backslash lets a letter into a literal; lines are trimmed; items know their line.
    ASSERT_EQ(parser.Parse("  --\\GIgnore-*-0-0\r\n\r\n : Ignore-*  \r\n"), "");
    ASSERT_EQ(parser.GetCount(), 4);
    EXPECT_EQ(parser.GetElement(0).m_strLiteral, "--G");
    EXPECT_EQ(parser.GetElement(2).m_strLiteral, ": ");
    EXPECT_EQ(parser.GetElement(2).m_nLine, 2);
}

TEST(FormatLanguage, FaultyDefinitionsSayWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Name", "there is a missing separator after the element name 'Name'"},
        {"Name *", "there is an invalid separator after the element name 'Name'"},
        {"Name9", "there is a missing separator after the element name 'Name9'"},
        {"Name-", "no character code is given for element 'Name'"},
        {"Name-x", "invalid character code 'x' given in element 'Name'"},
        {"Name-#-", "min. character count is missing for element 'Name'"},
        {"Name-#-99999999999", "min. character count is invalid for element 'Name'"},
        {"Name-#-1-0999999999999999999999", "max. character count is invalid for element 'Name'"},
        {"Name-#-1-", "max. character count is missing for element 'Name'"},
        {"Name-#-3-2", "max. character count is less than the min. character count for element 'Name'"},
        {"Name-#-1-0-#abc", "unterminated parameter was seen for element 'Name'"},
        {"Name-*\nName-#", "duplicate element seen (Name)"},
    };
    CFormatParser parser;
    for (const auto& [definition, message] : cases)
        EXPECT_EQ(parser.Parse(definition), message) << definition;
    EXPECT_EQ(parser.Parse("Ignore-*\nIgnore-#\nName-*\nname-*"), "");
    EXPECT_EQ(parser.FindElement("NAME", 0, FALSE, FALSE), 2);
}

TEST(FormatLanguage, TextsMatchLineByLine)
{
    struct Case
    {
        const char* definition;
        const char* text;
        const char* message;
        CValues values;
    };
    const Case cases[] = {
        {"Street1-*-1\nTownOrCity-*-1,StateOrRegion-*-1 ZipOrPostcode-*-0",
         "123 Main Street\r\nBloggsville, CA 12345",
         "",
         {{"Street1", "123 Main Street"},
          {"TownOrCity", "Bloggsville"},
          {"StateOrRegion", "CA"},
          {"ZipOrPostcode", "12345"}}},
        {"Area/#/1-Num/*/1", "123-4567", "", {{"Area", "123"}, {"Num", "4567"}}},
        {"Area/#/1-Num/*/1",
         "12a-4567",
         "'-' was expected but not seen (this could be caused by an earlier inconsistency in the data)",
         {{"Area", "12"}, {"Num", ""}}},
        {"Area/#/1-Num/*/1",
         "1234567",
         "unable to match element 'Num' against the supplied data",
         {{"Area", "1234567"}, {"Num", ""}}},
        // A blank ends a value of digits.
        {"Area/#/1 Num/*/1", "12 34", "", {{"Area", "12"}, {"Num", "34"}}},
        {"A-*-1\nB-*-1\nC-*-1",
         "one\ntwo",
         "the element 'C' is missing",
         {{"A", "one"}, {"B", "two"}, {"C", ""}}},
        {"A-*-1\nB-#-1",
         "one\ntwo",
         "in line 2, unable to match element 'B' against the supplied data",
         {{"A", "one"}, {"B", ""}}},
        {"A-*-2-3", "abcd", "unable to match element 'A' against the supplied data", {{"A", "abcd"}}},
        // An empty definition line passes over one text line; lines past the definition are ignored.
        {"A-*-1\n\nC-*-1", "x\nskipped\nz\nextra", "", {{"A", "x"}, {"C", "z"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CFormatParser parser;
        ASSERT_EQ(parser.Parse(c.definition), "");
        EXPECT_EQ(parser.MatchText(c.text, FALSE), c.message);
        EXPECT_EQ(NamedValues(parser), c.values);
    }
}

TEST(FormatLanguage, QuotedTextsLoseTheirMarksAndLeadingLines)
{
    CFormatParser parser;
    ASSERT_EQ(parser.Parse("Sire-#-1\nDam-*-1"), "");
    EXPECT_EQ(parser.MatchText("> > 12\n>  > Dam", TRUE), "");
    EXPECT_EQ(NamedValues(parser), (CValues{{"Sire", "12"}, {"Dam", "Dam"}}));
    // A line that does not fit the first definition line is passed over.
    EXPECT_EQ(parser.MatchText("Hello\n34\nDam", TRUE), "");
    EXPECT_EQ(NamedValues(parser), (CValues{{"Sire", "34"}, {"Dam", "Dam"}}));
    // A blank line without a mark switches the stripping off.
    EXPECT_EQ(parser.MatchText("> 56\n\n> Dam", TRUE), "the element 'Sire' is missing");
}

TEST(FormatLanguage, ItemsAreFoundByNameOrPrefix)
{
    CFormatParser parser;
    ASSERT_EQ(parser.Parse("Street1-*\nStreet2-*\nTown-*"), "");
    EXPECT_EQ(parser.FindElement("street", 0, TRUE, FALSE), 0);
    EXPECT_EQ(parser.FindElement("street", 1, TRUE, FALSE), 1);
    EXPECT_EQ(parser.FindElement("street", 0, TRUE, TRUE), 2);
    EXPECT_EQ(parser.FindElement("Street", 0, FALSE, FALSE), -1);
    EXPECT_EQ(parser.FindElement("", 1, FALSE, TRUE), 1);
    EXPECT_EQ(parser.FindElement("", 1, FALSE, FALSE), -1);

    const struct
    {
        const char* spec;
        BOOL ok;
        const char* name;
        BOOL negate, prefix;
    } specs[] = {{" ! Street * ", TRUE, "Street", TRUE, TRUE},
                 {"Town", TRUE, "Town", FALSE, FALSE},
                 {" ! * ", FALSE, "", TRUE, TRUE}};
    for (const auto& s : specs) {
        CString name;
        BOOL negate = FALSE, prefix = FALSE;
        EXPECT_EQ(ParseFieldNameSpec(s.spec, name, negate, prefix), s.ok) << s.spec;
        EXPECT_EQ(name, s.name);
        EXPECT_EQ(negate, s.negate);
        EXPECT_EQ(prefix, s.prefix);
    }
}

} // namespace
