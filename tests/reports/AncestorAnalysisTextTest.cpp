/*
 * Checks the plain-text ancestor analysis: a summary followed by a table with one row per distinct
 * ancestor. The cases add parents before their children, because a child is created with its
 * parents' numbers. They then call the fixture's helper or, for a pair, the builder itself. Both
 * routes share one collector, attached to the register once and pointed at a subject or pair
 * before each build. Expected texts are literal, so a change in padding, column order or rounding
 * fails.
 */
#include "ReportFixtures.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorEntry.h"
#include "reports/AncestorAnalysisText.h"

namespace {

constexpr int kMale = CAncestorCollector::kMale;
constexpr int kUnknown = CAncestorCollector::kUnknownSex;
constexpr int kXY = CAncestorCollector::kSystemXY;
constexpr int kNoSystem = CAncestorCollector::kNoSexSystem;

class AncestorAnalysisTextTest : public CReportTest
{
protected:
    AncestorAnalysisTextTest() { collector.SetRegister(&animals); }
    // Sets the subject on each call, so one collector can serve several animals in a case, even
    // after SetPair has been used on it.
    CString Analysis(int animal, int generations, int sort = kSortAncestorsByName, const char* templ = "",
                     int sex = kMale, int system = kXY)
    {
        collector.SetSubject(animal);
        return BuildAncestorAnalysisText(collector, generations, sex, system, sort, templ);
    }
    CAncestorCollector collector;
};

TEST_F(AncestorAnalysisTextTest, WithoutParentsTheSummaryCountsNothingAgainstTheMaximum)
{
    const int lone = Add("Lone", kMaleAnimal);
    // The maximum depends on the generations asked for, not on those found: 2 + 4 + ... + 2^10 =
    // 2^11 - 2 = 2046. With no rows, the headings alone set the column widths.
    EXPECT_EQ(Analysis(lone, 10), "\n"
                                  "0 ancestors found, 0 unique, 0 common, theoretical maximum 2046\n"
                                  "0 generations were full, most distant ancestor found at 0 generations\n"
                                  "\n"
                                  "Name  Sex  Count  Hom%  Blood%  Inbreed%  First  Where  Breed  \n");
    // 2^33 - 2 no longer fits in 32 bits, so the sum has to be kept in a wider type.
    EXPECT_NE(Analysis(lone, 32).Find("theoretical maximum 8589934590\n"), -1);
}

TEST_F(AncestorAnalysisTextTest, FullSiblingParentsGiveTheTableWithEveryCellPadded)
{
    const int gus = Add("Gus", kMaleAnimal, -1, -1, "Self Black");
    const int gina = Add("Gina", kFemaleAnimal);
    const int sam = Add("Sam", kMaleAnimal, gus, gina);
    const int dora = Add("Dora", kFemaleAnimal, gus, gina);
    const int pip = Add("Pip", kMaleAnimal, sam, dora);
    // Two parents and four grandparent places make 6 found, but Gus and Gina fill two places each,
    // leaving 4 unique and 2 common. Each of them gives 25% blood per place, so 50% in total, and
    // (1/2)^3 = 12.5% through the path sire, ancestor, dam. Blood is equal for all four, so the
    // rows fall back to name order.
    const CString text = Analysis(pip, 3, kSortAncestorsByBlood);
    EXPECT_EQ(text, "\n"
                    "6 ancestors found, 4 unique, 2 common, theoretical maximum 14\n"
                    "2 generations were full, most distant ancestor found at 2 generations\n"
                    "\n"
                    "Blood%  Name  Sex  Count  Hom%   Inbreed%  First  Where   Breed       \n"
                    "50.0%   Dora  F    1      0.0%   0.0%      1      D1                  \n"
                    "50.0%   Gina  F    2      12.5%  0.0%      2      D2, S2              \n"
                    "50.0%   Gus   M    2      12.5%  0.0%      2      D2, S2  Self Black  \n"
                    "50.0%   Sam   M    1      0.0%   0.0%      1      S1                  \n")
        << text;
}

TEST_F(AncestorAnalysisTextTest, TheWhereCellListsDepthsDamSideFirstWithCountsAboveOne)
{
    const int gus = Add("Gus", kMaleAnimal);
    const int bo = Add("Bo", kMaleAnimal, gus);
    const int bea = Add("Bea", kFemaleAnimal, gus);
    const int sam = Add("Sam", kMaleAnimal, bo, bea);
    const int dora = Add("Dora", kFemaleAnimal, gus);
    // Gus is the father of Bo, Bea and Dora. That puts him twice at depth 3 on the sire side and
    // once at depth 2 on the dam side: count 3, written D2, S3:2.
    const CString text = Analysis(Add("Pip", kMaleAnimal, sam, dora), 3);
    EXPECT_NE(text.Find("\nGus   M    3      "), -1) << text;
    EXPECT_NE(text.Find("  D2, S3:2  "), -1) << text;
}

TEST_F(AncestorAnalysisTextTest, PairsTemplatesAndSortsChangeTheColumns)
{
    const int gus = Add("Gus", kMaleAnimal);
    const int gina = Add("Gina", kFemaleAnimal);
    const int sam = Add("Sam", kMaleAnimal, gus, gina);
    const int dora = Add("Dora", kFemaleAnimal, gus, gina);
    // A pair: no subject lines, the summary first; an inbred ancestor shows its own coefficient.
    collector.SetPair(sam, dora);
    // Sam and Dora themselves count as generation 1 of a pair, hence 6 ancestors within two
    // generations.
    const CString pair =
        BuildAncestorAnalysisText(collector, 2, kUnknown, kNoSystem, kSortAncestorsByClosest, "");
    EXPECT_EQ(pair.Left(17), "6 ancestors found") << pair;
    EXPECT_NE(pair.Find("First  Name  Sex  Count  Hom%   Blood%  Inbreed%  Where   Breed  \n"
                        "1      Dora  F    1      0.0%   50.0%   0.0%      D1             \n"),
              -1)
        << pair;
    // A template adds a last column headed by nothing.
    const int pip = Add("Pip", kMaleAnimal, sam, dora);
    // The template is expanded for each row's own ancestor, and its column is padded like the
    // others.
    const CString templated = Analysis(pip, 2, kSortAncestorsByOccurrences, "<Name>!");
    EXPECT_NE(templated.Find("Count  Name  Sex  Hom%   Blood%  Inbreed%  First  Where   Breed         \n"
                             "2      Gina  F    12.5%  50.0%   0.0%      2      D2, S2         Gina!  \n"),
              -1)
        << templated;
    // Pip's parents are full siblings, so his own coefficient is 12.5% through Gus plus 12.5%
    // through Gina. His Hom% stays 0.0% because he occurs on Kit's sire side only.
    EXPECT_NE(Analysis(Add("Kit", kMaleAnimal, pip, dora), 3).Find("Pip   M    1      0.0%   50.0%   25.0%"),
              -1);
    // The sort by sex link needs a genetics configuration.
    EXPECT_EQ(Analysis(pip, 4, kSortAncestorsBySexLink), kGeneticsUnavailableMessage);
}

} // namespace
