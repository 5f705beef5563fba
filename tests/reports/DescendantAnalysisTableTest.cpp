/*
 * Checks the descendant analysis table, in which the column sorted by moves to the front and a
 * template may add a last one. A case adds animals, turns their record numbers into tallies and
 * has the names, dates and other texts loaded before the table is built. The global date format is
 * fixed for each test and put back afterwards.
 */
#include "ReportFixtures.h"

#include "reports/DescendantAnalysisTable.h"
#include "persist/PreferenceValues.h"

namespace {

class DescendantAnalysisTableTest : public CReportTest
{
protected:
    DescendantAnalysisTableTest()
    {
        m_savedDateFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
    }
    ~DescendantAnalysisTableTest() override { OutputDateFormat = m_savedDateFormat; }

    // Each tally needs its record number before LoadDescendants, which uses it to find the animal.
    // A single occurrence at generation 1 makes it a child.
    std::vector<CDescendantTally> Tallies(std::initializer_list<int> records)
    {
        std::vector<CDescendantTally> tallies;
        for (const int record : records) {
            tallies.emplace_back();
            tallies.back().m_counts.record = record;
            tallies.back().m_counts.AddOccurrences(1);
        }
        LoadDescendants(tallies, animals);
        return tallies;
    }

    CString m_savedDateFormat;
};

TEST_F(DescendantAnalysisTableTest, SortColumnFirstEveryCellPaddedToTheWidestAndTwo)
{
    const int dam = Add("Dam", kFemaleAnimal);
    const int abigail = AddBorn("Abigail", kFemaleAnimal, -1, dam, CPartialDate(2021, 4, 5), "Abyssinian");
    const int bo = Add("Bo", kMaleAnimal, -1, dam);
    auto tallies = Tallies({abigail, bo});
    // The second path to Abigail lies at generation 2, so her count rises to 2 while her closest
    // generation stays 1. Counts are kept in the tally, so no second load is needed.
    tallies[0].m_counts.AddOccurrences(2);
    // A column is as wide as its longest cell or heading plus two: Abigail has 7 letters, so names
    // take 9 places. Bo's unknown birth date is left blank but still padded.
    EXPECT_EQ(BuildDescendantAnalysisTable(animals, tallies, kDescendantsByOccurrences, ""),
              "Count  Name     Sex  D.o.B       Closest Gen  Inbreed%  Genotype  Full Breed Desc.  \n"
              "2      Abigail  F    05/04/2021  1            0.0%                Abyssinian        \n"
              "1      Bo       M                1            0.0%                                  \n");
    const CString byName = BuildDescendantAnalysisTable(animals, tallies, kDescendantsByName, "");
    EXPECT_EQ(byName.Left(byName.Find('\n')),
              "Name     Sex  D.o.B       Closest Gen  Count  Inbreed%  Genotype  Full Breed Desc.  ");
}

TEST_F(DescendantAnalysisTableTest, TemplateColumnShowsItsPlainTextOnly)
{
    const int sire = Add("Sire", kMaleAnimal);
    const auto tallies = Tallies({Add("Cy", kMaleAnimal, sire)});
    const CString table =
        BuildDescendantAnalysisTable(animals, tallies, kDescendantsByName, "{b}<Name>!{/b}");
    // Skips the heading line. Mid then runs to the end of the text, so the comparison also shows
    // that there is exactly one row.
    const int second = table.Find('\n') + 1;
    // The style marks are removed before padding. Counted as text, they would make the column
    // wider than what is seen.
    EXPECT_EQ(table.Mid(second),
              "Cy    M           1            1      0.0%                                  Cy!  \n");
    EXPECT_EQ(table.Find('{'), -1);
}

} // namespace
