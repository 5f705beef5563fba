/*
 * Checks the numbering of allele pairs and the genotype lines that rest on it. CGenotypePairIndex
 * gives pairs consecutive numbers; the frequency tables use a pair's number to find its counts,
 * while allele frequencies are found by symbol code. AppendGenotypeLines turns these tables into
 * theoretical percentages or into observed counts over a total. A gene's pairs must be added
 * before its counts are sized, because the number of pairs sets the size.
 */
#include "records/genetics/engine/GenotypePairIndex.h"

#include "tests/records/genetics/engine/GeneticsFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(GenotypePairIndex, NumbersEachAllelesPairsThenItsUnknownPair)
{
    CGenotypePairIndex index;
    index.AddGenePairs({1, 2});
    // Alleles 1 and 2 give three known pairs and one unknown pair each, 3 + 2 = 5.
    EXPECT_EQ(index.GetCount(), 5);
    const std::pair<UINT, UINT> order[] = {{1, 1}, {1, 2}, {1, kUnknownAllele}, {2, 2}, {2, kUnknownAllele}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(index.Find(order[i].first, order[i].second), i) << i;
    EXPECT_EQ(index.Find(2, 1), -1) << "pairs are keyed with the smaller code first";

    // A second gene goes on from there; a sex-linked gene's one-copy pairs follow its pairs.
    index.AddGenePairs({3, 4, 5});
    // Three alleles add 6 + 3 = 9 pairs. Those of 3 take 5 to 8, those of 4 take 9 to 11 and those
    // of 5 take 12 and 13.
    EXPECT_EQ(index.GetCount(), 5 + 9);
    EXPECT_EQ(index.Find(3, 3), 5);
    EXPECT_EQ(index.Find(5, kUnknownAllele), 13);
    index.Add(3, kAbsentAllele);
    EXPECT_EQ(index.Find(3, kAbsentAllele), 14);
}

// The fixture's gene E (E, e) with counts by group and allele frequencies 0.75 and 0.25.
struct GenotypeLinesTest : ::testing::Test
{
    GenotypeLinesTest()
    {
        eBig = fixture.Symbol("E");
        eSmall = fixture.Symbol("e");
        alleles = fixture.section.GetGene(fixture.e)->GetAlleles();
        tables.m_pairs.AddGenePairs(alleles);
        tables.m_counts.assign(size_t(tables.m_pairs.GetCount()) * kFrequencyGroups, 0);
        // Indexed by symbol code, which starts at 1, so the table needs one place more than there
        // are symbols.
        tables.m_frequencies.assign(size_t(fixture.section.GetSymbolCount()) + 1, 0.0);
        tables.m_frequencies[eBig] = 0.75;
        tables.m_frequencies[eSmall] = 0.25;
    }
    void Count(UINT first, UINT second, int females, int males)
    {
        // Each pair owns a row of kFrequencyGroups cells. The pair must be in the index with its
        // smaller code first: Find gives -1 otherwise, which would turn into a huge position.
        const size_t cell = size_t(tables.m_pairs.Find(first, second)) * kFrequencyGroups;
        tables.m_counts[cell + kFrequencyFemales] = females;
        tables.m_counts[cell + kFrequencyMales] = males;
        // The group for both sexes has its own cell, not a sum made on reading, so it is set
        // together with the other two. A second call for a pair replaces its counts.
        tables.m_counts[cell + kFrequencyBothSexes] = females + males;
    }
    CString Lines(int group, bool theoretical, int total)
    {
        CString text;
        AppendGenotypeLines(fixture.section, group, theoretical, fixture.e, alleles, tables, total, text);
        return text;
    }

    CGeneticsFixture fixture;
    UINT eBig = 0, eSmall = 0;
    std::vector<UINT> alleles;
    CGenotypeFrequencyTables tables;
};

TEST_F(GenotypeLinesTest, TheoreticalLinesFollowHardyWeinbergWithoutUnknownPairs)
{
    // From 0.75 and 0.25: EE is 0.75 x 0.75 = 56.25%, Ee is 2 x 0.75 x 0.25 = 37.5% and ee is 0.25
    // x 0.25 = 6.25%. The total plays no part, so 0 will do.
    EXPECT_EQ(Lines(kFrequencyBothSexes, true, 0), "   EE: 56.2500%\n"
                                                   "   Ee: 37.5000%\n"
                                                   "   ee: 6.2500%\n");
    // A one-copy genotype has the allele's own frequency.
    tables.m_pairs.Add(eSmall, kAbsentAllele);
    CString text;
    AppendGenotypeLine(fixture.section, kFrequencyBothSexes, true, fixture.e, eSmall, kAbsentAllele, tables,
                       0, text);
    EXPECT_EQ(text, "   e: 25.0000%\n");
}

TEST_F(GenotypeLinesTest, ObservedLinesLeaveOutWhatNobodyHasAndWhatIsDescribedForTheOtherSex)
{
    Count(eBig, eSmall, 1, 2);
    Count(eSmall, eSmall, 0, 1);
    Count(eBig, kUnknownAllele, 1, 0);
    CGeneEntry ee;
    ee.m_nGene = fixture.e;
    ee.m_nMaternal = ee.m_nPaternal = eSmall;
    ee.m_nFlags = CGeneEntry::FlagSet;
    fixture.section.AddGenotypeDescription(ee, kSexMale, "Red");

    // The total is 3 + 1 + 1 = 5. EE has no animals and gets no line, and the sex of the
    // description is shown because this group mixes both.
    EXPECT_EQ(Lines(kFrequencyBothSexes, false, 5), "   Ee: 3/5 = 60.0000%\n"
                                                    "   E-: 1/5 = 20.0000%\n"
                                                    "   ee - Red (~males~): 1/5 = 20.0000%\n");
    // No male is E-, so that line goes. The mark for males is dropped too, since the group already
    // says it.
    EXPECT_EQ(Lines(kFrequencyMales, false, 3), "   Ee: 2/3 = 66.6667%\n"
                                                "   ee - Red: 1/3 = 33.3333%\n");
    // Four females now have ee, but it is described for males, so the female lines leave it out.
    // They still divide by 6 and therefore do not add up to 100%.
    Count(eSmall, eSmall, 4, 1);
    EXPECT_EQ(Lines(kFrequencyFemales, false, 6), "   Ee: 1/6 = 16.6667%\n"
                                                  "   E-: 1/6 = 16.6667%\n");
    // Theoretical lines ignore the counts: EE is back although nobody has it, and E- is gone
    // although one female does.
    EXPECT_EQ(Lines(kFrequencyBothSexes, true, 0), "   EE: 56.2500%\n"
                                                   "   Ee: 37.5000%\n"
                                                   "   ee - Red (~males~): 6.2500%\n");
}

} // namespace
