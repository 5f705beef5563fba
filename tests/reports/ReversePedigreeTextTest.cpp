#include "ReportFixtures.h"

#include "reports/DescendantsReportSettings.h"
#include "reports/ReversePedigreeText.h"
#include "persist/PreferenceValues.h"

namespace {

class ReversePedigreeTest : public CReportTest
{
protected:
    ReversePedigreeTest()
    {
        m_savedDateFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
        sam = Add("Sam", kMaleAnimal);
    }
    ~ReversePedigreeTest() override { OutputDateFormat = m_savedDateFormat; }

    // The tree alone, without the report's header.
    CString Tree(const char* key, const char* generations, int subject = -1)
    {
        CStringArray arguments;
        arguments.Add("Name");
        arguments.Add(generations);
        CDescendantsReportSettings settings;
        EXPECT_TRUE(settings.Parse(key, arguments));
        const CString text = settings.RunForAnimal(animals, subject < 0 ? sam : subject);
        return text.Mid(text.Find("\n\n") + 2);
    }

    CString m_savedDateFormat;
    int sam;
};

TEST_F(ReversePedigreeTest, TwoChildrenOneAboveOneBelowCompactAndNot)
{
    AddBorn("Amy", kFemaleAnimal, sam, -1, CPartialDate(2020, 3, 1));
    Add("Ben", kMaleAnimal, sam);
    EXPECT_EQ(Tree("ReversePedigreeCompact", "1"), "   +-- Amy F, 01/03/2020, 0.0% Inbreed%\n"
                                                   " +-- Sam\n"
                                                   "   +-- Ben M, 0.0% Inbreed%");
    EXPECT_EQ(Tree("ReversePedigree", "1"), "   +-- Amy F\n"
                                            "   |          01/03/2020, 0.0% Inbreed%\n"
                                            "   |      \n"
                                            " +-- Sam\n"
                                            "   |\n"
                                            "   +-- Ben M\n"
                                            "              0.0% Inbreed%");
}

TEST_F(ReversePedigreeTest, OneChildIsDrawnBelowAndOfThreeTheInnerGetsATee)
{
    Add("Cob", kMaleAnimal, sam);
    EXPECT_EQ(Tree("ReversePedigreeCompact", "1"), " +-- Sam\n   +-- Cob M, 0.0% Inbreed%");
    Add("Ash", kMaleAnimal, sam);
    Add("Bay", kMaleAnimal, sam);
    EXPECT_EQ(Tree("ReversePedigreeCompact", "1"), "   +-- Ash M, 0.0% Inbreed%\n"
                                                   " +-- Sam\n"
                                                   "   |-- Bay M, 0.0% Inbreed%\n"
                                                   "   +-- Cob M, 0.0% Inbreed%");
}

TEST_F(ReversePedigreeTest, DeduplicatedExpandsADescendantOnceAtItsClosestGeneration)
{
    const int dot = Add("Dot", kFemaleAnimal);
    const int amy = Add("Amy", kFemaleAnimal, sam, dot);
    const int ben = Add("Ben", kMaleAnimal, sam, dot);
    const int kit = Add("Kit", kFemaleAnimal, ben, amy);
    Add("Tod", kMaleAnimal, -1, kit);
    const CString full = Tree("ReversePedigreeCompact", "3");
    EXPECT_EQ(full, "   +-- Amy F, 0.0% Inbreed%\n"
                    "   |      +-- Kit F, 25.0% Inbreed%\n"
                    "   |             +-- Tod M, 0.0% Inbreed%\n"
                    " +-- Sam\n"
                    "   +-- Ben M, 0.0% Inbreed%\n"
                    "          +-- Kit F, 25.0% Inbreed%\n"
                    "                 +-- Tod M, 0.0% Inbreed%");
    EXPECT_EQ(Tree("ReversePedigreeCompactDeduplicated", "3"), "   +-- Amy F, 0.0% Inbreed%\n"
                                                               "   |      +-- Kit F, 25.0% Inbreed%\n"
                                                               "   |             +-- Tod M, 0.0% Inbreed%\n"
                                                               " +-- Sam\n"
                                                               "   +-- Ben M, 0.0% Inbreed%\n"
                                                               "          +-- Kit F*, 25.0% Inbreed%");
}

TEST_F(ReversePedigreeTest, InnerBranchesKeepTheirBarsAndADeeperDrawingIsADuplicate)
{
    const int dot = Add("Dot", kFemaleAnimal);
    const int amy = Add("Amy", kFemaleAnimal, sam, dot);
    const int ben = Add("Ben", kMaleAnimal, sam, dot);
    Add("Cat", kMaleAnimal, sam, dot);
    const int kit = Add("Kit", kFemaleAnimal, ben, amy);
    Add("Tod", kMaleAnimal, -1, kit);
    Add("Ula", kMaleAnimal, -1, kit);
    Add("Val", kMaleAnimal, ben);
    EXPECT_EQ(Tree("ReversePedigreeDeduplicated", "3"), "   +-- Amy F\n"
                                                        "   |      |    0.0% Inbreed%\n"
                                                        "   |      |\n"
                                                        "   |      |      +-- Tod M\n"
                                                        "   |      |      |          0.0% Inbreed%\n"
                                                        "   |      |      |      \n"
                                                        "   |      +-- Kit F\n"
                                                        "   |             |    25.0% Inbreed%\n"
                                                        "   |             |\n"
                                                        "   |             +-- Ula M\n"
                                                        "   |                        0.0% Inbreed%\n"
                                                        "   |                    \n"
                                                        " +-- Sam\n"
                                                        "   |\n"
                                                        "   |      +-- Kit F*\n"
                                                        "   |      |          25.0% Inbreed%\n"
                                                        "   |      |      \n"
                                                        "   |-- Ben M\n"
                                                        "   |      |    0.0% Inbreed%\n"
                                                        "   |      |\n"
                                                        "   |      +-- Val M\n"
                                                        "   |                 0.0% Inbreed%\n"
                                                        "   |             \n"
                                                        "   +-- Cat M\n"
                                                        "              0.0% Inbreed%");
    // Zed is Sam's child and, through Amy, his grandchild: drawn first under Amy, it is referred to there
    // and expanded at its closest generation.
    const int zed = Add("Zed", kMaleAnimal, sam, amy);
    Add("Yan", kMaleAnimal, zed);
    const CString tree = Tree("ReversePedigreeCompactDeduplicated", "3");
    EXPECT_NE(tree.Find("   |      +-- Zed M*, "), -1) << tree;
    EXPECT_NE(tree.Find("   +-- Zed M, 25.0% Inbreed%\n          +-- Yan M, "), -1) << tree;
}

TEST_F(ReversePedigreeTest, AnAnimalWithoutSexShowsAQuestionMarkAndNoChildren)
{
    const int unset = Add("Unset", -1, sam);
    Add("Hidden", kMaleAnimal, unset);
    EXPECT_EQ(Tree("ReversePedigreeCompact", "3"), " +-- Sam\n   +-- Unset ?, 0.0% Inbreed%");
}

TEST_F(ReversePedigreeTest, ATreeOfTooManyNodesIsCutWithANote)
{
    for (const char* name : {"Ash", "Bay", "Cob"})
        Add(name, kMaleAnimal, sam);
    CDescendantsReportSettings settings;
    CStringArray arguments;
    settings.Parse("ReversePedigreeCompact", arguments);
    settings.RunForAnimal(animals, sam);
    CReversePedigreeOptions options;
    options.compact = TRUE;
    options.maxNodes = 2;
    EXPECT_EQ(BuildReversePedigree(animals, settings.m_children, settings.m_descendants, "Sam", options),
              "   +-- Ash M, 0.0% Inbreed%\n"
              " +-- Sam\n"
              "   |-- Bay M, 0.0% Inbreed%\n\n"
              "The tree is cut here: it stops after 2 animals.");
}

} // namespace
