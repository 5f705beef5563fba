/*
 * Checks the covariance figures first on samples filled by hand, then on animals. The fixture adds
 * animals to a register, Select puts some of them into a record set, and Relatives or Traits
 * analyses that set and returns the report as text. Many tests are laid out to yield the same two
 * value pairs, (1, 2) and (3, 6), so one block of expected statistics serves them all.
 */
#include "records/genetics/engine/CovarianceAnalyses.h"
#include "records/genetics/engine/CovarianceStatistics.h"

#include "records/genetics/engine/GenotypeCondition.h"
#include "persist/TempFileName.h"
#include "store/indexes/RecordScope.h"
#include "store/records/RecordSet.h"
#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TempFolderInside.h"
#include "text/NumberText.h"

#include <filesystem>

namespace {

// The defaults lie far from the values used in the tests. An animal without a written value must
// drop out of the sample; counting it as 12 or 900 would distort the figures visibly.
constexpr const char* kCovarianceConfig = "[genes Cavy]\n"
                                          "usefor all\n"
                                          "gene E E, e\n"
                                          "polygene size places=0 default=12\n"
                                          "polygene weight places=0 default=900\n";

// The statistics of A = (1, 3) and B = (2, 6), after the sample size line.
constexpr const char* kPairValues = "Mean A: 2\n"
                                    "Variance A: 2\n"
                                    "Standard Deviation A: 1.414214\n"
                                    "Mean B: 4\n"
                                    "Variance B: 8\n"
                                    "Standard Deviation B: 2.828427\n"
                                    "Covariance: 4\n"
                                    "Correlation coefficient: 1\n";
// The variances and the covariance divide by n - 1, here 1: A gives 1 + 1 = 2, B gives 4 + 4 = 8,
// and the products give 2 + 2 = 4. The correlation is 4 / sqrt(2 x 8) = 1.
const CString kPairStatistics = CString("Sample size: 2/2 (100.00%)\n") + kPairValues;

TEST(CovarianceStatistics, DescribeTheKnownCandidatesAndLeaveTheCorrelationUndefinedWithoutSpread)
{
    // Room for three candidates, of which number 1 is left unset below and so counts in the total
    // but not among the known.
    CCovarianceSample sample(3);
    EXPECT_EQ(FormatCovarianceStatistics(sample), "");
    sample.Set(0, 1, 2);
    sample.Set(2, 3, 6);
    CCovarianceResult result;
    // The percentage is padded to the width of "100.00%", hence the blank before the closing
    // bracket.
    EXPECT_EQ(FormatCovarianceStatistics(sample, &result),
              CString("Sample size: 2/3 (66.67% )\n") + kPairValues);
    EXPECT_DOUBLE_EQ(result.m_dCovariance, 4);
    EXPECT_DOUBLE_EQ(result.m_dCorrelation, 1);

    // A is 5 both times, so its variance is 0 and the correlation would divide by zero. The
    // covariance still exists and is 0.
    CCovarianceSample flat(2);
    flat.Set(0, 5, 2);
    flat.Set(1, 5, 6);
    // The result still holds the figures of the first sample, so the call has to overwrite them.
    const CString text = FormatCovarianceStatistics(flat, &result);
    EXPECT_NE(text.Find("Covariance: 0\nCorrelation coefficient: undefined\n"), -1) << text;
    EXPECT_FALSE(result.m_bCorrelationDefined);
}

TEST(CovarianceStatistics, TraitValuesAndPairSorting)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, kCovarianceConfig), "");
    const CGeneticsConfigParser& section = config.GetSection(0);
    CGenotype genotype = ReadGenotype(section, "Ee weight=7");
    CGeneEntry range;
    // Gives size as a range from 2 to 4 in place of one value; its trait value is the midpoint, 3.
    range.SetPolygene(section.FindGene("size"), 0);
    range.SetRange(2, 4);
    genotype.Append(range);
    double value = 0;
    ASSERT_TRUE(GetTraitValue(section, genotype, {section.FindGene("size"), nullptr}, value));
    EXPECT_EQ(value, 3);
    // Without a size in the genotype there is no value, although the gene declares a default.
    EXPECT_FALSE(
        GetTraitValue(section, ReadGenotype(section, "Ee"), {section.FindGene("size"), nullptr}, value));
    std::unique_ptr<CExprNode> condition;
    ASSERT_EQ(ParseGenotypeCondition("EE", section, condition), "");
    // Gene 0 with a condition makes the condition the trait. Ee does not meet EE, which is a known
    // value of 0, not a missing one.
    ASSERT_TRUE(GetTraitValue(section, genotype, {0, condition.get()}, value));
    EXPECT_EQ(value, 0);

    // Sorted by first record, then second: (1,2), (1,9), (1,9), (3,4), (3,4). Dropping repeats
    // leaves three pairs at the front of the array.
    CRecordPair pairs[] = {{3, 4}, {1, 9}, {3, 4}, {1, 2}, {1, 9}};
    SortRecordPairs(pairs, 5);
    ASSERT_EQ(UniqueRecordPairs(pairs, 5), 3);
    EXPECT_EQ(pairs[0].m_nSecond, 2u);
    EXPECT_EQ(pairs[1].m_nSecond, 9u);
    EXPECT_EQ(pairs[2].m_nFirst, 3u);
    EXPECT_EQ(UniqueRecordPairs(pairs, 0), 0);
}

struct CovarianceAnalysisTest : GeneProbabilityFixture
{
    CovarianceAnalysisTest() : GeneProbabilityFixture(kCovarianceConfig) {}

    // Hands the record back so that a call to Add can be wrapped directly.
    int Select(int r)
    {
        selection.Add(r);
        return r;
    }
    CString Relatives(int kind, const char* polygene = "size")
    {
        // A new iterator for each call lets one test run several analyses over the same selection.
        CRecordIterator iteration;
        iteration.CRecordIteratorSet(&selection);
        return AnalyseCovarianceBetweenRelatives(config.GetSection(0), animals, iteration,
                                                 CCovarianceRequest(), kind, polygene, nullptr);
    }
    // Trait A is the polygene size, or the expression if one is given, in which case the polygene
    // name is left empty. Trait B is weight in both cases.
    CString Traits(const CExprNode* expression = nullptr)
    {
        CRecordIterator iteration;
        iteration.CRecordIteratorSet(&selection);
        return AnalyseCovarianceBetweenTraits(config.GetSection(0), animals, iteration, CCovarianceRequest(),
                                              expression ? "" : "size", expression, "weight", nullptr);
    }

    // Holds the animals to analyse. Parents are added to the register without being selected, so
    // they take no part as candidates.
    CRecordSet selection;
};

TEST_F(CovarianceAnalysisTest, RelativesArePairedOnceWithTheSmallerRecordAsValueA)
{
    const int sire = Add("Sire", kSexMale, "");
    const int otherSire = Add("Other sire", kSexMale, "");
    // Nothing is selected yet, so no pair exists. The message differs from the one further down,
    // where pairs exist but lack values.
    EXPECT_EQ(Relatives(kRelativesFatherSide), "Insufficient samples\n");
    // Each pair of half siblings is found from both sides.
    Select(Add("A1", kSexFemale, "size=1", sire));
    Select(Add("B1", kSexFemale, "size=2", sire));
    Select(Add("A2", kSexFemale, "size=3", otherSire));
    Select(Add("B2", kSexFemale, "size=6", otherSire));
    // The sires give the pairs (A1, B1) and (A2, B2), so A = (1, 3) and B = (2, 6). Half siblings
    // share a quarter of the additive variance, so the estimate is four times the correlation of
    // 1; it is not capped at 1.
    EXPECT_EQ(Relatives(kRelativesFatherSide), kPairStatistics + "Narrow-sense heritability estimate h2=4\n");
    // No animal has a weight, so both pairs are found but neither has values.
    EXPECT_EQ(Relatives(kRelativesFatherSide, "weight"), "Insufficient samples to compute covariance\n");
    // All siblings give no estimate.
    EXPECT_EQ(Relatives(kRelativesAllSiblings), kPairStatistics);
}

// The pairs go through temporary files: a temporary folder named with Western European letters serves
// as a plain one, and is left empty.
TEST_F(CovarianceAnalysisTest, TheTemporaryFolderMayBeNamedWithAnyLetterOfTheProgram)
{
    const int sire = Add("Sire", kSexMale, "");
    const int otherSire = Add("Other sire", kSexMale, "");
    Select(Add("A1", kSexFemale, "size=1", sire));
    Select(Add("B1", kSexFemale, "size=2", sire));
    Select(Add("A2", kSexFemale, "size=3", otherSire));
    Select(Add("B2", kSexFemale, "size=6", otherSire));
    CScratchFolder scratch;
    for (const char* name : {"plain", "Z\xC3\xBCrich \xC3\xA9t\xC3\xA9"}) {
        std::filesystem::create_directories(scratch / name);
        // Lives for one round of the loop, so each name gets its own temporary folder.
        const CTempFolderInside temporary(scratch.Path(name));
        EXPECT_EQ(Relatives(kRelativesFatherSide),
                  kPairStatistics + "Narrow-sense heritability estimate h2=4\n")
            << name;
        // Proves that the redirection took hold; otherwise the check for emptiness would look at
        // some other folder.
        ASSERT_EQ(GetTempFolder().Find(scratch.Path(name)), 0) << name;
        EXPECT_TRUE(std::filesystem::is_empty(GetTempFolder().ToUtf8())) << name;
    }
}

TEST_F(CovarianceAnalysisTest, FullSiblingsSelectedTogetherMakeOnePairEach)
{
    const int sire = Add("Sire", kSexMale, "");
    const int dam = Add("Dam", kSexFemale, "");
    Select(Add("S1", kSexFemale, "size=1", sire, dam));
    Select(Add("S2", kSexFemale, "size=2", sire, dam));
    Select(Add("S3", kSexMale, "size=4", sire, dam));
    // Shares just the sire and is not selected, so it adds no pair.
    Add("Half", kSexMale, "size=4", sire);
    const CString text = Relatives(kRelativesFullSiblings);
    // Three siblings make 3 x 2 / 2 = 3 pairs, though each is met from both sides. Just the first
    // line is compared.
    EXPECT_EQ(text.Left(text.Find("\n")), "Sample size: 3/3 (100.00%)");
    EXPECT_NE(text.Find("Broad-sense heritability estimate H2="), -1) << text;
}

TEST_F(CovarianceAnalysisTest, PairsBeyondOneChunkAreSortedAndDeduplicatedAcrossChunks)
{
    const int sire = Add("Sire", kSexMale, "");
    constexpr int kChildren = 320; // 320 x 319 pairs written, twice a chunk
    for (int i = 0; i < kChildren; ++i)
        Select(Add("Child", kSexFemale, (CString("size=") + IntToString(i % 7)).GetString(), sire));
    CRecordingUi ui;
    const CString text = Relatives(kRelativesFatherSide);
    // Of the 102080 pairs written, each appears twice, so half remain. A repeat that survived
    // because its copies lay in different chunks would raise this count.
    EXPECT_EQ(text.Left(text.Find("\n")), "Sample size: 51040/51040 (100.00%)");
    // One progress display covers the whole analysis, however many chunks it takes.
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Analysing...");
    // The pair files are gone with the analysis.
    for (const auto& entry : std::filesystem::directory_iterator(GetTempFolder().ToUtf8()))
        ADD_FAILURE() << entry.path();
}

TEST_F(CovarianceAnalysisTest, TraitsOfEachAnimalAndCancelling)
{
    Select(Add("A", kSexFemale, "size=1 weight=2 EE"));
    Select(Add("B", kSexFemale, "size=3 weight=6 Ee"));
    Select(Add("C", kSexFemale, "weight=6"));
    const CString both = Traits();
    // C has no size and drops out, leaving (1, 2) and (3, 6).
    EXPECT_EQ(both, CString("Sample size: 2/3 (66.67% )\n") + kPairValues);
    std::unique_ptr<CExprNode> condition;
    ASSERT_EQ(ParseGenotypeCondition("EE", config.GetSection(0), condition), "");
    // The condition counts as 100 where it holds and 0 elsewhere. A alone is EE, so the mean is
    // 100 / 3. C, with no E alleles written, still counts as a known 0.
    const CString expression = Traits(condition.get());
    EXPECT_NE(expression.Find("Sample size: 3/3 (100.00%)\nMean A: 33.333333\n"), -1) << expression;

    // Created after the analyses above so that they run to their end; both calls below return the
    // cancel message in place of statistics.
    CRecordingUi ui;
    ui.m_nCancelAfterPumps = 1;
    EXPECT_EQ(Traits(), "Cancelled\n");
    EXPECT_EQ(Relatives(kRelativesChildren), "Cancelled\n");
}

} // namespace
