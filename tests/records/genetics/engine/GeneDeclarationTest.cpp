/*
 * Declares genes in a section and checks what ParseDeclaration makes of the text. A gene must
 * first be added to its section, as a discrete gene or a polygene, and that choice decides the
 * grammar: alleles with shares, or parameters such as places, default and ranges. An empty message
 * means the declaration was read. Allele and range symbols are kept by the section, so lookups go
 * through it and genes of one section can clash.
 */
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "GeneticsFixture.h"

#include <gtest/gtest.h>

namespace {

// The message of one declaration read into a fresh section.
CString DeclarationMessage(const char* declaration, bool polygene = false)
{
    // A new section for each call keeps the symbols of one case from counting as already defined
    // in the next.
    CGeneticsConfigParser section;
    const UINT gene = section.AddGene("G", polygene);
    return section.GetGene(gene)->ParseDeclaration(section, declaration);
}

} // namespace

TEST(GeneDeclaration, AllelesWithoutShareSplitTheRest)
{
    CGeneticsConfigParser section;
    // C takes 50%, and the remaining 50% is split evenly between cch and c, 25% each.
    const UINT gene = AddSpecifiedGene(section, "C", "C:50%, cch, c");
    const std::vector<UINT>& alleles = section.GetGene(gene)->GetAlleles();
    ASSERT_EQ(alleles.size(), 3u);
    EXPECT_EQ(section.GetSymbolText(alleles[0]), "C");
    EXPECT_EQ(section.GetSymbolText(alleles[2]), "c");
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(alleles[0]), 0.5);
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(alleles[1]), 0.25);
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(alleles[2]), 0.25);
    EXPECT_EQ(section.GetSymbolGene(alleles[1]), gene);

    // A dash means the same as no share: 40 is stated, so d and dd get 30% each. The percent sign
    // may be left out, and a blank may follow the colon.
    const UINT other = AddSpecifiedGene(section, "D", "D: 40, d:-, dd:-");
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(section.GetGene(other)->GetAlleles()[2]), 0.3);
}

TEST(GeneDeclaration, DiscreteGeneMessages)
{
    // Shares of 60 and 50 exceed 100. With 60 and 30, no allele is left without a share to take
    // the missing 10, so that fails too. A blank is refused before the colon, where it counts as
    // part of the name.
    struct Case
    {
        const char* declaration;
        const char* message;
    } cases[] = {
        {"A:60, a:50", "combined allele distribution exceeds 100"},
        {"A:60, a:30", "combined allele distribution should equal 100"},
        {"A:33.333333, a:66.666667", ""},
        {"A:101, a", "invalid allele distribution '101' - valid percentage expected"},
        {"A:-1%, a", "invalid allele distribution '-1' - valid percentage expected"},
        {"A:x, a", "invalid allele distribution 'x' - valid percentage expected"},
        {"A", "insufficient alleles given"},
        {"A, a, A", "duplicate alleles seen"},
        {"A, a b", "invalid allele name(s)"},
        {"A, a-b", "invalid allele name(s)"},
        {"A :50, a", "invalid allele name(s)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclarationMessage(c.declaration), c.message) << c.declaration;
}

TEST(GeneDeclaration, AnAlleleOfAnotherGeneIsRefused)
{
    CGeneticsConfigParser section;
    AddSpecifiedGene(section, "A", "A, a");
    const UINT b = section.AddGene("B", false);
    // A symbol must lead back to one gene, so an allele name can be used by one gene of the
    // section.
    EXPECT_EQ(section.GetGene(b)->ParseDeclaration(section, "B, A"),
              "allele or range symbol 'A' already defined");
}

TEST(GeneDeclaration, PolygeneParameters)
{
    CGeneticsConfigParser section;
    const CGeneDefinition& many =
        *section.GetGene(AddSpecifiedGene(section, "many", "places=12 default=2.5", true));
    // Places are held between 0 and 10: 12 becomes 10 and, below, -3 becomes 0. The step is one
    // unit of the last place, 1e-10 and 1.
    EXPECT_EQ(many.GetPlaces(), 10);
    EXPECT_DOUBLE_EQ(many.GetStep(), 1e-10);
    EXPECT_DOUBLE_EQ(many.GetDefault(), 2.5);

    const CGeneDefinition& negative = *section.GetGene(AddSpecifiedGene(section, "neg", "places=-3", true));
    EXPECT_EQ(negative.GetPlaces(), 0);
    EXPECT_DOUBLE_EQ(negative.GetStep(), 1.0);

    // Reading stops quietly at a places value that is not an integer.
    const CGeneDefinition& stopped =
        *section.GetGene(AddSpecifiedGene(section, "stop", "default=4;places=1.5 default=7 nonsense", true));
    // What was read before the bad value stays, so the default is 4. Nothing after it is looked
    // at: neither default=7 nor the unknown word has an effect.
    EXPECT_EQ(stopped.GetPlaces(), 0);
    EXPECT_DOUBLE_EQ(stopped.GetDefault(), 4.0);
}

TEST(GeneDeclaration, PolygeneMessages)
{
    // Ranges alternate bound and symbol and must end with a bound, so n symbols need n + 1 bounds
    // and the count is odd. Bounds must strictly rise: a second 10 is refused just as a 5 is. An
    // empty symbol gets the message for duplicates.
    struct Case
    {
        const char* declaration;
        const char* message;
    } cases[] = {
        {" ; ", "no parameters given"},
        {"ranges=0,S,10,M", "an odd number of argument for the ranges parameter are expected"},
        {"ranges=x,S,10", "syntax error in starting value 'x' for ranges parameter"},
        {"ranges=0,S,y", "syntax error in value 'y' for ranges parameter"},
        {"ranges=0,S,10,M,10", "ranges contain overlapping values"},
        {"ranges=0,S,10,M,5", "ranges contain overlapping values"},
        {"ranges=0,S,10,S,20", "duplicate range symbols seen"},
        {"ranges=0,S,10,,20", "duplicate range symbols seen"},
        {"ranges=0,S-1,10", "invalid range symbols(s)"},
        {"ranges=0,S,10 ranges=20,M,30", "the ranges parameter may be given only once"},
        {"colour=red", "unrecognised parameter 'colour'"},
        {"places=2", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclarationMessage(c.declaration, true), c.message) << c.declaration;
}

TEST(GeneDefinition, RangeSymbolsStandForMidpointsAndRanges)
{
    CGeneticsFixture fixture;
    const CGeneDefinition& size = *fixture.section.GetGene(fixture.size);
    // Three symbols share four bounds, since the end of one range is the start of the next.
    ASSERT_EQ(size.GetBounds().size(), 4u);
    struct Case
    {
        const char* symbol;
        double value, low, high;
    } cases[] = {{"S", 5.0, 0.0, 9.9}, {"M", 15.0, 10.0, 19.9}, {"L", 25.0, 20.0, 30.0}};
    for (const Case& c : cases) {
        const int position = size.FindRangeSymbol(fixture.Symbol(c.symbol));
        ASSERT_GE(position, 0) << c.symbol;
        double low = 0, high = 0;
        size.GetRangeBounds(position, low, high);
        EXPECT_DOUBLE_EQ(size.GetRangeMidpoint(position), c.value) << c.symbol;
        EXPECT_DOUBLE_EQ(low, c.low) << c.symbol;
        EXPECT_DOUBLE_EQ(high, c.high) << c.symbol;
    }
    // E is a symbol of the section but belongs to another gene; positions start at 0, so -1 marks
    // a miss.
    EXPECT_EQ(size.FindRangeSymbol(fixture.Symbol("E")), -1);
}

TEST(GeneDefinition, DescribesSharesOrTheDefault)
{
    CGeneticsFixture fixture;
    CGeneticsConfigParser& section = fixture.section;
    // Overriding one share leaves the others alone: E stays at 50% and the sum is no longer 100.
    section.OverrideAlleleShare(fixture.Symbol("e"), 0.25);
    EXPECT_EQ(section.GetGene(fixture.e)->Describe(section), "E=50.00%  e=25.00% ");

    CGeneDefinition& polygene = *section.GetGene(AddSpecifiedGene(section, "weight", "default=12.5", true));
    EXPECT_EQ(polygene.Describe(section), "12.5");
    // The override replaces the declared default in the description, and CopyFrom carries it
    // along.
    polygene.OverrideDefault(3);
    EXPECT_EQ(polygene.Describe(section), "3");

    CGeneDefinition copy;
    copy.CopyFrom(polygene);
    EXPECT_EQ(copy.Describe(section), "3");
    // Brings back the initial genotype field and a step of 1, the step for 0 places.
    copy.Reset();
    EXPECT_EQ(copy.GetGenotypeField(), kGenotypeField);
    EXPECT_DOUBLE_EQ(copy.GetStep(), 1.0);
}
