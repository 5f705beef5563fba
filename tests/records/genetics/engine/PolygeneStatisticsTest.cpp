/*
 * Checks the text of the polygene statistics report for small groups of animals built by hand.
 * AddToGroup stores an animal through the fixture and keeps the returned index in group; Report
 * then builds the text for the named genes over the indices in that list. Most expected strings
 * fix the figures and layout, and the last test covers the messages that come back in place of a
 * report.
 */
#include "records/genetics/engine/PolygeneStatistics.h"

#include "records/genetics/engine/GeneFrequencyAnalysis.h"

#include "tests/records/genetics/engine/GeneProbabilityFixture.h"

namespace {

// The Himalayan set applies to that breed only, while the Cavy set takes all animals. Both declare
// size, so two animals can share a polygene name and still follow different rules. The weight
// ranges put 0 to 10 in S, 10 to 20 in M and 20 to 30 in L.
constexpr const char* kStatisticsConfig = "[genes Himalayan]\n"
                                          "usefor Breed=Himalayan\n"
                                          "polygene size places=0 default=12\n"
                                          "[genes Cavy]\n"
                                          "usefor all\n"
                                          "gene E E, e\n"
                                          "polygene size places=0 default=12\n"
                                          "polygene weight places=0 default=900 ranges=0,S,10,M,20,L,30\n";

struct PolygeneStatisticsTest : GeneProbabilityFixture
{
    PolygeneStatisticsTest() : GeneProbabilityFixture(kStatisticsConfig) {}

    CString Report(const char* genes)
    {
        return BuildPolygeneStatisticsReport(config, animals, group, 0, genes);
    }
    void AddToGroup(const char* name, const char* genotype)
    {
        group.push_back(Add(name, kSexFemale, genotype));
    }

    std::vector<int> group;
};

TEST_F(PolygeneStatisticsTest, DescribesTheValuesOfTheAnimalsThatHaveOne)
{
    // The mean is 36 / 3 = 12. The squared deviations 4 + 0 + 4 are divided by n - 1 = 2, giving
    // variance 4 and deviation 2; then 2 / 12 is 16.67% and 2 / sqrt(3) is 1.15. D has no size, so
    // the share is 3 of 4, yet D is still listed.
    AddToGroup("A", "size=10");
    AddToGroup("B", "size=12");
    AddToGroup("C", "size=14");
    AddToGroup("D", "Ee");
    EXPECT_EQ(Report("size"), "Polygene: size\n"
                              "- 3 animals with this gene specified, 75.00% of sample\n"
                              "- mean 12.00\n"
                              "- variance 4.00\n"
                              "- standard deviation 2.00\n"
                              "- coefficient of variation 16.67%\n"
                              "- standard error 1.15\n"
                              "\n"
                              "ANIMALS CONTRIBUTING TO THIS ANALYSIS:\n"
                              " - A\n - B\n - C\n - D\n\n");
}

TEST_F(PolygeneStatisticsTest, OneValueIsNoSampleButTheAnimalsAreStillListed)
{
    // With a single value n - 1 is zero, so no variance can be formed.
    AddToGroup("A", "size=10");
    AddToGroup("B", "");
    EXPECT_EQ(Report("size weight"), "Polygene: size\n"
                                     " - only 1 sample, analysis not possible\n\n"
                                     "Polygene: weight\n"
                                     " - no samples, analysis not possible\n\n"
                                     "ANIMALS CONTRIBUTING TO THIS ANALYSIS:\n"
                                     " - A\n - B\n\n");
}

TEST_F(PolygeneStatisticsTest, RangeAnalysisCountsTheBucketsAndLeavesOutEmptyOuterOnes)
{
    struct
    {
        std::vector<const char*> values;
        // Of the first four values, -1 lies below the lowest bound 0 and 40 above the highest
        // bound 30. An empty inner range such as L still prints its 0, but an outer count
        // disappears when it is zero.
        const char* ranges;
    } const cases[] = {
        {{"-1", "5", "15", "40"}, "- range analysis: 1 < minimum; 1 S; 1 M; 0 L; 1 > maximum;\n"},
        {{"5", "15"}, "- range analysis: 1 S; 1 M; 0 L;\n"},
    };
    for (const auto& c : cases) {
        group.clear();
        for (const char* value : c.values)
            AddToGroup(value, (CString("weight=") + value).GetString());
        const CString report = Report("weight");
        EXPECT_NE(report.Find(c.ranges), -1) << report;
    }
}

TEST_F(PolygeneStatisticsTest, AMeanOfZeroHasNoCoefficientOfVariation)
{
    // The coefficient divides by the mean, here (-2 + 2) / 2 = 0, so the report prints 0.00%
    // instead of a quotient.
    AddToGroup("A", "size=-2");
    AddToGroup("B", "size=2");
    EXPECT_NE(Report("size").Find("- coefficient of variation 0.00%\n"), -1);
}

TEST_F(PolygeneStatisticsTest, RefusesMixedRulesAndGenesThatAreNotPolygenes)
{
    // An empty group has no animal from which to find the section to use.
    EXPECT_EQ(Report("size"), "cannot identify genetic rules for this analysis");
    AddToGroup("A", "size=10");
    EXPECT_EQ(Report("E"), "gene 'E' is not polygenic");
    EXPECT_EQ(Report("sise"), "unknown gene 'sise'");
    EXPECT_EQ(Report(""), "no applicable genes found");
    AddToGroup("B", "size=10");
    // Every polygene of the animals' section, in index order.
    EXPECT_EQ(BuildPolygeneStatisticsReport(config, animals, group, kGeneCategoryAll, ""),
              Report("size weight"));
    // The breed matches the usefor line of the first section, so this animal's size belongs to
    // another rule set than A's.
    group.push_back(Add("Snowy", kSexMale, "size=3", kUnknown, kUnknown, "Himalayan"));
    EXPECT_EQ(
        Report("size"),
        "the same genetic rules must be used for all animals; e.g. 'A' and 'Snowy' use different rules");
}

} // namespace
