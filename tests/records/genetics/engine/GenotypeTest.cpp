/*
 * Checks how a genotype stores, orders, merges, compares and writes its gene entries. Small
 * helpers build single entries, and Of appends them in the order given, so a test can start from
 * unsorted data. Most tests use bare gene and allele numbers with no configuration behind them;
 * only the one that writes text needs the fixture, whose section supplies the names. Matching runs
 * from a pattern to a genotype and depends on flags, while equality takes none; for polygenes both
 * allow half a unit of the last decimal place.
 */
#include "records/genetics/engine/Genotype.h"
#include "records/genetics/engine/GenotypeText.h"
#include "GeneticsFixture.h"

#include <gtest/gtest.h>

namespace {

CGeneEntry Pair(UINT gene, UINT maternal, UINT paternal)
{
    CGeneEntry entry;
    entry.m_nGene = gene;
    entry.m_nMaternal = maternal;
    entry.m_nPaternal = paternal;
    // Reading an allele pair from text leaves the same flag on its entry.
    entry.m_nFlags = CGeneEntry::FlagSet;
    return entry;
}

CGeneEntry Value(UINT gene, int places, double value)
{
    CGeneEntry entry;
    entry.SetPolygene(gene, places);
    entry.SetValue(value);
    return entry;
}

CGeneEntry Range(UINT gene, int places, double low, double high)
{
    CGeneEntry entry;
    entry.SetPolygene(gene, places);
    entry.SetRange(low, high);
    return entry;
}

// Nothing is sorted here; the tests of sorting and of text output depend on that.
CGenotype Of(std::initializer_list<CGeneEntry> entries)
{
    CGenotype genotype;
    for (const CGeneEntry& entry : entries)
        genotype.Append(entry);
    return genotype;
}

} // namespace

// Up to 16 entries lie within the object itself; the 17th moves them to a heap block with room for
// 20.
TEST(Genotype, SeventeenthEntryMovesToHeapAndOneRemovalBringsItBack)
{
    CGenotype genotype;
    for (UINT gene = 1; gene <= 16; ++gene)
        genotype.Append(Pair(gene, 1, 2));
    EXPECT_FALSE(genotype.IsOnHeap());
    genotype.Append(Pair(17, 1, 2));
    EXPECT_TRUE(genotype.IsOnHeap());
    EXPECT_EQ(genotype.GetCapacity(), 20);
    for (UINT gene = 18; gene <= 30; ++gene) // beyond the first block of 20
        genotype.Append(Pair(gene, 1, 2));
    CGenotype copy(genotype);
    EXPECT_TRUE(copy.IsEqual(genotype));

    // Removes genes 30 down to 18, which leaves 17 entries, still one too many to move back.
    for (UINT gene = 30; gene > 17; --gene)
        ASSERT_TRUE(genotype.RemoveGene(gene));
    EXPECT_TRUE(genotype.IsOnHeap());
    EXPECT_TRUE(genotype.RemoveGene(5));
    EXPECT_FALSE(genotype.IsOnHeap());
    ASSERT_EQ(genotype.GetCount(), 16);
    // The gap left by gene 5 is closed: genes 1 to 4 keep indexes 0 to 3 and gene 6 moves to index
    // 4.
    EXPECT_EQ(genotype[4].m_nGene, 6u);
    EXPECT_EQ(genotype[15].m_nGene, 17u);
    EXPECT_FALSE(genotype.RemoveGene(5));
    EXPECT_EQ(genotype.GetCount(), 16);
    EXPECT_EQ(copy.GetCount(), 30); // the copy has its own block
    // Assigning 16 entries to a genotype that holds 30 on the heap must bring it back to its own
    // storage too.
    copy = genotype;
    EXPECT_FALSE(copy.IsOnHeap());
    EXPECT_TRUE(copy.IsEqual(genotype));
}

TEST(Genotype, MergeReplacesTheGeneAndSortOrdersByGene)
{
    // E is gene 1 and B gene 2; alleles 1 E, 2 e, 3 B, 4 b.
    CGenotype genotype = Of({Pair(1, 1, 1), Pair(2, 4, 4)});
    genotype.Sort();
    genotype.Merge(Of({Pair(1, 1, 2)}));
    ASSERT_EQ(genotype.GetCount(), 2);
    // Merging drops the old entry of gene 1 and puts the new one at the end, so gene 2 now comes
    // first and the genotype counts as unsorted until Sort is called.
    EXPECT_EQ(genotype[0].m_nGene, 2u);
    EXPECT_EQ(genotype[1].m_nGene, 1u);
    EXPECT_EQ(genotype[1].m_nPaternal, 2u);
    EXPECT_TRUE(genotype.IsUnsorted());
    genotype.Sort();
    EXPECT_EQ(genotype[0].m_nGene, 1u);
    EXPECT_EQ(genotype[1].m_nGene, 2u);
    EXPECT_FALSE(genotype.IsUnsorted());
    // Equality does not depend on the order: the right side is built with gene 2 first.
    EXPECT_TRUE(genotype.IsEqual(Of({Pair(2, 4, 4), Pair(1, 1, 2)})));
}

TEST(Genotype, PolygeneValuesAreEqualWithinHalfTheLastPlace)
{
    // The values differ by 0.02, which is below the 0.05 allowed for one place but above the 0.005
    // allowed for two.
    EXPECT_TRUE(Value(1, 1, 1.04).IsEqual(Value(1, 1, 1.06)));
    EXPECT_FALSE(Value(1, 2, 1.04).IsEqual(Value(1, 2, 1.06)));
    EXPECT_FALSE(Range(1, 1, 1.0, 2.0).IsEqual(Range(1, 1, 1.0, 2.1)));
    // A range whose bounds coincide is still not equal to the single value.
    EXPECT_FALSE(Value(1, 1, 1.0).IsEqual(Range(1, 1, 1.0, 1.0)));
    // Places beyond the tolerance table use its last entry.
    EXPECT_DOUBLE_EQ(DecimalTolerance(12), 5e-10);
    EXPECT_DOUBLE_EQ(DecimalTolerance(-3), 0.5);
}

// Half a unit of the fifth decimal: a difference of four millionths is nearly equal, one of ten is not;
// places out of range compare as 0 and 9.
TEST(Genotype, ComparisonsAllowHalfTheLastPlace)
{
    EXPECT_TRUE(IsWithinTolerance(1.0, 0.999996, 5));
    EXPECT_FALSE(IsWithinTolerance(1.0, 0.99999, 5));
    EXPECT_TRUE(IsDefinitelyAbove(100.00001, 100.0, 5));
    EXPECT_FALSE(IsDefinitelyBelow(100.00001, 100.0, 5));
    EXPECT_TRUE(IsWithinTolerance(1.0, 1.4, -3));
    // The difference is exactly 0.5, so the limit itself already counts as outside.
    EXPECT_FALSE(IsWithinTolerance(1.0, 1.5, -3));
    EXPECT_TRUE(IsWithinTolerance(1.0, 1.0 + 4e-10, 12));
    EXPECT_FALSE(IsWithinTolerance(1.0, 1.0 + 6e-10, 12));
}

TEST(Genotype, PatternsMatchAllelesInEitherOrder)
{
    const UINT E = 1, e = 2;
    const CGenotype anyE = Of({Pair(1, E, kAnyAllele)});
    for (const CGenotype& genotype : {Of({Pair(1, E, E)}), Of({Pair(1, E, e)}), Of({Pair(1, e, E)})}) {
        EXPECT_TRUE(anyE.Matches(genotype, MatchAny));
        // Without its flag the wildcard matches nothing, not even a genotype that carries E.
        EXPECT_FALSE(anyE.Matches(genotype, 0));
    }
    EXPECT_FALSE(anyE.Matches(Of({Pair(1, e, e)}), MatchAny));
    // Which parent an allele came from does not count in matching, even with no flags set.
    EXPECT_TRUE(Of({Pair(1, e, E)}).Matches(Of({Pair(1, E, e)}), 0));

    const CGenotype unknown = Of({Pair(1, E, kUnknownAllele)});
    // The two flags say on which side an unknown allele may stand for any other, so swapping
    // pattern and genotype calls for the other flag.
    EXPECT_TRUE(unknown.Matches(Of({Pair(1, E, e)}), MatchUnknownInPattern));
    EXPECT_FALSE(unknown.Matches(Of({Pair(1, E, e)}), MatchUnknownInGenotype));
    EXPECT_TRUE(Of({Pair(1, E, e)}).Matches(unknown, MatchUnknownInGenotype));

    const CGenotype other = Of({Pair(2, 3, 3)});
    // A gene of the pattern that the genotype lacks is a mismatch unless MatchIgnoreMissing is
    // given. An empty pattern has no gene that could fail.
    EXPECT_FALSE(anyE.Matches(other, MatchAny));
    EXPECT_TRUE(anyE.Matches(other, MatchAny | MatchIgnoreMissing));
    EXPECT_TRUE(CGenotype().Matches(other, 0));
}

TEST(Genotype, PolygenePatternsCompareWithinTolerance)
{
    // With one place the tolerance is 0.05, so 20.04 still belongs to 10-20 and 20.05 does not.
    // Two ranges match when they overlap or touch, whichever of them is the pattern. With
    // MatchMidpoints a range stands for its middle, here 15: 15.04 matches, but 12 does not
    // although it lies inside. MatchSkipPolygenes ignores the values.
    struct Case
    {
        CGeneEntry pattern, entry;
        int flags;
        bool matches;
    } cases[] = {
        {Range(3, 1, 10, 20), Value(3, 1, 20.04), 0, true},
        {Range(3, 1, 10, 20), Value(3, 1, 20.05), 0, false},
        {Range(3, 1, 10, 20), Value(3, 1, 9.96), 0, true},
        {Value(3, 1, 9.96), Range(3, 1, 10, 20), 0, true},
        {Value(3, 1, 9.9), Range(3, 1, 10, 20), 0, false},
        {Range(3, 1, 10, 20), Range(3, 1, 20, 30), 0, true},
        {Range(3, 1, 10, 20), Range(3, 1, 20.1, 30), 0, false},
        {Range(3, 1, 20.1, 30), Range(3, 1, 10, 20), 0, false},
        {Range(3, 1, 15, 16), Range(3, 1, 10, 20), 0, true},
        {Range(3, 1, 10, 20), Value(3, 1, 15.04), MatchMidpoints, true},
        {Range(3, 1, 10, 20), Value(3, 1, 12), MatchMidpoints, false},
        {Value(3, 1, 5), Value(3, 1, 6), MatchSkipPolygenes, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bool(Of({c.pattern}).Matches(Of({c.entry}), c.flags)), c.matches)
            << c.pattern.m_dValue << "-" << c.pattern.m_dHigh << " against " << c.entry.m_dValue;
}

TEST(Genotype, TextListsEntriesInGeneOrder)
{
    CGeneticsFixture fixture;
    CGenotype genotype =
        Of({Pair(fixture.b, fixture.Symbol("b"), kUnknownAllele),
            Pair(fixture.r, fixture.Symbol("R"), kAbsentAllele), Value(fixture.size, 1, 15.0),
            Pair(fixture.e, fixture.Symbol("E"), fixture.Symbol("e"))});
    // Entries come out in gene order, not in the order they were added. An unknown allele is
    // written "-", an absent one is left out, and 15.0 becomes the symbol M.
    EXPECT_EQ(genotype.ToText(fixture.section), "Ee b- R M");
    // The flags make the hidden parts visible: "?" for unknown, "!" for absent, and the number in
    // place of M.
    EXPECT_EQ(genotype.ToText(fixture.section, GeneTextAbsent | GeneTextUnknownMark | GeneTextNoRangeSymbol),
              "Ee b? R! size=15.0");
    EXPECT_EQ(genotype.ToText(fixture.section, GeneTextNoRangeSymbol | GeneTextNoName), "Ee b- R 15.0");
}
