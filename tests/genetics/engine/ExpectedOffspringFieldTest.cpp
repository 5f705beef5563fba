// The "ExpectedOffspring" field of a mating: its mode and format read from the parameters, and the
// prediction for the parents of the register through the chain of pair reports.

#include "genetics/engine/ExpectedOffspringField.h"
#include "genetics/engine/LoadedGenetics.h"
#include "records/matings/PairReports.h"
#include "tests/genetics/engine/GeneProbabilityFixture.h"
#include "tests/support/ScratchFolder.h"
#include "text/Split.h"

#include <gtest/gtest.h>

namespace {

// Checks how the field reads its mode and format, and the text it reports for two parents. The
// plain tests call GetReportKey on a field of their own. The chain fixture writes these genes to a
// scratch folder, loads them as the genetics configuration, installs the field and then asks for
// reports by name, so that order of steps matters. The same gene text goes to the base fixture and
// to the file, which keeps the two in agreement.
constexpr const char* kCavyGenes = "[genes Cavy]\ngene E E, e\nusefor all\n";

TEST(ExpectedOffspringField, ParametersOutsideTheirRangeBecomeTheDefaults)
{
    struct CCase
    {
        const char* parameters;
        int mode;
        int format;
    };
    // Mode and format fall back to 2 separately: "7,1" loses its mode but keeps format 1, and "4"
    // keeps its mode and gets the default format.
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
    // A name that is not the field's own is refused, yet the mode still goes from 4 back to 2, so
    // nothing of an earlier key lingers.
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
        // The configuration and its folder are set through free functions and would outlast the
        // fixture, so both are put back while the scratch folder still exists.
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
    // Each parent passes on E or e with equal chance, so of four combinations two are Ee, one EE
    // and one ee: 50, 25 and 25 percent, the largest share first.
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

} // namespace
