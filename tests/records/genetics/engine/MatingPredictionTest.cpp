/*
 * Checks the prediction of offspring from two genotypes and the table that holds and prints the
 * result. Prediction parses a configuration from text, reads both parents against its first
 * section and fills an outcome table, which Get turns into a map that ExpectOutcomes can compare.
 * The later cases also fill tables by hand to test merging, ordering and percent texts without a
 * mating. Sex markers in the printed lines come from shared suffixes, so UseStandardSexSuffixes
 * has to run before a line with a marker is compared.
 */
#include "ConfigTestHelpers.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/MatingPrediction.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The sex suffixes " (F)" and " (M)", which every load request refreshes from the terms; the request
// finds no configuration in an empty folder and leaves none loaded.
void UseStandardSexSuffixes()
{
    // The terms must be in place before the load request, which is what turns them into suffixes.
    AddTerm("FemaleLetter", "F", 0);
    AddTerm("MaleLetter", "M", 0);
    CScratchFolder folder;
    SetGeneticsFolder(folder.Path());
    LoadGeneticsConfiguration(TRUE, FALSE);
    UnloadGeneticsConfiguration();
    // Clears the path before the local scratch folder is destroyed at the end of the function.
    SetGeneticsFolder(CString());
}

// Each outcome's genotype text (absent alleles as "!") and sex, with its probability.
using Outcomes = std::map<std::pair<std::string, int>, double>;

struct Prediction
{
    // Has to live as long as the table, whose genotypes are turned into text through a section of
    // this configuration.
    CUserGenetics config;
    CMatingOutcomeTable table;
    // Empty when the prediction was made, otherwise the reason for refusing it.
    CString message;

    // The first section of the configuration predicts; the father may give ranges.
    Prediction(const char* text, const char* mother, const char* father)
    {
        UseStandardSexSuffixes();
        EXPECT_EQ(ParseConfig(config, text), "");
        const CGeneticsConfigParser& section = Section();
        CGenotype fatherGenotype;
        // The father is read with AllelePairsRanges, so "size=20-30" is accepted for him; the
        // mother goes through the plain ReadGenotype.
        EXPECT_EQ(CheckAllelePairs(section, father, fatherGenotype, kSexMale, AllelePairsRanges), "")
            << father;
        message = PredictOffspring(section, table, ReadGenotype(section, mother, kSexFemale), fatherGenotype);
    }

    const CGeneticsConfigParser& Section() const { return config.GetSection(0); }

    Outcomes Get() const
    {
        Outcomes outcomes;
        for (int i = 0; i < table.GetOutcomeCount(); ++i) {
            const CMatingOutcome& outcome = table.GetOutcome(i);
            const std::string text(outcome.m_genotype.ToText(Section(), GeneTextAbsent));
            // The table must hold a genotype and sex once only. A second entry would overwrite the
            // first in the map and its probability would be lost unseen.
            EXPECT_EQ(outcomes.count({text, outcome.m_nSex}), 0u) << text;
            outcomes[{text, outcome.m_nSex}] = outcome.m_dProbability;
        }
        return outcomes;
    }
};

void ExpectOutcomes(const Outcomes& actual, const Outcomes& expected)
{
    // Equal sizes, together with finding each expected key, prove that there is no surplus outcome
    // either. The ASSERT also ends the comparison early, though only within this helper.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [key, probability] : expected) {
        const auto found = actual.find(key);
        ASSERT_NE(found, actual.end()) << key.first << " sex " << key.second;
        EXPECT_NEAR(found->second, probability, 1e-12) << key.first << " sex " << key.second;
    }
}

double Sum(const Outcomes& outcomes)
{
    double sum = 0;
    for (const auto& entry : outcomes)
        sum += entry.second;
    return sum;
}

constexpr const char* kOneGene = "[genes G]\ngene E E, e\n";

} // namespace

TEST(MatingPrediction, MonohybridCrosses)
{
    // Sex 2 in the keys marks an outcome not split by sex; the sex-linked cases use 0 for
    // daughters and 1 for sons.
    ExpectOutcomes(Prediction(kOneGene, "Ee", "Ee").Get(),
                   {{{"EE", 2}, 0.25}, {{"Ee", 2}, 0.5}, {{"ee", 2}, 0.25}});
    // The heterozygote is written in allele order whichever parent gave which allele.
    ExpectOutcomes(Prediction(kOneGene, "ee", "Ee").Get(), {{{"Ee", 2}, 0.5}, {{"ee", 2}, 0.5}});
    ExpectOutcomes(Prediction(kOneGene, "EE", "ee").Get(), {{{"Ee", 2}, 1.0}});
}

TEST(MatingPrediction, DihybridGivesNineGenotypesAndFourPhenotypes)
{
    // The genes section only passes on to R, where the phenotypes are described; "A-" there
    // matches AA as well as Aa.
    const char* config = "[genes G]\ngene A A, a\ngene B B, b\nalways goto R\n"
                         "[rules R]\nbaseon G\nA- say Agouti\nB- say Black\n";
    Prediction prediction(config, "Aa Bb", "Aa Bb");
    const double q = 1.0 / 16;
    // For one gene the shares are 1/4, 1/2 and 1/4, and the two genes multiply: Aa Bb gets 1/2 *
    // 1/2 = 4/16, AA Bb gets 1/4 * 1/2 = 2/16.
    ExpectOutcomes(prediction.Get(), {{{"AA BB", 2}, q},
                                      {{"AA Bb", 2}, 2 * q},
                                      {{"AA bb", 2}, q},
                                      {{"Aa BB", 2}, 2 * q},
                                      {{"Aa Bb", 2}, 4 * q},
                                      {{"Aa bb", 2}, 2 * q},
                                      {{"aa BB", 2}, q},
                                      {{"aa Bb", 2}, 2 * q},
                                      {{"aa bb", 2}, q}});
    CStringArray lines;
    prediction.table.SummaryLines(CMatingOutcomeTable::kPhenotypeRows, lines);
    ASSERT_EQ(lines.GetSize(), 4);
    // Genotypes with at least one A and one B add up to 1 + 2 + 2 + 4 = 9 sixteenths, which is
    // 56.25%.
    EXPECT_EQ(lines[0], "56.25%  Agouti Black");
    // Agouti alone and Black alone both have 3/16, so only the percentage is compared and their
    // order is left open.
    EXPECT_EQ(lines[1].Left(7), "18.75% ");
    EXPECT_EQ(lines[2].Left(7), "18.75% ");
    // aa bb has no description: it is named as the outcome lines name it.
    EXPECT_EQ(lines[3], "6.25%   " + SubstitutedTerms("~Unknown~ ~phenotype~"));
}

TEST(MatingPrediction, LethalOutcomesAreRemovedAndTheRestRenormalised)
{
    // Without ee, 0.75 of the offspring remain, and dividing by that gives 0.25 / 0.75 = 1/3 and
    // 0.5 / 0.75 = 2/3.
    ExpectOutcomes(Prediction("[genes G]\ngene E E, e\nee lethal\n", "Ee", "Ee").Get(),
                   {{{"EE", 2}, 1.0 / 3}, {{"Ee", 2}, 2.0 / 3}});
    // Nothing survives, and nothing is shared out.
    Prediction all("[genes G]\ngene E E, e\nalways lethal\n", "Ee", "Ee");
    // A mating without survivors is a valid result with an empty table, not a refusal with a
    // message.
    EXPECT_EQ(all.message, "");
    EXPECT_EQ(all.table.GetOutcomeCount(), 0);
}

TEST(MatingPrediction, XLinkedGeneSplitsBySex)
{
    // The father has one allele and "!" in the second place. Daughters get his A, sons get none
    // from him, and either receives A or a from the mother with equal chance.
    Prediction prediction("[genes G]\ngene A A, a\nX-link A\n", "Aa", "A!");
    ExpectOutcomes(prediction.Get(),
                   {{{"AA", 0}, 0.25}, {{"Aa", 0}, 0.25}, {{"A!", 1}, 0.25}, {{"a!", 1}, 0.25}});
    CStringArray lines;
    prediction.table.OutcomeLines(lines, true);
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "25.00%  AA (F)");
    // The printed line leaves out the absent allele that Get shows as "a!".
    EXPECT_EQ(lines[3], "25.00%  a (M)");
}

// With zw the mother is the parent with a single allele. Sons get her A plus one of the father's
// two alleles; daughters have only the father's, written behind the "!" because the mother's place
// comes first.
TEST(MatingPrediction, ZLinkedGeneUnderZW)
{
    // Daughters have their mother's W where the sons have her Z.
    ExpectOutcomes(Prediction("[genes G]\nsexsystem zw\ngene A A, a\nX-link A\n", "A", "Aa").Get(),
                   {{{"AA", 1}, 0.25}, {{"Aa", 1}, 0.25}, {{"!A", 0}, 0.25}, {{"!a", 0}, 0.25}});
}

TEST(MatingPrediction, LinkedGenesKeepTheirPhase)
{
    // The order within the pairs gives the phase: "Aa Bb" has A and B on one homologue. At 10
    // percent recombination the gametes AB and ab get 0.45 each, Ab and aB 0.05 each, and the
    // father adds only a b.
    Prediction prediction("[genes G]\ngene A A, a\ngene B B, b\nlink A B 10\n", "Aa Bb", "aa bb");
    ExpectOutcomes(prediction.Get(),
                   {{{"Aa Bb", 2}, 0.45}, {{"aa bb", 2}, 0.45}, {{"Aa bb", 2}, 0.05}, {{"aa Bb", 2}, 0.05}});
    // The mother with A and b on one homologue gives the other pair of recombinants.
    ExpectOutcomes(Prediction("[genes G]\ngene A A, a\ngene B B, b\nlink A B 10\n", "Aa bB", "aa bb").Get(),
                   {{{"Aa Bb", 2}, 0.05}, {{"aa bb", 2}, 0.05}, {{"Aa bb", 2}, 0.45}, {{"aa Bb", 2}, 0.45}});
}

TEST(MatingPrediction, PolygenesTakeTheMidParentValue)
{
    const char* config = "[genes G]\ngene E E, e\npolygene size places=1\npolygene weight places=1\n";
    Prediction prediction(config, "Ee size=10 weight=3", "ee size=20-30");
    ASSERT_EQ(prediction.table.GetOutcomeCount(), 2);
    const CGeneticsConfigParser& section = prediction.Section();
    for (int i = 0; i < 2; ++i) {
        const CGenotype& values = prediction.table.GetOutcome(i).m_polygeneValues;
        // Weight is known for the mother alone, so size is the only value the offspring have.
        ASSERT_EQ(values.GetCount(), 1);
        const CGeneEntry* size = values.Find(section.FindGene("size"));
        ASSERT_NE(size, nullptr);
        // The father's range counts as its middle, 25, and the mean with the mother's 10 is 17.5.
        // Both outcomes carry it, whatever their alleles of E.
        EXPECT_DOUBLE_EQ(size->m_dValue, 17.5);
    }
}

TEST(MatingPrediction, UnknownGenesOfParentsAreLeftOut)
{
    // Neither parent gives B, so no offspring has it; a gene known for one parent only keeps "?".
    ExpectOutcomes(Prediction("[genes G]\ngene E E, e\ngene B B, b\n", "EE", "ee").Get(), {{{"Ee", 2}, 1.0}});
    const Outcomes halfKnown = Prediction("[genes G]\ngene E E, e\ngene B B, b\n", "EE BB", "ee").Get();
    // Only the number of outcomes and their sum are checked; the text for the half-known gene B is
    // left open.
    ASSERT_EQ(halfKnown.size(), 1u);
    EXPECT_NEAR(Sum(halfKnown), 1.0, 1e-12);
}

TEST(MatingPrediction, ManyHeterozygousGenesSumToOneOrAreRefused)
{
    CString genes = "[genes G]\n", genotype;
    for (char letter = 'A'; letter < 'A' + 12; ++letter) {
        genes.AppendFormat("gene %c %c, %c\n", letter, letter, letter + 32);
        // Twelve genes are defined, but the parents' text covers only the first eight; the other
        // four are unknown in both and add no outcomes.
        if (letter < 'A' + 8) genotype.AppendFormat("%c%c ", letter, letter + 32);
    }
    Prediction eight(genes, genotype, genotype);
    EXPECT_EQ(eight.message, "");
    // Three genotypes for each of eight genes: 3^8 = 6561.
    EXPECT_EQ(eight.table.GetOutcomeCount(), 6561);
    // The tolerance is wider than elsewhere because rounding adds up over thousands of terms.
    EXPECT_NEAR(Sum(eight.Get()), 1.0, 1e-9);

    CString twelve;
    for (char letter = 'A'; letter < 'A' + 12; ++letter)
        twelve.AppendFormat("%c%c ", letter, letter + 32);
    Prediction refused(genes, twelve, twelve);
    EXPECT_EQ(refused.message, "too many possible offspring to list");
    // A refused mating leaves no partial list behind; twelve genes would have given 3^12 = 531441
    // genotypes.
    EXPECT_EQ(refused.table.GetOutcomeCount(), 0);
}

TEST(MatingOutcomeTable, PercentTextsAndFormCodes)
{
    // Texts are padded to seven characters, the length of "100.00%", even with one decimal place,
    // so that the lines of a report align.
    EXPECT_EQ(FormatPercentPadded(0.5, 2), "50.00% ");
    EXPECT_EQ(FormatPercentPadded(1.0, 2), "100.00%");
    EXPECT_EQ(FormatPercentPadded(1.0 / 3, 1), "33.3%  ");
    // Indexed by kind - 1, so kind 2 has code 7 and kind 7 has code 5. The loop checks that the
    // two functions undo each other.
    const int codes[] = {1, 7, 2, 3, 4, 6, 5};
    for (int kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(GetFormSubjectCode(kind), codes[kind - 1]);
        int back = 0;
        EXPECT_TRUE(GetFormSubjectKind(codes[kind - 1], back));
        EXPECT_EQ(back, kind);
    }
    // The directions differ on unknown input: a kind out of range falls back to code 1, while an
    // unknown code is refused.
    EXPECT_EQ(GetFormSubjectCode(9), 1);
    int kind = 0;
    EXPECT_FALSE(GetFormSubjectKind(8, kind));
}

TEST(MatingOutcomeTable, LinesMergeAcrossSexesAndLeaveOutAssumedCommonGenes)
{
    const char* config = "[genes G]\ngene E E, e\ngene B B, b\nBB assumed\nalways goto R\n"
                         "[rules R]\nbaseon G\nE- say Black\nee say Red\n";
    // B is BB in every outcome, and assumed: the lines name E alone.
    Prediction prediction(config, "Ee BB", "ee BB");
    EXPECT_EQ(prediction.table.Report(ReportOutcomeGenotypes, ReportSeparatorSemicolon),
              "50.00%  Ee; 50.00%  ee");
    EXPECT_EQ(prediction.table.Report(ReportPhenotypes, ReportSeparatorNewLine),
              "50.00%  Black\n50.00%  Red");
    // Only the assumed genes left: the default genotype.
    Prediction assumedOnly(config, "BB", "BB");
    // E is unknown in both parents and B is left out as assumed, so no gene remains to be named.
    EXPECT_EQ(assumedOnly.table.Report(ReportOutcomeGenotypes, 0), "100.00% [Default]");

    // A daughter and a son of one genotype and phenotype make one line without a marker.
    CMatingOutcomeTable table;
    // A table filled by hand needs its section set, since no prediction has done it.
    table.SetSection(&prediction.Section());
    for (int sex : {kSexFemale, kSexMale}) {
        CMatingOutcome& outcome = table.AddOutcome();
        outcome.m_dProbability = 0.25;
        outcome.m_nSex = sex;
        outcome.m_genotype = ReadGenotype(prediction.Section(), "Ee");
        // Points into the configuration held by prediction, which therefore must outlive this
        // table.
        outcome.m_pSection = &prediction.Section();
    }
    CMatingOutcome& son = table.AddOutcome();
    son.m_dProbability = 0.5;
    son.m_nSex = kSexMale;
    son.m_genotype = ReadGenotype(prediction.Section(), "ee");
    son.m_pSection = &prediction.Section();
    // The two Ee outcomes of 0.25 merge to 50% and lose their sex, while ee occurs only in a son
    // and keeps (M). That suffix was set up when prediction was constructed.
    EXPECT_EQ(table.Report(ReportOutcomesWithPhenotypes, ReportSeparatorNewLine),
              "50.00%  Ee - Black\n50.00%  ee - Red (M)");
}

// A phenotype the configuration does not describe is named, as in the outcome lines, not left blank.
TEST(MatingOutcomeTable, ASummaryRowWithoutAPhenotypeIsNamedUnknown)
{
    CMatingOutcomeTable table;
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "", 1.0);
    CStringArray lines;
    table.SummaryLines(CMatingOutcomeTable::kPhenotypeRows, lines);
    ASSERT_EQ(lines.GetSize(), 1);
    // The expected name goes through the same term substitution, so the check does not depend on
    // the terms in force.
    EXPECT_EQ(lines[0], "100.00% " + SubstitutedTerms("~Unknown~ ~phenotype~"));
}

TEST(MatingOutcomeTable, SummaryRowsOfOnePhenotypeBecomeOneRow)
{
    // Marked rows are recognised by these suffixes, so they must be known before the merge.
    UseStandardSexSuffixes();
    CMatingOutcomeTable table;
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "Black (F)", 0.25);
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "Red (F)", 0.125);
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "Black (M)", 0.25);
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "Black", 0.25);
    table.AddToSummaryRow(CMatingOutcomeTable::kPhenotypeRows, "Red (F)", 0.125);
    // Black (F), Black (M) and the unmarked Black become one row of 3 * 0.25 = 0.75. The two Red
    // (F) rows add up to 0.25.
    table.MergeSexMarkedRows(CMatingOutcomeTable::kPhenotypeRows);
    CStringArray lines;
    table.SummaryLines(CMatingOutcomeTable::kPhenotypeRows, lines);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0], "75.00%  Black");
    EXPECT_EQ(lines[1], "25.00%  Red (F)"); // no other row to merge with
}
