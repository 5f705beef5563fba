/*
 * Checks how relation names are built from a generation and a word, picked by flags and replaced
 * by terms from the term table. A generation's 24 names are built once and then served from a
 * cache, so a changed term shows up after BuildGenerationNames is called again. The tests
 * therefore add a term, rebuild and look up, and they finish by resetting the generation.
 */
#include "persist/RelationNames.h"

#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <string>

// The generation cache lives for the whole test program. Tests that set a "Gen<n>Names" term use a
// generation of their own and rebuild it from an empty term when they end.

namespace {

// 24 names "n0" to "n23" separated by `separator`, one of them replaced by `hole` when given.
CString NumberedNames(int count, LPCTSTR separator, int holeAt = -1)
{
    CString text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        // The hole keeps its separators, so the text has an empty name between two commas and not
        // simply one name fewer.
        if (i != holeAt) text.AppendFormat("n%d", i);
    }
    return text;
}

// Adding the term alone would leave the cached names in place, so the rebuild must follow it. An
// empty term does not hold 24 names, which brings the built names back.
void ResetGeneration(int generation)
{
    CString name;
    name.Format("Gen%dNames", generation);
    AddTerm(name, "", 0);
    BuildGenerationNames(generation);
}

} // namespace

TEST(MakeRelationName, AbbreviatedAndFullFormsByLevel)
{
    struct Case
    {
        int generation;
        LPCTSTR word;
        LPCTSTR abbreviated;
        LPCTSTR full;
    };
    // The short form has one G for each generation. The full form spends the first on "Grand" and
    // the rest on "Great": generation 3 gives GGG- or two Greats and Grand.
    const Case cases[] = {
        {0, "parent", "Parent", "Parent"},
        {1, "parent", "G-Parent", "Grandparent"},
        {2, "sire", "GG-Sire", "Great Grandsire"},
        {3, "daughters", "GGG-Daughters", "Great Great Granddaughters"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MakeRelationName(c.generation, c.word, FALSE), c.abbreviated);
        EXPECT_EQ(MakeRelationName(c.generation, c.word, TRUE), c.full);
    }
}

TEST(GetRelationName, NamesByKindNumberFormAndCase)
{
    struct Case
    {
        int generation;
        int flags;
        LPCTSTR expected;
    };
    // The low bits choose the kind, from 0 for parent to 5 for daughter. 0x10 asks for the plural,
    // 0x20 for the full form, 0x40 for upper case and 0x80 for lower case.
    const Case cases[] = {
        {0, 0, "Parent"},
        {0, 0x20, "Parent"},
        {1, 2 | 0x10 | 0x20, "Granddams"},
        {1, 3 | 0x10, "G-Children"},
        {12, 4, "GGGGGGGGGGGG-Son"},
        {2, 9 | 0x20, "Great Granddaughter"}, // a kind above 4 counts as 5
        {2, 1 | 0x20 | 0x40, "GREAT GRANDSIRE"},
        {2, 1 | 0x20 | 0x80, "great grandsire"},
        {2, 1 | 0x20 | 0xC0, "great grandsire"}, // lower case wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRelationName(c.generation, c.flags), c.expected) << c.generation << " flags " << c.flags;

    std::string greats;
    // Generation 12 has eleven Greats, as "Grand" accounts for the first generation.
    for (int i = 0; i < 11; ++i)
        greats += "Great ";
    EXPECT_EQ(GetRelationName(12, 4 | 0x20).Str(), greats + "Grandson");
    EXPECT_EQ(GetAncestorName(1, TRUE), "Grandparents");
    EXPECT_EQ(GetAncestorName(2, FALSE), "Great Grandparent");
}

TEST(GetGenerationNames, GivesTheTwentyFourNamesInGroupOrder)
{
    CStringArray names;
    names.Add("left over");
    GetGenerationNames(2, &names);
    ASSERT_EQ(names.GetSize(), 24);
    // Each of the six kinds has a group of four forms. Entry 5 is the second form of the second
    // kind, the full singular of sire, and entry 23 is the last form of daughter. The old content
    // of the array is gone.
    EXPECT_EQ(names[0], "GG-Parent");
    EXPECT_EQ(names[5], "Great Grandsire");
    EXPECT_EQ(names[23], "Great Granddaughters");
    // A null array is accepted.
    GetGenerationNames(3, nullptr);
}

TEST(BuildGenerationNames, UsesATermOnlyWhenItHoldsExactlyTwentyFourNames)
{
    const int generation = 5;
    const CString built = GetRelationName(generation, 0x20);
    ASSERT_EQ(built, "Great Great Great Great Grandparent");

    struct Case
    {
        CString term;
        LPCTSTR fullParent; // entry 1
    };
    const Case cases[] = {
        {NumberedNames(24, " , "), "n1"}, // names are trimmed
        {NumberedNames(23, ","), built},
        {NumberedNames(25, ","), built},
        {NumberedNames(24, ",", 7), built},                  // an empty name is dropped, leaving 23
        {CString("a(b,c),") + NumberedNames(23, ","), "n0"}, // commas inside parentheses do not split
    };
    for (const Case& c : cases) {
        AddTerm("Gen5Names", c.term, 0);
        // Each round rebuilds, since the names of the round before are cached. When the count is
        // wrong the built names return, not the previous term's. In the last case "a(b,c)" is
        // entry 0, which moves "n0" to entry 1.
        BuildGenerationNames(generation);
        EXPECT_EQ(GetRelationName(generation, 0x20), c.fullParent) << c.term;
    }
    ResetGeneration(generation);
    EXPECT_EQ(GetRelationName(generation, 0x20), built);
}

TEST(GetGenerationNames, ACachedGenerationIgnoresLaterTermChanges)
{
    const int generation = 6;
    // This first lookup fills the cache before the term exists. Adding the term first would let
    // the lookup pick it up.
    const CString built = GetRelationName(generation, 4);
    AddTerm("Gen6Names", NumberedNames(24, ","), 0);
    EXPECT_EQ(GetRelationName(generation, 4), built);
    ResetGeneration(generation);
}
