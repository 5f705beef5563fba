// The "ExpectedOffspring" field of a mating: its mode and format read from the parameters, and the
// prediction for the parents of the register through the chain of pair reports.

#include "records/genetics/engine/ExpectedOffspringField.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "forms/render/BracketMarkup.h"
#include "records/matings/MatingPredictionsText.h"
#include "records/matings/PairReports.h"
#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "tests/support/ScratchFolder.h"
#include "text/Split.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

namespace {

constexpr const char* kCavyGenes = "[genes Cavy]\ngene E E, e\nusefor all\n";

TEST(ExpectedOffspringField, ParametersOutsideTheirRangeBecomeTheDefaults)
{
    struct CCase
    {
        const char* parameters;
        int mode;
        int format;
    };
    const CCase cases[] = {
        {"", 2, 2}, {"7,1", 2, 1}, {"1,9", 1, 2}, {"5,3", 5, 3}, {"x,0", 2, 2}, {"4", 4, 2}, {"0,-1", 2, 2},
    };
    for (const CCase& c : cases) {
        CStringArray parameters;
        SplitStringAt(c.parameters, parameters, ',', SplitTrim);
        CExpectedOffspringField field;
        ASSERT_TRUE(field.GetReportKey("expectedoffspring", parameters)) << c.parameters;
        EXPECT_EQ(field.m_mode, c.mode) << c.parameters;
        EXPECT_EQ(field.m_format, c.format) << c.parameters;
    }
    CExpectedOffspringField field;
    field.m_mode = 4;
    EXPECT_FALSE(field.GetReportKey("Breedings", CStringArray()));
    EXPECT_EQ(field.m_mode, 2);
}

struct ExpectedOffspringChain : GeneProbabilityFixture
{
    ExpectedOffspringChain() : GeneProbabilityFixture(kCavyGenes)
    {
        AddTerm("genotypes", "genotypes", 0);
        SetGeneticsFolder(folder.Path());
        folder.Write("Genetics.Txt", kCavyGenes);
        CString error;
        EXPECT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE, &error)) << error;
        InstallExpectedOffspringField();
    }
    ~ExpectedOffspringChain() override
    {
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
    }
    CString Report(LPCTSTR arguments, int father, int mother)
    {
        CString text;
        EXPECT_TRUE(
            WritePairReport("ExpectedOffspring", arguments, &animals, father, mother, CPartialDate(), text));
        return text;
    }
    CScratchFolder folder;
};

TEST_F(ExpectedOffspringChain, EachModeListsWhatItNamesAndAMissingParentGivesTheReason)
{
    const int sire = Add("Sam", 1, "Ee"), dam = Add("Dot", 0, "Ee");
    // Mode 1 lists genotypes alone, mode 4 each genotype with its phenotype, one a line.
    EXPECT_EQ(Report("1,3", sire, dam), "50.00%  Ee; 25.00%  EE; 25.00%  ee");
    const CString withPhenotypes = Report("4,1", sire, dam);
    EXPECT_GT(withPhenotypes.Find("\r\n"), 0) << LPCTSTR(withPhenotypes);
    EXPECT_NE(withPhenotypes, Report("1,1", sire, dam));
    EXPECT_EQ(withPhenotypes.Left(10), "50.00%  Ee");
    // Without parameters: phenotypes, comma-separated; an out-of-range mode is the same.
    EXPECT_EQ(Report("", sire, dam), Report("2,2", sire, dam));
    EXPECT_EQ(Report("7,2", sire, dam), Report("2,2", sire, dam));
    EXPECT_EQ(Report("", sire, kUnknown), "unavailable - mother not defined");
}

// The stock "All Information" form as a pair shows it: its fields filled as the record would fill them
// (each prediction from the chain, each parent's genetics lines with `genetics`), then its brackets.
std::string ShownPredictions(ExpectedOffspringChain& chain, int sire, int dam, const char* genetics)
{
    const std::string text = LPCTSTR(BuildMatingPredictionsText(kPredictAllInformation));
    const std::regex field("<([A-Za-z]+)(,([0-9]),1)?>");
    std::string filled;
    auto at = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), field), end; match != end; ++match) {
        filled.append(at, text.cbegin() + match->position());
        const std::string key = (*match)[1];
        if (key == "ExpectedOffspring")
            filled += LPCTSTR(chain.Report((std::string((*match)[3]) + ",1").c_str(), sire, dam));
        else if (key.find("Phenotype") != std::string::npos || key.find("CarriedTraits") != std::string::npos)
            filled += genetics;
        else
            filled += key;
        at = text.cbegin() + match->position() + match->length();
    }
    filled.append(at, text.cend());
    // The protected commas show as commas.
    std::string shown = LPCTSTR(ExpandBracketMarkup(filled.c_str()));
    std::replace(shown.begin(), shown.end(), '\2', ',');
    return shown;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A pair that can be predicted shows every listing and the parents' genetics; one that cannot shows the
// parents' own details and the reason once, where each listing and genetics line would repeat it.
TEST_F(ExpectedOffspringChain, ThePredictionsFormTellsWhyNothingCanBePredictedOnce)
{
    const int sire = Add("Sam", 1, "Ee"), dam = Add("Dot", 0, "Ee");
    const std::string shown = ShownPredictions(*this, sire, dam, "Agouti");
    EXPECT_EQ(Occurrences(shown, "unavailable"), 0u) << shown;
    EXPECT_EQ(Occurrences(shown, "\nExpected "), 5u) << shown;
    EXPECT_EQ(Occurrences(shown, "50.00%  Ee"), 2u) << "the genotypes with and without their phenotypes";
    EXPECT_EQ(Occurrences(shown, "Agouti"), 4u) << "each parent's phenotype and carried traits";

    // Without a mother the reason is hers, told once as well.
    const std::string motherless = ShownPredictions(*this, sire, kUnknown, "x");
    EXPECT_EQ(Occurrences(motherless, "mother not defined"), 1u) << motherless;

    UnloadGeneticsConfiguration();
    SetGeneticsFolder(folder.Path("nowhere"));
    LoadGeneticsConfiguration(TRUE, FALSE);
    const std::string unavailable = ShownPredictions(*this, sire, dam, kGeneticsUnavailableMessage);
    EXPECT_EQ(Occurrences(unavailable, kGeneticsUnavailableMessage), 1u) << unavailable;
    EXPECT_NE(unavailable.find("FatherFullTitledName"), std::string::npos) << unavailable;
    EXPECT_NE(unavailable.find("MotherCoatColourGenotype"), std::string::npos) << unavailable;
}

} // namespace
