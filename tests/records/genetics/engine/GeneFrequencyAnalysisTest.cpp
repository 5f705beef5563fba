/*
 * Checks the text of the gene frequency report against hand-counted samples, without a register. A
 * configuration string is parsed into one genes section, genotype texts are read under that
 * section and counted by sex, and the finished report is compared as a string. The analysis is
 * driven in a fixed order: prepare it, count the animals, then ask for the report with the sample
 * size. The sample size is passed in separately, so it can exceed the number of animals counted.
 * The fixture holds the parsed configuration that the section and analyses refer to.
 */
#include "records/genetics/engine/GeneFrequencyAnalysis.h"

#include "tests/records/genetics/engine/ConfigTestHelpers.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Genes E and B of the coat colour field, the X-linked R of the general field, and a polygene.
constexpr const char* kFrequencyConfig = "[genes Cavy]\n"
                                         "usefor all\n"
                                         "sexsystem xy\n"
                                         "colourgene E E:50%, e:50%\n"
                                         "colourgene B B, b\n"
                                         "gene R R, r\n"
                                         "polygene size places=1 default=10\n"
                                         "X-link R\n"
                                         "describe gene E Extension\n"
                                         "describe allele e Red\n";

// Holds one parsed configuration for a test; the expected texts depend on both its genes and the
// terms added in the constructor.
struct GeneFrequencyAnalysisTest : ::testing::Test
{
    GeneFrequencyAnalysisTest()
    {
        // The report takes its nouns from the term table, so the expected texts below say sows,
        // boars and cavies. Changing a term here changes those strings.
        AddTerm("females", "sows", 0);
        AddTerm("males", "boars", 0);
        AddTerm("animals", "cavies", 0);
        AddTerm("genotype", "genotype", 0);
        AddTerm("genotypes", "genotypes", 0);
        // Parsing answers with an empty string on success, so a mistake in the configuration text
        // shows up here with its message.
        EXPECT_EQ(ParseConfig(config, kFrequencyConfig), "");
    }
    const CGeneticsConfigParser& Section() const { return config.GetSection(0); }

    // The report over a sample of the size: each genotype text counted for an animal of the sex.
    CString Analyse(const CGeneFrequencyRequest& request, int sampleSize,
                    const std::vector<std::pair<int, const char*>>& animals)
    {
        // Prepare must succeed before animals are counted, and the report comes last because it
        // sums up what Count has gathered.
        CGeneFrequencyAnalysis analysis(Section(), request);
        EXPECT_EQ(analysis.Prepare(), "");
        for (const auto& [sex, text] : animals)
            analysis.Count(sex, ReadGenotype(Section(), text, sex));
        return analysis.Report(sampleSize);
    }
    // With no genes listed, the coat colour category picks them, here B and E. A list of genes
    // takes over from the category: the sex-linked test gets R this way although R is no colour
    // gene.
    static CGeneFrequencyRequest Request(int sexFilter, std::vector<UINT> genes = {})
    {
        CGeneFrequencyRequest request;
        request.m_nSexFilter = sexFilter;
        request.m_nCategory = kGeneCategoryCoatColour;
        request.m_genes = std::move(genes);
        return request;
    }

    CUserGenetics config;
};

TEST_F(GeneFrequencyAnalysisTest, NothingToAnalyseGivesItsMessage)
{
    CGeneFrequencyRequest request;
    // No gene of the configuration is a disease gene, so the category comes out empty and Prepare
    // returns the message instead of an empty string.
    request.m_nCategory = kGeneCategoryDisease;
    EXPECT_EQ(CGeneFrequencyAnalysis(Section(), request).Prepare(), kNoGenesInCategoryMessage);
    request.m_genes = {Section().FindGene("size")};
    EXPECT_EQ(CGeneFrequencyAnalysis(Section(), request).Prepare(), kNoGenesInCategoryMessage)
        << "a polygene has no allele pairs";

    // A gene added without alleles gives a different message from a category without genes.
    CGeneticsConfigParser bare;
    bare.AddGene("Z", false);
    EXPECT_EQ(CGeneFrequencyAnalysis(bare, CGeneFrequencyRequest()).Prepare(), kNoAllelesMessage);

    // Preparation succeeds here because there are genes to analyse; the lack of counted animals
    // shows only when the report is made, even with a sample size of 10.
    CGeneFrequencyAnalysis nobody(Section(), Request(kFrequencyBothSexes));
    ASSERT_EQ(nobody.Prepare(), "");
    EXPECT_EQ(nobody.Report(10), kNoDataMessage);
}

TEST_F(GeneFrequencyAnalysisTest, ReportsFemalesAgainstTheEquilibriumAndCountsPairsInEitherOrder)
{
    // "eE" is the heterozygote written the other way round: it counts in the observed Ee line.
    const CString report =
        Analyse(Request(kFrequencyFemales), 10,
                {{kSexFemale, "EE"}, {kSexFemale, "EE"}, {kSexFemale, "Ee"}, {kSexFemale, "eE"}});
    // Two EE and two heterozygotes carry 6 E and 2 e among 8 alleles, so E has p = 0.75. The
    // equilibrium lines are p squared = 56.25%, 2pq = 37.5% and q squared = 6.25%. The ee line
    // appears there but not among the observed genotypes, where its count is zero. Gene B comes
    // before E although the configuration names E first, and the females' own block has no
    // equilibrium lines.
    EXPECT_EQ(report,
              "10 sows in sample, of which 4 have genotypes (40.0000%)\n"
              "\nGENE B:\n"
              "- this gene is not seen in cavies of either sex\n"
              "\nGENE E - Extension:\n"
              "\nStatistics for cavies of both sexes combined:\n"
              "- gene E is seen in 4 cavies of both sexes combined (100.0000% of those with genotypes)\n"
              "- allele frequencies amongst cavies of both sexes combined:\n"
              "   E: 6/8 = 75.0000%\n"
              "   e - Red: 2/8 = 25.0000%\n"
              "- observed genotype frequencies amongst cavies of both sexes combined:\n"
              "   EE: 2/4 = 50.0000%\n"
              "   Ee: 2/4 = 50.0000%\n"
              "- theoretical genotype frequencies if a Hardy-Weinberg equilibrium were to exist:\n"
              "   EE: 56.2500%\n"
              "   Ee: 37.5000%\n"
              "   ee: 6.2500%\n"
              "\nStatistics for boars:\n"
              "- this gene is not seen in boars\n"
              "\nStatistics for sows:\n"
              "- gene E is seen in 4 sows (100.0000% of those with genotypes)\n"
              "- allele frequencies amongst sows:\n"
              "   E: 6/8 = 75.0000%\n"
              "   e - Red: 2/8 = 25.0000%\n"
              "- observed genotype frequencies amongst sows:\n"
              "   EE: 2/4 = 50.0000%\n"
              "   Ee: 2/4 = 50.0000%\n");
}

TEST_F(GeneFrequencyAnalysisTest, UnknownAllelesGetTheirOwnBlockAndAnAllUnknownGroupIsNotSeen)
{
    // The entry is built by hand to give an animal that has the gene with neither allele known.
    const UINT e = Section().FindGene("E");
    CGeneEntry unknown;
    unknown.m_nGene = e;
    unknown.m_nMaternal = unknown.m_nPaternal = kUnknownAllele;
    unknown.m_nFlags = CGeneEntry::FlagSet;
    CGenotype allUnknown;
    allUnknown.Append(unknown);

    CGeneFrequencyAnalysis analysis(Section(), Request(kFrequencyBothSexes, {e}));
    ASSERT_EQ(analysis.Prepare(), "");
    // These males give five E and one e. Ignoring unknowns the shares are out of 6, so E is 5/6;
    // with the female's two unknown alleles they are out of 8, so E is 5/8 and the unknown allele
    // 2/8.
    for (const char* text : {"EE", "Ee", "EE"})
        analysis.Count(kSexMale, ReadGenotype(Section(), text, kSexMale));
    analysis.Count(kSexFemale, allUnknown);
    const CString report = analysis.Report(4);
    // When the whole sample has genotypes, the heading leaves out the "of which" clause that the
    // test with 4 of 10 expects.
    EXPECT_EQ(report.Left(report.Find("\nGENE")), "4 cavies in sample\n"
                                                  "1 of which are sows (25.0000%)\n"
                                                  "3 of which are boars (75.0000%)\n");
    EXPECT_NE(report.Find("- allele frequencies amongst cavies of both sexes combined, ignoring '?/-' - the "
                          "'unknown' allele:\n"
                          "   E: 5/6 = 83.3333%\n"
                          "   e - Red: 1/6 = 16.6667%\n"
                          "- allele frequencies amongst cavies of both sexes combined, including '?/-' - the "
                          "'unknown' allele:\n"
                          "   E: 5/8 = 62.5000%\n"
                          "   e - Red: 1/8 = 12.5000%\n"
                          "   ? - Don't know: 2/8 = 25.0000%\n"),
              -1)
        << report;
    EXPECT_NE(report.Find("- gene E is seen in 4 cavies of both sexes combined (100.0000% of those with "
                          "genotypes)\n"),
              -1);
    // The female counts as an animal with the gene, yet with no known allele her block ends in
    // "not seen" instead of frequencies. Comparing the right end of the report also proves that
    // this block comes last.
    const CString females = "\nStatistics for sows:\n- gene E is seen in 1 sows (100.0000% of those with "
                            "genotypes)\n- not seen\n";
    EXPECT_EQ(report.Right(females.GetLength()), females);
}

TEST_F(GeneFrequencyAnalysisTest, OneCopyGenotypesOfASexLinkedGeneFollowItsPairs)
{
    // R belongs to the general genes, so it has to be listed; the coat colour category of the
    // request would not reach it.
    const UINT r = Section().FindGene("R");
    const CString report =
        Analyse(Request(kFrequencyBothSexes, {r}), 3, {{kSexMale, "r"}, {kSexFemale, "Rr"}, {kSexMale, "R"}});
    // The two males have one copy and the female two, giving R and r two copies each out of four,
    // so p = 0.5. The theoretical lines form two groups that each add up to 100%: 25, 50 and 25
    // for two copies, then 50 and 50 for one copy. Observed shares are out of the three animals
    // together.
    EXPECT_NE(
        report.Find("- observed genotype frequencies amongst cavies of both sexes combined:\n"
                    "   Rr: 1/3 = 33.3333%\n"
                    "   R: 1/3 = 33.3333%\n"
                    "   r: 1/3 = 33.3333%\n"
                    "- theoretical genotype frequencies if a Hardy-Weinberg equilibrium were to exist:\n"
                    "   RR: 25.0000%\n"
                    "   Rr: 50.0000%\n"
                    "   rr: 25.0000%\n"
                    "   R: 50.0000%\n"
                    "   r: 50.0000%\n"),
        -1)
        << report;
}

} // namespace
