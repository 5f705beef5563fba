#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using TermPairs = std::map<std::string, std::string>;

TermPairs PairsOf(const CNamedStringMap& map)
{
    TermPairs pairs;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        CString name, text;
        map.GetNextAssoc(pos, name, text);
        pairs[name.Str()] = text.Str();
    }
    return pairs;
}

// Runs each test on an empty term table and gives the process's table back afterwards.
class TermTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = GetTermTable();
        GetTermTable().RemoveAll();
    }
    void TearDown() override { GetTermTable() = m_saved; }

    CNamedStringMap m_saved;
};

// A map with the shapes of value that line picking and nesting care about.
class Substitution : public ::testing::Test
{
protected:
    Substitution()
    {
        m_map.SetAt("Animal", "Cavy");
        m_map.SetAt("Lines", "zero\none\ntwo");
        m_map.SetAt("Crlf", "first\r\nsecond");
        m_map.SetAt("Nested", "see ~Breed~");
        m_map.SetAt("Breed", "Satin");
        m_map.SetAt("A,B", "x\ny");
        m_map.SetAt("Both", "first map");
        m_map2.SetAt("Both", "second map");
        m_map2.SetAt("Only2", "extra");
    }

    std::string Run(LPCTSTR text)
    {
        CString out("stale");
        SubstituteTermsInPlace(text, m_buffer, &m_map, &m_map2);
        EXPECT_EQ(SubstituteTerms(text, out, &m_map, &m_map2), out.GetString());
        EXPECT_EQ(std::string(m_buffer.GetText()), out.Str()) << "in-place form of " << text;
        return out.Str();
    }

    CNamedStringMap m_map;
    CNamedStringMap m_map2;
    CShortTextBuffer m_buffer;
};

} // namespace

TEST_F(TermTable, AddTermStoresTheDerivedCaseForms)
{
    struct Case
    {
        LPCTSTR name;
        LPCTSTR value;
        int derive;
        TermPairs expected;
    };
    const Case cases[] = {
        {"MaleAnimal", "Boar", 1, {{"MaleAnimal", "Boar"}, {"maleanimal", "boar"}, {"Maleanimal", "Boar"}}},
        // No second capital: no third key. The lower-case key follows the value, not any default.
        {"Animal", "Ravo", 1, {{"Animal", "Ravo"}, {"animal", "ravo"}}},
        {"MatingDates",
         "Mating Date(s)",
         1,
         {{"MatingDates", "Mating Date(s)"},
          {"matingdates", "mating date(s)"},
          {"Matingdates", "Mating date(s)"}}},
        {"ancestorsfound",
         "ancestors found",
         1,
         {{"ancestorsfound", "ancestors found"}, {"Ancestorsfound", "Ancestors Found"}}},
        {"Animal", "Ravo", 0, {{"Animal", "Ravo"}}},
        {"2ndDam", "Second Dam", 1, {{"2ndDam", "Second Dam"}}},
        {"MaleAnimal", "", 1, {{"MaleAnimal", ""}, {"maleanimal", ""}, {"Maleanimal", ""}}},
        {"Kennel",
         "\xC9LEVAGE \x8A\x9F",
         1,
         {{"Kennel", "\xC9LEVAGE \x8A\x9F"}, {"kennel", "\xE9levage \x9A\xFF"}}},
        {"", "x", 1, {}},
        {nullptr, "x", 1, {}},
        {"Animal", nullptr, 1, {}},
    };
    for (const Case& c : cases) {
        GetTermTable().RemoveAll();
        AddTerm(c.name, c.value, c.derive);
        EXPECT_EQ(PairsOf(GetTermTable()), c.expected) << (c.name ? c.name : "(null)");
    }
}

TEST_F(TermTable, LaterRegistrationReplacesOnlyItsOwnKeys)
{
    AddTerm("MaleAnimal", "Boar", 1);
    AddTerm("MaleAnimal", "Buck", 0);
    AddTerm("maleanimal", "sire", 0);
    EXPECT_EQ(PairsOf(GetTermTable()),
              (TermPairs{{"MaleAnimal", "Buck"}, {"maleanimal", "sire"}, {"Maleanimal", "Boar"}}));
}

TEST_F(TermTable, AddTermAcceptsTextsOfTheTableItself)
{
    AddTerm("MaleAnimal", "Boar", 1);
    const CString* own = GetTermTable().PLookup("maleanimal");
    ASSERT_NE(own, nullptr);
    AddTerm("Maleanimal", own->GetString(), 1);
    EXPECT_EQ(PairsOf(GetTermTable()),
              (TermPairs{{"MaleAnimal", "Boar"}, {"maleanimal", "boar"}, {"Maleanimal", "boar"}}));
}

TEST(MakeTitleCase, CapitalisesAfterBreaksAndLowersTheRest)
{
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"mating date(s)", "Mating Date(s)"},
        {"HALF-SISTER.of:x;y\tz\nw\rv", "Half-Sister.Of:X;Y\tZ\nW\rV"},
        {"o'brien's cavy", "O'brien's Cavy"},
        {"\xE9t\xE9 2ND \xC9T\xC9", "\xE9t\xE9 2nd \xC9t\xC9"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(MakeTitleCase(text), expected) << (text ? text : "(null)");
}

TEST_F(Substitution, ReplacesPlaceholdersByTheRules)
{
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"no placeholders", "no placeholders"},
        {"~Animal~ list", "Cavy list"},
        {"~Animal~~Breed~", "CavySatin"},
        {"100~~%", "100%"},
        {"a ~Animal", "a "},
        {"~Unknown~!", "Unknown!"},
        {"~Lines~", "zero\none\ntwo"},
        {"~Lines,0~|~Lines,1~|~Lines,2~", "zero|one|two"},
        {"~Lines,3~", "Lines"},
        {"~Lines,-1~", "zero\none\ntwo"},
        {"~Lines,-2~", "Lines"},
        {"~Lines,~", "zero"},
        {"~Lines, +2~", "two"},
        {"~Lines,99999999999~", "Lines"},
        {"~Crlf,0~", "first\r"},
        {"~Unknown,1~", "Unknown"},
        {"~A,B,1~", "y"},
        {"~Nested~", "see ~Breed~"},
        {"~Both~", "first map"},
        {"~Only2~", "extra"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Run(text), expected) << text;
}

TEST_F(Substitution, NullAndEmptyTexts)
{
    CString out("stale");
    EXPECT_EQ(SubstituteTerms(nullptr, out, &m_map), nullptr);
    EXPECT_EQ(out, "");
    out = "stale";
    LPCTSTR result = SubstituteTerms("", out, &m_map);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "");

    m_buffer.Assign("stale");
    EXPECT_EQ(SubstituteTermsInPlace(nullptr, m_buffer, &m_map), nullptr);
    EXPECT_STREQ(m_buffer.GetText(), "");
    m_buffer.Assign("stale");
    EXPECT_STREQ(SubstituteTermsInPlace("", m_buffer, &m_map), "");
}

TEST_F(Substitution, AtTermTakesTheNextArgument)
{
    CNamedStringMap schema;
    schema.SetAt("Weight", "Weight\ng\n0\nkg");
    schema.SetAt("Colour", "Red");
    schema.SetAt("a,b", "comma name");
    CString out;
    EXPECT_STREQ(SubstituteTerms("(@,3) and (@)", out, &schema, nullptr, '(', ')', "Weight", "Colour"),
                 "kg and Red");
    EXPECT_STREQ(SubstituteTerms("(@,3)", out, &schema, nullptr, '(', ')', CString("Length")), "Length");
    EXPECT_STREQ(SubstituteTerms("~@~", out, &schema, nullptr, '~', '~', "a,b"), "comma name");
    EXPECT_STREQ(SubstituteTerms("[~@~]", out, &schema, nullptr, '~', '~', nullptr), "[]");
    // More "@" terms than arguments: the surplus ones show nothing.
    EXPECT_STREQ(SubstituteTerms("~@~-~@~.", out, &schema, nullptr, '~', '~', "Colour"), "Red-.");
    EXPECT_STREQ(SubstituteTerms("x~@~y", out, &schema), "xy");
}

TEST_F(Substitution, OtherDelimitersAndTheSecondMap)
{
    CNamedStringMap own;
    own.SetAt("Name", "Own");
    own.SetAt("a(b", "inner");
    CString out;
    EXPECT_STREQ(SubstituteTerms("f) (Name) (Animal) (a(b)", out, &own, &m_map, '(', ')'),
                 "f) Own Cavy inner");
    EXPECT_STREQ(SubstituteTerms("!Name! ~Name~", out, &own, nullptr, '!', '!'), "Own ~Name~");
}

TEST_F(Substitution, InPlaceResultMovesToTheHeapAndMayComeFromTheBufferItself)
{
    m_map.SetAt("Long", CString(std::string(150, 'L')));
    SubstituteTermsInPlace("<~Long~>", m_buffer, &m_map);
    EXPECT_EQ(m_buffer.GetLength(), 152u);
    EXPECT_EQ(m_buffer.GetCapacity(), 304);

    m_buffer.Assign("~Animal~ and ~Breed~");
    EXPECT_STREQ(SubstituteTermsInPlace(m_buffer.GetText(), m_buffer, &m_map), "Cavy and Satin");
    EXPECT_STREQ(SubstituteTermsInPlace(m_buffer.GetText(), m_buffer, &m_map), "Cavy and Satin");
}

TEST_F(TermTable, NullMapMeansTheTermTable)
{
    AddTerm("Animal", "Ravo", 1);
    CString out;
    EXPECT_STREQ(SubstituteTerms("~Animal~ / ~animal~ / ~Animals~", out), "Ravo / ravo / Animals");
}

TEST_F(TermTable, InstalledSubstitutionServesLoadedTexts)
{
    AddTerm("Animal", "Ravo", 1);
    InstallTermSubstitution();
    const LoadedTextSubstituter substituter = GetLoadedTextSubstituter();
    ASSERT_NE(substituter, nullptr);
    EXPECT_EQ(substituter("Delete this ~animal~? 100%"), "Delete this ravo? 100%");
}
