/*
 * Checks how linked genes are gathered into groups with inheritance patterns, and which parent an
 * allele can come from. A test adds genes to a section, sets links between them and calls
 * BuildLinkageGroups, which returns an empty string or a message; the groups are examined only
 * after that call. Groups 0 and 1 belong to the sex linked genes, shared and unshared, and the
 * autosomal groups follow from 2. The tests of allele origin need no groups and use the fixture in
 * its XY and ZW forms, where the sex with two different chromosomes changes from male to female.
 */
#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "GeneticsFixture.h"

#include <gtest/gtest.h>

namespace {

struct ExpectedPattern
{
    // Gene numbers with a sign: a minus marks a gene taken from the other chromosome of the parent
    // than the first gene of the group.
    std::vector<int> genes;
    double probability;
};

void ExpectPatterns(const CGeneticsConfigParser& section, int parent, int group,
                    const std::vector<ExpectedPattern>& expected)
{
    const std::vector<CLinkagePattern>& patterns = section.GetLinkagePatterns(parent, group);
    // Guards the indexing below. In a helper a failed ASSERT leaves only the helper, so the
    // calling test goes on.
    ASSERT_EQ(patterns.size(), expected.size()) << "group " << group;
    for (size_t i = 0; i < expected.size(); ++i) {
        // Compared index by index, so the order of the patterns is part of what is checked.
        EXPECT_EQ(patterns[i].m_genes, expected[i].genes) << "pattern " << i;
        // The probabilities are products of doubles, so they are not compared exactly.
        EXPECT_NEAR(patterns[i].m_dProbability, expected[i].probability, 1e-12) << "pattern " << i;
    }
}

// Genes A, B, C (alleles A1/A2 and so on), numbered 1 to 3, with the given sex linkage.
void AddThreeGenes(CGeneticsConfigParser& section, int sexLinkage = kAutosomal)
{
    // The order of these calls gives the genes the numbers the tests link by.
    AddSpecifiedGene(section, "A", "A1, A2", false, sexLinkage);
    AddSpecifiedGene(section, "B", "B1, B2", false, sexLinkage);
    AddSpecifiedGene(section, "C", "C1, C2", false, sexLinkage);
}

void Link(CGeneticsConfigParser& section, UINT gene, UINT target, double mother, double father)
{
    // A link has two sides: the gene stores its target and the probabilities, and the target is
    // marked so that no chain starts from it. Both genes must exist, since the pointers are used
    // at once.
    section.GetGene(gene)->SetLinkage(target, mother, father);
    section.GetGene(target)->MarkLinkedTo();
}

} // namespace

// With crossover probabilities of 0.1 and 0.2 the products are 0.9 * 0.8 = 0.72, 0.1 * 0.8 = 0.08,
// 0.9 * 0.2 = 0.18 and 0.1 * 0.2 = 0.02, which add up to 1. A crossover between 1 and 2 alone also
// puts gene 3 on the other chromosome, hence {1, -2, -3}.
TEST(LinkageGroups, ChainOfThreeGivesFourPatternsInOrder)
{
    CGeneticsConfigParser section;
    AddThreeGenes(section);
    Link(section, 1, 2, 0.1, 0.1);
    Link(section, 2, 3, 0.2, 0.2);
    ASSERT_EQ(section.BuildLinkageGroups(), "");
    // The two sex groups are counted even when they are empty, so the chain is group 2.
    ASSERT_EQ(section.GetLinkageGroupCount(), 3);
    for (int parent : {CGeneDefinition::kMother, CGeneDefinition::kFather})
        ExpectPatterns(section, parent, 2,
                       {{{1, 2, 3}, 0.72}, {{1, -2, -3}, 0.08}, {{1, 2, -3}, 0.18}, {{1, -2, 3}, 0.02}});
    EXPECT_EQ(section.GetLinkageGroupGenes(2), (std::vector<int>{1, 2, 3}));
}

// 1.5 is treated as 1 and -0.2 as 0. For the mother this leaves 0.7 * 1 and 0.3 * 1; for the
// father 1 * 0.9 and 1 * 0.1. Patterns with probability 0 stay in the list, so both parents have
// the same four in the same order.
TEST(LinkageGroups, ParentsHaveTheirOwnProbabilitiesLimitedToZeroToOne)
{
    CGeneticsConfigParser section;
    AddThreeGenes(section);
    Link(section, 1, 2, 0.3, 1.5);
    Link(section, 2, 3, -0.2, 0.1);
    ASSERT_EQ(section.BuildLinkageGroups(), "");
    ExpectPatterns(section, CGeneDefinition::kMother, 2,
                   {{{1, 2, 3}, 0.7}, {{1, -2, -3}, 0.3}, {{1, 2, -3}, 0.0}, {{1, -2, 3}, 0.0}});
    ExpectPatterns(section, CGeneDefinition::kFather, 2,
                   {{{1, 2, 3}, 0.0}, {{1, -2, -3}, 0.9}, {{1, 2, -3}, 0.0}, {{1, -2, 3}, 0.1}});
}

TEST(LinkageGroups, UnlinkedGenesMakeOneGroupEach)
{
    CGeneticsConfigParser section;
    AddThreeGenes(section);
    AddSpecifiedGene(section, "size", "places=1", true);
    ASSERT_EQ(section.BuildLinkageGroups(), "");
    ASSERT_EQ(section.GetLinkageGroupCount(), 5); // two empty sex groups, no group for the polygene
    // An empty group still has one pattern, without genes and with probability 1.
    ExpectPatterns(section, CGeneDefinition::kMother, 0, {{{}, 1.0}});
    ExpectPatterns(section, CGeneDefinition::kFather, 1, {{{}, 1.0}});
    // Gene 1 is in group 2, gene 2 in group 3 and so on, because the two sex groups come first.
    for (int gene = 1; gene <= 3; ++gene)
        ExpectPatterns(section, CGeneDefinition::kFather, gene + 1, {{{gene}, 1.0}});
}

// Gene 1 and the chain 2-3 are not linked, yet they share the one group of their chromosome. The
// step from 1 to 2 gets a crossover probability of 0, so the two patterns with -2 have probability
// 0 and the 0.5 between 2 and 3 divides the rest.
TEST(LinkageGroups, SexLinkedChainsJoinWithoutCrossover)
{
    CGeneticsConfigParser section;
    AddThreeGenes(section, kSharedSexLinked);
    Link(section, 2, 3, 0.5, 0.5);
    ASSERT_EQ(section.BuildLinkageGroups(), "");
    ASSERT_EQ(section.GetLinkageGroupCount(), 2);
    ExpectPatterns(section, CGeneDefinition::kMother, 0,
                   {{{1, 2, 3}, 0.5}, {{1, -2, -3}, 0.0}, {{1, 2, -3}, 0.5}, {{1, -2, 3}, 0.0}});
}

TEST(LinkageGroups, BrokenLinksAreRefused)
{
    struct Case
    {
        int sexLinkage;
        const char* message;
    } cases[] = {
        {kAutosomal, "gene linkage error"},
        {kSharedSexLinked, "error in shared sex gene linkage"},
        {kUnsharedSexLinked, "error in unshared sex gene linkage(2)"},
    };
    for (const Case& c : cases) {
        // Two genes linked to one.
        CGeneticsConfigParser shared;
        AddThreeGenes(shared, c.sexLinkage);
        Link(shared, 1, 2, 0.1, 0.1);
        Link(shared, 3, 2, 0.1, 0.1);
        EXPECT_EQ(shared.BuildLinkageGroups(), c.message);
        // After a failure there are no groups at all, not even the two sex groups.
        EXPECT_EQ(shared.GetLinkageGroupCount(), 0);

        // A cycle, which no chain can start from.
        CGeneticsConfigParser cycle;
        AddThreeGenes(cycle, c.sexLinkage);
        // Each gene ends up marked as the target of the other.
        Link(cycle, 1, 2, 0.1, 0.1);
        Link(cycle, 2, 1, 0.1, 0.1);
        EXPECT_EQ(cycle.BuildLinkageGroups(), c.message);

        // A link to a gene the section does not have.
        CGeneticsConfigParser missing;
        AddThreeGenes(missing, c.sexLinkage);
        Link(missing, 1, 3, 0.1, 0.1);
        // Set directly because Link would need gene 40 to exist. The call before it has already
        // marked gene 3 as a target.
        missing.GetGene(1)->SetLinkage(40, 0.1, 0.1);
        EXPECT_EQ(missing.BuildLinkageGroups(), c.message);
    }
}

TEST(AlleleOrigin, SexLinkedAllelesComeFromTheRightParent)
{
    CGeneticsFixture zw(CGeneticsConfigParser::kSexSystemZW);
    UINT gene = 0;
    // In the ZW system the female has the two different chromosomes and gets the shared one from
    // her father, so R is refused as maternal and accepted as paternal.
    EXPECT_EQ(zw.section.CheckMaternalAllele(zw.Symbol("R"), kSexFemale, gene),
              "allele 'R' cannot be maternal in the heterogametic sex");
    EXPECT_EQ(zw.section.CheckPaternalAllele(zw.Symbol("R"), kSexFemale, gene), "");
    // The check also reports the gene the allele belongs to.
    EXPECT_EQ(gene, zw.r);
    EXPECT_EQ(zw.section.CheckMaternalAllele(zw.Symbol("Yh"), kSexMale, gene),
              "allele 'Yh' cannot be present in the homogametic sex");
    EXPECT_EQ(zw.section.CheckPaternalAllele(zw.Symbol("Yh"), kSexFemale, gene),
              "allele 'Yh' can only be maternal");
    EXPECT_EQ(zw.section.CheckMaternalAllele(zw.Symbol("Yh"), kSexFemale, gene), "");

    // The default fixture is XY, where the same rules hold with the sexes exchanged.
    CGeneticsFixture xy;
    EXPECT_EQ(xy.section.CheckPaternalAllele(xy.Symbol("R"), kSexMale, gene),
              "allele 'R' cannot be paternal in the heterogametic sex");
    EXPECT_EQ(xy.section.CheckMaternalAllele(xy.Symbol("Yh"), kSexMale, gene),
              "allele 'Yh' can only be paternal");
    EXPECT_EQ(xy.section.CheckPaternalAllele(xy.Symbol("Yh"), kSexFemale, gene),
              "allele 'Yh' cannot be present in the homogametic sex");
    EXPECT_EQ(xy.section.CheckMaternalAllele(xy.Symbol("S"), kSexFemale, gene),
              "allele name is the same as a polygenic range symbol");
    // The mark for an unknown allele is no allele of a gene, and neither is a number beyond the
    // symbols.
    EXPECT_EQ(xy.section.CheckMaternalAllele(kUnknownAllele, kSexFemale, gene), "invalid allele");
    EXPECT_EQ(xy.section.CheckMaternalAllele(9999, kSexFemale, gene), "invalid allele");

    // Unknown sex passes every check of a discrete gene.
    for (const char* allele : {"E", "R", "Yh"}) {
        EXPECT_EQ(xy.section.CheckMaternalAllele(xy.Symbol(allele), kSexUnknown, gene), "") << allele;
        EXPECT_EQ(zw.section.CheckPaternalAllele(zw.Symbol(allele), kSexUnknown, gene), "") << allele;
    }

    // The counterpart for polygenes: it accepts M and reports its gene, but refuses an allele of a
    // discrete gene.
    EXPECT_EQ(xy.section.CheckRangeSymbol(xy.Symbol("M"), gene), "");
    EXPECT_EQ(gene, xy.size);
    EXPECT_EQ(xy.section.CheckRangeSymbol(xy.Symbol("E"), gene),
              "range symbol is the same as an allele name of a discrete (non-polygenic) gene");
    EXPECT_EQ(xy.section.CheckRangeSymbol(kAnyAllele, gene), "invalid range symbol");
}

// The slot says which of the parent's own two alleles is passed on. An XY male holds R only in his
// maternal slot and Y only in his paternal one; in ZW it is the female who has one slot for each,
// the other way round.
TEST(AlleleOrigin, ParentsPassTheSlotsTheirChromosomesHold)
{
    // Per gene, per sex (female, male), per slot (maternal, paternal).
    struct Case
    {
        int sexSystem;
        const char* gene;
        bool passes[2][2];
    } cases[] = {
        {CGeneticsConfigParser::kSexSystemXY, "E", {{true, true}, {true, true}}},
        {CGeneticsConfigParser::kSexSystemXY, "R", {{true, true}, {true, false}}},
        {CGeneticsConfigParser::kSexSystemXY, "Y", {{false, false}, {false, true}}},
        {CGeneticsConfigParser::kSexSystemZW, "E", {{true, true}, {true, true}}},
        {CGeneticsConfigParser::kSexSystemZW, "R", {{false, true}, {true, true}}},
        {CGeneticsConfigParser::kSexSystemZW, "Y", {{true, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        CGeneticsFixture fixture(c.sexSystem);
        const UINT gene = fixture.section.FindGene(c.gene);
        for (int sex = 0; sex < 2; ++sex)
            for (int slot = 0; slot < 2; ++slot)
                EXPECT_EQ(fixture.section.CanPassAllele(gene, sex, slot), c.passes[sex][slot])
                    << c.gene << " system " << c.sexSystem << " sex " << sex << " slot " << slot;
    }
    // Gene numbers start at 1, so 0 is no gene and nothing can be passed.
    EXPECT_FALSE(CGeneticsFixture().section.CanPassAllele(0, 0, 0));
}

TEST(LinkageGroups, GroupsOfMoreThanSixteenGenesAreRefused)
{
    for (int sexLinkage : {kAutosomal, kSharedSexLinked}) {
        CGeneticsConfigParser section;
        for (int gene = 1; gene <= 17; ++gene) {
            // The number in the names keeps genes and alleles distinct: G1 has G1a and G1b.
            const CString name = "G" + CString(std::to_string(gene));
            AddSpecifiedGene(section, name, name + "a, " + name + "b", false, sexLinkage);
        }
        // X-linked genes share one group whether linked or not; autosomal ones need a chain.
        for (UINT gene = 1; gene < 17 && sexLinkage == kAutosomal; ++gene)
            Link(section, gene, gene + 1, 0.1, 0.1);
        EXPECT_EQ(section.BuildLinkageGroups(), "more than 16 genes are linked in one linkage group");

        // Takes the 17th gene out of the group, after which the same section can be built again
        // despite the earlier failure.
        section.GetGene(17)->SetSexLinkage(kUnsharedSexLinked);
        // A target of 0 means no link. In the autosomal case gene 16 would otherwise still point
        // to gene 17, which now belongs to another kind of chromosome.
        section.GetGene(16)->SetLinkage(0, 0, 0);
        ASSERT_EQ(section.BuildLinkageGroups(), "");
        // The first gene's sign is fixed and each of the other 15 can go either way, so 16 genes
        // give 2 to the power of 15 = 32768 patterns.
        EXPECT_EQ(
            section.GetLinkagePatterns(CGeneDefinition::kMother, sexLinkage == kAutosomal ? 2 : 0).size(),
            32768u);
    }
}
