/*
 * Checks the calls that start from animals rather than from parsed genotypes: expected offspring
 * as text, the rules check of a mating, the genotype of one animal, and a genotype compared with
 * its parents. Animals are small maps from field id to text, and the configuration is loaded from
 * a scratch folder. The breed picks the genes section through the usefor lines, the genotype text
 * is read against that section, and only then is a mating predicted. Much of the testing is about
 * the exact reason given when one of these stages fails.
 */
#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/GeneticsFieldIds.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeVerification.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingEntryPoints.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/UserGenetics.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct CTestAnimal : CGeneticsFieldSource
{
    std::map<UINT, CString> values;
    bool GetFieldText(UINT fieldId, CString& text) const override
    {
        const auto found = values.find(fieldId);
        // A field that was not set gives false, whereas one set to an empty text gives true with
        // that text.
        if (found == values.end()) return false;
        text = found->second;
        return true;
    }
};

CTestAnimal Animal(const char* genotype, const char* breed = "")
{
    CTestAnimal animal;
    // Both fields are set even when empty, so an animal made here has a genotype field without
    // content rather than none.
    animal.values[kGenotypeField] = genotype;
    animal.values[GetGeneticsFieldId("Breed")] = breed;
    return animal;
}

// Two breeds under different genes sections; Rex animals have E assumed.
constexpr const char* kConfiguration = "[genes Cavy]\ngene E E, e\nusefor Breed=Self\n"
                                       "[genes Rex]\ngene E E, e\nEE assumed\nusefor Breed=Rex\n";

// The configuration loaded from a scratch folder for the test, unloaded after it.
struct MatingEntryPoints : ::testing::Test
{
    MatingEntryPoints()
    {
        // The messages take their role words from these terms, which is why the expected texts say
        // dam and sire.
        AddTerm("mother", "dam", 0);
        AddTerm("father", "sire", 0);
        AddTerm("genotype", "genotype", 0);
        SetGeneticsFolder(folder.Path());
    }
    ~MatingEntryPoints() override
    {
        // Done in the body because the scratch folder, a member, is destroyed only afterwards.
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
    }
    void Load(const char* text)
    {
        folder.Write("Genetics.Txt", text);
        CString error;
        // A failed ASSERT leaves only this helper; the calling test runs on without a
        // configuration.
        ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
    }

    CScratchFolder folder;
};

} // namespace

TEST_F(MatingEntryPoints, ReasonsAreShownBehindUnavailable)
{
    UnloadGeneticsConfiguration();
    const CTestAnimal self = Animal("Ee", "Self"), rex = Animal("ee", "Rex");
    EXPECT_EQ(GetExpectedOffspringText(&self, &self, ReportOutcomeGenotypes, 0),
              CString("unavailable - ") + kGeneticsUnavailableMessage);
    Load(kConfiguration);
    // The mother is the first argument and the father the second, so a null second animal is
    // reported as the sire.
    EXPECT_EQ(GetExpectedOffspringText(&self, nullptr, 1, 0), "unavailable - sire not defined");
    EXPECT_EQ(GetExpectedOffspringText(nullptr, &self, 1, 0), "unavailable - dam not defined");
    // Both sections define the same gene E, but the parents must share the section itself: Self
    // leads to Cavy and Rex to Rex.
    EXPECT_EQ(GetExpectedOffspringText(&self, &rex, 1, 0),
              "unavailable - dam and sire use different genetic rules");
    const CTestAnimal badText = Animal("Eq", "Self");
    // The section has no allele q. The first 34 characters are compared, enough to show which
    // parent is at fault without fixing the detail that follows.
    EXPECT_EQ(GetExpectedOffspringText(&self, &badText, 1, 0).Left(34), "unavailable - error in sire genoty");
}

TEST_F(MatingEntryPoints, PredictsFromTextsAndAssumedAlleles)
{
    Load(kConfiguration);
    const CTestAnimal self = Animal("Ee", "Self");
    // The likeliest genotype comes first: Ee arises in two of the four allele combinations, EE and
    // ee in one each.
    EXPECT_EQ(GetExpectedOffspringText(&self, &self, ReportOutcomeGenotypes, ReportSeparatorSemicolon),
              "50.00%  Ee; 25.00%  EE; 25.00%  ee");
    // Rex parents without any genotype text are EE by assumption, which the lines leave out.
    const CTestAnimal rex = Animal("", "Rex");
    CMatingOutcomeTable table;
    EXPECT_EQ(CheckMatingGeneticRules(&rex, &rex, table), "");
    // EE with EE can give only EE, so the single outcome has the whole probability.
    ASSERT_EQ(table.GetOutcomeCount(), 1);
    EXPECT_DOUBLE_EQ(table.GetOutcome(0).m_dProbability, 1.0);
}

TEST(ExpectedOffspringField, ModesMapToTheReportsTheyName)
{
    // Modes 1 and 4 are translated to a named report, while the three phenotype reports below
    // already have their own value as the mode.
    EXPECT_EQ(GetExpectedOffspringReportMode(1), ReportOutcomeGenotypes);
    EXPECT_EQ(GetExpectedOffspringReportMode(4), ReportOutcomesWithPhenotypes);
    for (int mode : {ReportPhenotypes, ReportPhenotypesWithCarriedTraits, ReportCarriedTraits})
        EXPECT_EQ(GetExpectedOffspringReportMode(mode), mode);
}

TEST_F(MatingEntryPoints, TooManyOffspringAreRefused)
{
    CString genes = "[genes G]\nusefor all\n", genotype;
    for (char letter = 'A'; letter < 'A' + 12; ++letter) {
        // Adding 32 turns an ASCII capital into its small letter, giving "gene A A, a" up to "gene
        // L L, l". With both parents heterozygous for 12 genes there would be 3^12 = 531441
        // genotypes.
        genes.AppendFormat("gene %c %c, %c\n", letter, letter, letter + 32);
        genotype.AppendFormat("%c%c ", letter, letter + 32);
    }
    Load(genes);
    const CTestAnimal parent = Animal(genotype);
    EXPECT_EQ(GetExpectedOffspringText(&parent, &parent, 1, 0),
              "unavailable - too many possible offspring to list");
}

TEST_F(MatingEntryPoints, AnimalGenotypeFailures)
{
    Load(kConfiguration);
    const CUserGenetics& config = *GetGeneticsConfiguration();
    CAnimalGenotype genotype;
    CString error;
    CTestAnimal self = Animal("Ee", "Self");
    // The genotype text is good; the unknown sex alone makes the call fail.
    EXPECT_FALSE(PredictGenotype(config, self, kSexUnknown, 0, genotype, error));
    EXPECT_EQ(error, "cannot determine genotype when the sex is not known");
    const CTestAnimal empty = Animal("", "Self");
    // With GenotypeNameRole the message names the animal by its part in a mating, here sire
    // because the sex is male.
    EXPECT_FALSE(PredictGenotype(config, empty, kSexMale, GenotypeNameRole, genotype, error));
    EXPECT_EQ(error, "cannot determine genotype of sire");
    // No usefor line covers the breed Lop, so no section can be chosen for it.
    const CTestAnimal stray = Animal("Ee", "Lop");
    EXPECT_FALSE(PredictGenotype(config, stray, kSexFemale, 0, genotype, error));
    EXPECT_EQ(error.Left(30), "unable to determine gene rules");
    // The combined text joins the genotype fields in their order.
    self.values[kBreedGenotypeField] = "ee";
    self.values[kEyeColourGenotypeField] = "EE";
    // The breed genotype comes first, then the genotype itself, then the eye colour, whatever
    // order the fields were set in.
    EXPECT_EQ(GetCombinedGenotype(self), "ee Ee EE");
    const CTestAnimal rex = Animal("", "Rex");
    // With these two flags an empty text is accepted, unlike for the Self animal above, and the
    // assumed EE of the Rex section is given in m_assumed.
    ASSERT_TRUE(
        PredictGenotype(config, rex, kSexFemale, GenotypeAddAssumed | GenotypeWithoutText, genotype, error));
    EXPECT_EQ(genotype.m_pSection, config.FindSection("Rex"));
    EXPECT_EQ(genotype.m_assumed.ToText(*genotype.m_pSection), "EE");
}

TEST_F(MatingEntryPoints, GenotypeVerifiedAgainstTheParents)
{
    AddTerm("genotypes", "genotypes", 0);
    AddTerm("animal", "animal", 0);
    Load("[genes G]\ngene E E, e\ngene B B, b\nusefor all\n");
    // The mother can pass on only E b and the father only e b, so Ee bb is the one possible
    // offspring.
    const CTestAnimal mother = Animal("EE bb"), father = Animal("ee bb");
    // The father is a parameter that hides the outer variable, so a case can pass null for him;
    // the mother is the same throughout. Messages are joined with "|", so an unexpected second one
    // would show in the comparison. Their first letter tells the kind: E for a genotype that does
    // not fit or cannot be checked, W for a suggestion.
    const auto verify = [&](const char* genotype, int sex, const CTestAnimal* father, bool always) {
        CStringArray messages;
        CMatingOutcomeTable possible;
        VerifyGenotype(Animal(genotype), sex, &mother, father, always, messages, possible);
        CString joined;
        for (INT_PTR i = 0; i < messages.GetSize(); ++i)
            joined += (i ? "|" : "") + messages[i];
        return joined;
    };
    // Saying nothing about gene B is no mismatch and brings no message.
    EXPECT_EQ(verify("Ee", kSexFemale, &father, false), "");
    EXPECT_EQ(
        verify("ee", kSexFemale, &father, false),
        "Ethe genotype of this animal does not match any of the possible genotypes that can arise according "
        "to the parent genotypes");
    // The parents decide the allele the text leaves unknown.
    EXPECT_EQ(verify("E-", kSexMale, &father, false),
              "Wthe genotypes of the parents suggest that E- should be replaced with Ee");
    // Quiet without a father or sex unless asked to report always.
    EXPECT_EQ(verify("ee", kSexFemale, nullptr, false), "");
    EXPECT_EQ(verify("ee", kSexUnknown, &father, false), "");
    EXPECT_EQ(verify("ee", kSexUnknown, &father, true),
              "Ecannot verify genotype because the sex has not been set");
    // With always set, the reason for the failed prediction is appended in the same words that the
    // offspring text uses.
    EXPECT_EQ(verify("ee", kSexFemale, nullptr, true),
              "Eunable to determine genetic makeup of offspring that could be obtained from parents - sire "
              "not defined");
}
