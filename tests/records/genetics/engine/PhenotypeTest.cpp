#include "ConfigTestHelpers.h"
#include "records/genetics/engine/GeneticsConfigParser.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kGenes = "[genes G]\ngene E E, e\ngene B B, b\n";

// The phenotype of the genotype under the last section of the configuration text.
CString Describe(const CString& text, const char* genotype, int mode = DescribePhenotype,
                 CString* name = nullptr)
{
    CUserGenetics config;
    EXPECT_EQ(ParseConfig(config, text), "");
    if (config.GetSectionCount() == 0) return "(no section)";
    const CGeneticsConfigParser& section = config.GetSection(config.GetSectionCount() - 1);
    return section.DescribeGenotype(ReadGenotype(section, genotype), mode, name);
}

} // namespace

TEST(Phenotype, SayAndMasksLinesInOrder)
{
    const CString rules = CString(kGenes) + "[rules R]\nbaseon G\n";
    // The masks line takes E away from the say lines after it.
    EXPECT_EQ(Describe(rules + "E- say Black\nE- masks E\nE- say Dark", "EE"), "Black");
    // Masking the last gene ends the scan, even for lines without a condition.
    EXPECT_EQ(Describe(rules + "always masks E\nalways say Never", "Ee"), "");
    EXPECT_EQ(Describe(rules + "always masks E\nalways say Still", "Ee bb"), "Still");
    // "NUL" stands for nothing, leaving an empty phrase between its neighbours.
    EXPECT_EQ(Describe(rules + "always say A\nalways say NUL\nalways say B (two words)", "EE"),
              "A  B (two words)");
}

TEST(Phenotype, CarriedTraitsByMode)
{
    const CString rules =
        CString(kGenes) + "[rules R]\nbaseon G\nEE say Black\nEe carries Red\nBb carries Brown\n";
    EXPECT_EQ(Describe(rules, "EE Bb", DescribePhenotype), "Black");
    EXPECT_EQ(Describe(rules, "Ee Bb", DescribeCarriedTraits), "Red + Brown");
    // With no term table loaded, the terms show as their bare names.
    EXPECT_EQ(Describe(rules, "EE Bb", DescribeWithCarriedTraits), "Black carrying Brown");
    EXPECT_EQ(Describe(rules, "Ee Bb", DescribeWithCarriedTraits), "carries Red + Brown");
    EXPECT_EQ(Describe(rules, "ee bb", DescribeWithCarriedTraits), "");
}

TEST(Phenotype, GotoHandsTheDescriptionOver)
{
    const CString rules = CString(kGenes) + "[rules Other]\nbaseon G\nalways say Other colour\n"
                                            "[rules Main]\nbaseon G\nee goto other\nalways say Main colour";
    CString name;
    EXPECT_EQ(Describe(rules, "ee", DescribePhenotype, &name), "Other colour");
    EXPECT_EQ(name, "Other");
    EXPECT_EQ(Describe(rules, "EE", DescribePhenotype, &name), "Main colour");
    EXPECT_EQ(name, "Main");

    // A chain back to a section already visited stops there, with that section's name.
    const CString circle = CString(kGenes) +
                           "[rules B]\nbaseon G\nalways goto C\n[rules C]\nbaseon G\nalways goto B\n"
                           "[rules A]\nbaseon G\nalways goto B\nalways say a";
    EXPECT_EQ(Describe(circle, "ee", DescribeWithCarriedTraits, &name), "");
    EXPECT_EQ(name, "B");
}
