/*
 * Tests the builders that turn a CTextPedigreeStyle into text: the printed tree, the format that
 * decodes it, a check text from decoded values, and the whole page with heading and details. Trees
 * are written father's side first, then the centre line, then the mother's side, so a node's line
 * number follows from the number of generations. PlainStyle strips the ancestor options so that
 * the fields a test switches on stand out, and Lines cuts a tree into rows for checking by
 * position.
 */
#include "pedigree/forms/TextPedigree.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CTextPedigreeStyle PlainStyle(int generations, BOOL compact)
{
    CTextPedigreeStyle style;
    style.m_nGenerations = generations;
    style.m_nCompact = compact;
    for (CStyleValue& options : style.m_styles)
        options.Clear();
    return style;
}

// Keeps empty lines, and a text without a line break gives one element. For "a", a line break and
// "b", Find gives 1, so "a" is taken and start moves to 3; the next Find gives -1 and the rest,
// "b", ends the list.
std::vector<CString> Lines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (;;) {
        const int end = text.Find("\r\n", start);
        lines.push_back(text.Mid(start, (end < 0 ? text.GetLength() : end) - start));
        if (end < 0) return lines;
        start = end + 2;
    }
}

TEST(TextPedigree, DecodingFormatOfOneGeneration)
{
    const CTextPedigreeStyle style = PlainStyle(1, FALSE);
    EXPECT_EQ(BuildDecodingFormatText(style), "   +-- S_TitledName-*-1-0\r\n"
                                              " +-- _TitledName-*-1-0, _Sex-*-0-0\r\n"
                                              "   +-- D_TitledName-*-1-0");
    // With no generations there is no parent line above the subject, yet a line break still comes
    // first, so the text begins with an empty line.
    EXPECT_EQ(BuildDecodingFormatText(PlainStyle(0, TRUE)), "\r\n +-- _TitledName-*-1-0, _Sex-*-0-0");
}

TEST(TextPedigree, SpacedTreeJoinsTheNodesWithBars)
{
    const std::vector<CString> lines = Lines(BuildTextPedigreeTree(PlainStyle(2, FALSE), kAnimalPedigree));
    // Two generations have 1 + 2 + 4 = 7 nodes, and the 6 gaps between them hold a spacer line
    // each, which makes 13. The tables below are indexed by line number, so a different count must
    // stop the test here.
    ASSERT_EQ(lines.size(), 13u);
    const char* starts[] = {"          +-- [s[m<FatherFatherShortTitledName>]",
                            nullptr,
                            "   +-- [s[m<FatherShortTitledName>]",
                            nullptr,
                            "   |      +-- [s[m<FatherMotherShortTitledName>]",
                            nullptr,
                            " +-- [s[m<ShortTitledName>]",
                            nullptr,
                            "   |      +-- [s[m<MotherFatherShortTitledName>]",
                            nullptr,
                            "   +-- [s[m<MotherShortTitledName>]",
                            nullptr,
                            "          +-- [s[m<MotherMotherShortTitledName>]"};
    // Ends at index 11 because the last line, 12, is a node. Spacers are compared whole, with
    // their trailing blanks, whereas node lines are checked for how they begin.
    const char* spacers[] = {nullptr, "          |      ", nullptr, "   |      |",
                             nullptr, "   |             ", nullptr, "   |",
                             nullptr, "   |      |      ", nullptr, "          |"};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i % 2 == 0)
            EXPECT_EQ(lines[i].Find(starts[i]), 0) << i << ": " << lines[i];
        else
            EXPECT_EQ(lines[i], spacers[i]) << i;
    }
    // The subject's name: no background codes, and a missing ancestor shown through "<ShowMissing...>".
    EXPECT_EQ(lines[6], " +-- [s[m<ShortTitledName>],,[m<ShowMissingAncestorsAs>],[m<ShortTitledName>]]");
}

TEST(TextPedigree, SpacedDetailsFollowOnLinesOfTheirOwn)
{
    CTextPedigreeStyle style = PlainStyle(1, FALSE);
    style.m_styles[0].SetBit(kAncestorRegNo, TRUE);
    const std::vector<CString> lines = Lines(BuildTextPedigreeTree(style, kAnimalPedigree));
    // The father's details line: his continuation, then four and four spaces more.
    ASSERT_GE(lines.size(), 2u);
    // The line break sits inside the [e...] markup together with the field, so cutting the tree at
    // line breaks splits one markup over lines[0] and lines[1].
    EXPECT_NE(lines[0].Find("[e,[m"), -1) << lines[0];
    EXPECT_EQ(lines[1], "   |          ],[m<FatherRegNo>]]");
}

TEST(TextPedigree, CompactTreeHasNoSpacersAndDetailsAfterTheName)
{
    CTextPedigreeStyle style = PlainStyle(1, TRUE);
    style.m_styles[0].SetBit(kAncestorVariety, TRUE);
    const CString text = BuildTextPedigreeTree(style, kAnimalPedigree);
    EXPECT_EQ(text.Find("   +-- [s[m<FatherShortTitledName>]"), 0) << text;
    EXPECT_NE(text.Find("[:e:, :[j[e,[m]%\r\n,[m[s<FatherVar>,Standard,,<FatherVar>]]]]]\r\n +-- "), -1)
        << text;
    EXPECT_EQ(text.Find("|"), -1) << text;

    // The importable layout writes the plain markups, every field named with the node's path.
    style.m_nImportable = 1;
    const std::vector<CString> lines = Lines(BuildTextPedigreeTree(style, kAnimalPedigree));
    ASSERT_EQ(lines.size(), 3u);
    // The variety is now a plain field, where the layout above wrapped it in an [s...] comparison
    // with Standard. The subject's line has no path prefix and puts the sex first.
    EXPECT_EQ(lines[0], "   +-- <FatherShortTitledName>[:e:, :[;%!e;[m<FatherVar>];[m<FatherName>]]]");
    EXPECT_EQ(lines[1], " +-- <ShortTitledName>[:e:, :[;%!e;[m<Sex>, <Var>];[m<Name>]]]");
}

TEST(TextPedigree, LitterAndTrialMatingCentreLinesAndMissingParents)
{
    // The terms between tildes are still unreplaced in a tree; the whole text has them
    // substituted, as its own test shows.
    const CString litter = BuildTextPedigreeTree(PlainStyle(0, TRUE), kLitterPedigree);
    EXPECT_EQ(litter, "\r\n +-- ~Mating~");
    EXPECT_EQ(BuildTextPedigreeTree(PlainStyle(0, TRUE), kTrialMatingPedigree), "\r\n +-- ~TrialMating~");

    // The mother's father of a litter: the caret keeps the missing-ancestor field on the mother's side.
    const std::vector<CString> lines = Lines(BuildTextPedigreeTree(PlainStyle(2, TRUE), kLitterPedigree));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[4],
              "   |      +-- [s[m<MotherFatherShortTitledName>],,[m<MotherShowMissingAncestorsAs>],[m"
              "{k+}<MotherFatherAncestorBkEscape><MotherFatherShortTitledName>{k-}]][:e:, :]");
    EXPECT_EQ(lines[3], " +-- ~Mating~");
}

TEST(TextPedigree, VerifyTextShowsTheDecodedValues)
{
    // The father's empty date is left out. The subject falls back on _Name because no titled name
    // is given. The mother has a number but neither name, so nothing follows her branch, and
    // SD_Name lies beyond the one generation drawn.
    const std::map<CString, CString> values = {
        {"S_TitledName", "Sire"}, {"S_RegNo", "R1"}, {"S_DateOfBirth", ""}, {"_Name", "Pup"},
        {"_Sex", "Boar"},         {"D_RegNo", "R2"}, {"SD_Name", "Granny"},
    };
    EXPECT_EQ(BuildVerifyText(PlainStyle(1, FALSE), values), "   +-- Sire, RegNo:R1\r\n"
                                                             " +-- Pup, Sex:Boar\r\n"
                                                             "   +-- ");
}

TEST(TextPedigree, ImportableStyle)
{
    CTextPedigreeStyle style;
    EXPECT_EQ(style.m_nGenerations, 2);
    style.SetImportable(3);
    // One call sets the layout switches, the generations and the options together; index 2 is the
    // third and last generation.
    EXPECT_TRUE(style.m_nCompact && style.m_nImportable);
    EXPECT_EQ(style.m_nGenerations, 3);
    EXPECT_TRUE(style.m_styles[2].IsBitSet(kAncestorRegNo));
    EXPECT_TRUE(style.m_headingStyle.IsBitSet(206));
    EXPECT_FALSE(style.m_headingStyle.IsBitSet(64));
}

} // namespace

namespace {

TEST(TextPedigree, WholeTextHeadingDetailsAndTree)
{
    CTextPedigreeStyle style;
    const CString text = BuildTextPedigreeText(style, kAnimalPedigree, "ci2", kColumnImportable);
    CTextPedigreeStyle importable;
    importable.SetImportable(2);
    const CString heading =
        SubstitutedTerms("~Pedigree~ ~Of~ ") + "<FullTitledName>[e, %,[m[j<AdditionalTitles>]]]";
    EXPECT_EQ(text.Find(heading + "\r\n\r\n[\r\nj"), 0) << text;
    const CString tree = SubstitutedTerms(BuildTextPedigreeTree(importable, kAnimalPedigree));
    // The 5 extra characters are the bracket that closes the details and two line breaks of two
    // characters each, so this also checks the empty line before the tree.
    EXPECT_EQ(text.Right(tree.GetLength() + 5), "]\r\n\r\n" + tree) << text;
    EXPECT_NE(text.Find("<BreederFullName>"), -1);

    // Only numbers from 1 to 16 change the generations.
    const CString unchanged = BuildTextPedigreeText(style, kAnimalPedigree, "s17", kColumnImportable);
    EXPECT_EQ(unchanged.Right(BuildTextPedigreeTree(style, kAnimalPedigree).GetLength()),
              SubstitutedTerms(BuildTextPedigreeTree(style, kAnimalPedigree)));
    const CString litter = BuildTextPedigreeText(style, kLitterPedigree, "", kColumnVariety);
    EXPECT_EQ(litter.Find(SubstitutedTerms("~LitterPedigree~ ~Of~: ") + "<FatherShortTitledName> x "
                                                                        "<MotherShortTitledName>\r\n\r\n"),
              0)
        << litter;
}

} // namespace
