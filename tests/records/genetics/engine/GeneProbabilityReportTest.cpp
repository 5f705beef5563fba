/*
 * Checks the gene probability report for one animal or for the offspring of a mating, together
 * with the rule for which parent supplies which allele. Animals are stored with parents, breeds
 * and genotypes, a request names the subject or the parents, and the report is compared as text.
 * Written genotypes come first, then the ancestors within the generations asked for, then the
 * background shares of the configuration. Problems come back as the report's text, so the same
 * string comparison covers them.
 */
#include "records/genetics/engine/AncestryEstimates.h"
#include "records/genetics/engine/GeneProbabilityReport.h"

#include "tests/records/genetics/engine/GeneProbabilityFixture.h"

namespace {

// D has a background share of 0% and R is X-linked, which gives the tests a gene that cannot turn
// up by chance and one that differs between sons and daughters. The Himalayan section exists to
// make parents disagree about the rules.
constexpr const char* kProbabilityConfig = "[genes Himalayan]\n"
                                           "usefor Breed=Himalayan\n"
                                           "gene E E, e\n"
                                           "[genes Cavy]\n"
                                           "usefor all\n"
                                           "sexsystem xy\n"
                                           "gene E E:25%, e:75%\n"
                                           "gene D D:0%, d:100%\n"
                                           "gene R R:50%, r:50%\n"
                                           "polygene size places=0 default=12\n"
                                           "X-link R\n"
                                           "describe gene E Extension\n";

struct GeneProbabilityReportTest : GeneProbabilityFixture
{
    GeneProbabilityReportTest() : GeneProbabilityFixture(kProbabilityConfig) {}

    // Asks for listed alleles. Mother comes before father here, the reverse of Add, and both are
    // plain record numbers, so swapped arguments would compile. Without a subject the report is
    // about the offspring of the two.
    CString Alleles(const char* symbols, int generations, int mother, int father,
                    int subject = CAncestorCollector::kNone, int sex = kSexUnknown)
    {
        CGeneProbabilityRequest request;
        request.m_nSelectionType = kSelectListedAlleles;
        request.m_strAlleleSymbols = symbols;
        request.m_nGenerations = generations;
        request.m_nMother = mother;
        request.m_nFather = father;
        request.m_nSubject = subject;
        request.m_nSex = sex;
        return BuildGeneProbabilityReport(config, animals, request);
    }
};

TEST_F(GeneProbabilityReportTest, AWrittenGenotypeIsCertainWhateverTheAncestry)
{
    const int mother = Add("Dam", kSexFemale, "EE");
    const int father = Add("Sire", kSexMale, "EE");
    // Two EE parents could only produce EE, yet the written Ee stands: 100% present, 0% homozygous
    // and 100% heterozygous. The homozygous line at zero is still printed because E has a
    // background share.
    const int subject = Add("Pip", kSexFemale, "Ee dd", father, mother);
    // D has no background share, so its lines at 0.00% are left out; its heading stays.
    EXPECT_EQ(Alleles("E D", 5, mother, father, subject, kSexFemale),
              "\nGene E - Extension\n"
              "(E, e)\n"
              "Assumed background allele frequencies: E=25.00%  e=75.00% \n"
              "100.00% probability of E present\n"
              "0.00%   probability of E homozygous\n"
              "100.00% probability of E heterozygous\n"
              "\nGene D\n"
              "(D, d)\n"
              "Assumed background allele frequencies: D=0.00%   d=100.00%\n");
}

TEST_F(GeneProbabilityReportTest, UnknownAllelesComeFromTheParentsWithinTheGenerations)
{
    const int grandsire = Add("Grandsire", kSexMale, "ee");
    const int granddam = Add("Granddam", kSexFemale, "ee");
    const int father = Add("Sire", kSexMale, "", grandsire, granddam);
    const int mother = Add("Dam", kSexFemale, "Ee");
    // Two generations reach the grandparents. Both are ee, so the father can only pass e, and the
    // outcome rests on the Ee dam: E is present half the time and cannot be homozygous.
    const CString mating = Alleles("E", 2, mother, father);
    EXPECT_NE(mating.Find("50.00%  probability of E present\n"
                          "0.00%   probability of E homozygous\n"
                          "50.00%  probability of E heterozygous\n"),
              -1)
        << mating;

    // One generation: the parents' unknown alleles take the background share 0.25, 2b - b^2.
    const int unknownDam = Add("Unknown dam", kSexFemale, "", grandsire, granddam);
    // With one generation the ee grandparents are out of reach, although the records name them.
    // With b = 0.25 presence is 0.5 - 0.0625 = 43.75%, homozygous 0.0625 = 6.25% and heterozygous
    // 2 * 0.25 * 0.75 = 37.5%.
    const CString background = Alleles("E", 1, unknownDam, father);
    EXPECT_NE(background.Find("43.75%  probability of E present\n"
                              "6.25%   probability of E homozygous\n"
                              "37.50%  probability of E heterozygous\n"),
              -1)
        << background;
}

TEST_F(GeneProbabilityReportTest, AnXLinkedGeneSplitsTheOffspringBySex)
{
    const int mother = Add("Dam", kSexFemale, "Ee Rr");
    const int father = Add("Sire", kSexMale, "ee R");
    // Daughters get R from the sire for certain and a second R from the Rr dam half the time, so
    // 50% are homozygous. Sons have one copy, from the dam; with R it counts as present and
    // heterozygous, not homozygous. E does not depend on sex and is reported once for both. The
    // male block does not repeat the heading of gene R.
    EXPECT_EQ(Alleles("E R", 3, mother, father),
              "ALL CHILDREN:\n"
              "\n  Gene E - Extension\n"
              "  (E, e)\n"
              "  Assumed background allele frequencies: E=25.00%  e=75.00% \n"
              "  50.00%  probability of E present\n"
              "  0.00%   probability of E homozygous\n"
              "  50.00%  probability of E heterozygous\n"
              "FEMALE CHILDREN:\n"
              "\n  Gene R\n"
              "  (R, r)\n"
              "  Assumed background allele frequencies: R=50.00%  r=50.00% \n"
              "  100.00% probability of R present\n"
              "  50.00%  probability of R homozygous\n"
              "  50.00%  probability of R heterozygous\n"
              "MALE CHILDREN:\n"
              "  50.00%  probability of R present\n"
              "  0.00%   probability of R homozygous\n"
              "  50.00%  probability of R heterozygous\n");
}

TEST_F(GeneProbabilityReportTest, APolygeneTakesTheDefaultForAnUnknownParent)
{
    const int mother = Add("Dam", kSexFemale, "size=10");
    CGeneProbabilityRequest request;
    request.m_nSelectionType = kSelectPolygenes;
    request.m_nMother = mother;
    request.m_nGenerations = 4;
    // The estimate is the mean of the parents, with the default for the unknown father: (10 + 12)
    // / 2 = 11.
    EXPECT_EQ(BuildGeneProbabilityReport(config, animals, request), "\nPolygene size -  (default 12):\n"
                                                                    "11      estimate of size\n");

    request.m_nGeneChoice = kGeneChoiceListed;
    // Gene names are separated by spaces. E is found, the second name is not, and the message
    // replaces the whole report, even though one name was good.
    request.m_strGeneNames = "E Extnesion";
    EXPECT_EQ(BuildGeneProbabilityReport(config, animals, request), "unknown gene 'Extnesion'");
}

TEST_F(GeneProbabilityReportTest, ProblemsWithTheRulesOrTheSelectionEndTheReport)
{
    const int dam = Add("Dam", kSexFemale, "Ee");
    const int himalayan = Add("Snowy", kSexMale, "Ee", kUnknown, kUnknown, "Himalayan");
    // Both parents have readable genotypes; the breeds alone lead to different sections, and one
    // set of rules cannot cover the offspring.
    EXPECT_EQ(Alleles("E", 2, dam, himalayan), "mother and father use different gene rules");
    // The rules are found through the parents, so with neither known there is nothing to go by.
    // One known parent is enough, as the next two calls get past this point.
    EXPECT_EQ(Alleles("E", 2, kUnknown, kUnknown),
              "unable to determine gene rules as neither mother nor father is known");
    EXPECT_EQ(Alleles("Q", 2, dam, kUnknown), "unknown allele or range symbol 'Q'");
    // An empty list of symbols is no error in itself; it selects nothing, which has its own
    // message.
    EXPECT_EQ(Alleles("", 2, dam, kUnknown), "no applicable genes found");

    // Under a configuration with no section for the animals, each message names the animal's role
    // and then its title.
    CUserGenetics himalayansOnly;
    // The Dutch-style catch-all section is missing here, so the dam, who has no breed, has no
    // rules.
    ASSERT_EQ(ParseConfig(himalayansOnly, "[genes Himalayan]\nusefor Breed=Himalayan\ngene E E, e\n"), "");
    CGeneProbabilityRequest request;
    request.m_nSubject = dam;
    EXPECT_EQ(BuildGeneProbabilityReport(himalayansOnly, animals, request),
              "unable to determine gene rules for animal, Dam");
    // The subject now has rules, so the check moves on and stops at the mother.
    request.m_nSubject = himalayan;
    request.m_nMother = dam;
    EXPECT_EQ(BuildGeneProbabilityReport(himalayansOnly, animals, request),
              "unable to determine gene rules for mother, Dam");
}

// An m or f of 1 means that the offspring's slot is filled from the mother or the father, and 0
// that this parent gives nothing.
TEST(AlleleSlotSources, FollowTheSexSystemAndTheChromosome)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes Cavy]\nusefor all\ngene E E, e\n"), "");
    // Taken by reference because the loop changes the sex system of this one section before each
    // case.
    CGeneticsConfigParser& section = config.GetSection(0);
    struct
    {
        // A shared sex-linked gene reaches both slots in the sex with two like chromosomes. The
        // other sex lacks one parent's copy: an XY son the father's, a ZW daughter the mother's.
        // An unshared gene passes from father to son under XY and from mother to daughter under
        // ZW, and the opposite sex has none. Autosomal genes come from both parents.
        int system, linkage, sex, m, f;
    } const cases[] = {
        {CGeneticsConfigParser::kSexSystemXY, kAutosomal, kSexMale, 1, 1},
        {CGeneticsConfigParser::kSexSystemXY, kSharedSexLinked, kSexFemale, 1, 1},
        {CGeneticsConfigParser::kSexSystemXY, kSharedSexLinked, kSexMale, 1, 0},
        {CGeneticsConfigParser::kSexSystemZW, kSharedSexLinked, kSexFemale, 0, 1},
        {CGeneticsConfigParser::kSexSystemXY, kUnsharedSexLinked, kSexMale, 0, 1},
        {CGeneticsConfigParser::kSexSystemZW, kUnsharedSexLinked, kSexFemale, 1, 0},
        {CGeneticsConfigParser::kSexSystemXY, kUnsharedSexLinked, kSexFemale, 0, 0},
        {CGeneticsConfigParser::kSexSystemZW, kUnsharedSexLinked, kSexMale, 0, 0},
    };
    for (const auto& c : cases) {
        section.SetSexSystem(c.system);
        // Starting at -1, which no case expects, shows up a result that was not written.
        int m = -1, f = -1;
        GetAlleleSlotSources(section, c.linkage, c.sex, m, f);
        EXPECT_EQ(m, c.m) << c.system << c.linkage << c.sex;
        EXPECT_EQ(f, c.f) << c.system << c.linkage << c.sex;
    }
}

} // namespace
