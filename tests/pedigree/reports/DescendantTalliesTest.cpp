#include "ReportFixtures.h"

#include "pedigree/reports/DescendantTallies.h"

namespace {

TEST(DescendantTallyTest, OccurrencesCountPerGenerationWithTheFirstAndLast)
{
    CDescendantEntry entry{7};
    entry.AddOccurrences(3);
    entry.AddOccurrences(1);
    EXPECT_EQ(entry.lowestGeneration, 1);
    EXPECT_EQ(entry.highestGeneration, 3);
    EXPECT_EQ(entry.countPerGeneration, (std::vector<std::uint64_t>{0, 1, 0, 1}));
    EXPECT_EQ(entry.totalCount, 2u);
    entry.AddOccurrences(2, ~std::uint64_t(0));
    EXPECT_EQ(entry.totalCount, ~std::uint64_t(0)) << "the counts saturate";
}

class DescendantTalliesTest : public CReportTest
{
protected:
    CDescendantTally Tally(const char* name, CPartialDate born, int first = 1, int occurrences = 1)
    {
        CDescendantTally tally;
        tally.m_counts.record = AddBorn(name, kFemaleAnimal, -1, -1, born);
        for (int n = 0; n < occurrences; ++n)
            tally.m_counts.AddOccurrences(first);
        return tally;
    }
    static std::vector<CString> Names(const std::vector<CDescendantTally>& tallies)
    {
        std::vector<CString> names;
        for (const auto& tally : tallies)
            names.push_back(tally.m_strName);
        return names;
    }
};

TEST_F(DescendantTalliesTest, SortsByEachOrderWithTheNameAsTieBreak)
{
    std::vector<CDescendantTally> tallies{
        Tally("Cob", CPartialDate(2001, 1, 1), 2, 1), Tally("Ash", CPartialDate(), 1, 3),
        Tally("Bay", CPartialDate(2003, 1, 1), 2, 2), Tally("Ada", CPartialDate(2001, 1, 1), 3, 1)};
    LoadDescendants(tallies, animals);
    EXPECT_TRUE(tallies[0].m_bLoaded);
    EXPECT_EQ(tallies[2].m_nSex, kFemaleAnimal);
    SortDescendants(tallies, kDescendantsByName);
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ada", "Ash", "Bay", "Cob"}));
    SortDescendants(tallies, kDescendantsByBirth);
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Bay", "Ada", "Cob", "Ash"}));
    SortDescendants(tallies, kDescendantsByFirstGeneration);
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ash", "Bay", "Cob", "Ada"}));
    SortDescendants(tallies, kDescendantsByOccurrences);
    EXPECT_EQ(Names(tallies), (std::vector<CString>{"Ash", "Bay", "Ada", "Cob"}));
    EXPECT_EQ(CompareDescendants(tallies[0], tallies[1], 9), 0);
}

TEST_F(DescendantTalliesTest, SplittingGivesTheSecondColumnTheOddOne)
{
    std::vector<CDescendantTally> tallies(5), first, second;
    for (int i = 0; i < 5; ++i)
        tallies[size_t(i)].m_counts.record = i;
    SplitDescendants(tallies, first, second);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(first[1].m_counts.record, 1);
    EXPECT_EQ(second[0].m_counts.record, 2);
}

} // namespace
