#pragma once
// A small genes section for the tests: discrete genes by their declarations, with sex linkage and a
// polygene, built through the same calls the configuration statements make.

#include "records/genetics/engine/GeneticsConfigParser.h"

#include <gtest/gtest.h>

// Adds a gene with its declaration; the test fails when the declaration does.
inline UINT AddSpecifiedGene(CGeneticsConfigParser& section, const char* name, const char* declaration,
                             bool polygene = false, int sexLinkage = kAutosomal)
{
    const UINT gene = section.AddGene(name, polygene);
    EXPECT_EQ(section.GetGene(gene)->ParseDeclaration(section, declaration), "") << name;
    section.GetGene(gene)->SetSexLinkage(sexLinkage);
    return gene;
}

// Genes E (E, e) and B (B, b), the X-linked gene R (R, r), the Y-linked gene Y (Yh, yh) and the
// polygene size (places 1, ranges S 0-10, M 10-20, L 20-30).
struct CGeneticsFixture
{
    explicit CGeneticsFixture(int sexSystem = CGeneticsConfigParser::kSexSystemXY)
    {
        section.SetKind(CGeneticsConfigParser::kGenesSection);
        section.SetSexSystem(sexSystem);
        e = AddSpecifiedGene(section, "E", "E, e");
        b = AddSpecifiedGene(section, "B", "B, b");
        r = AddSpecifiedGene(section, "R", "R, r", false, kSharedSexLinked);
        y = AddSpecifiedGene(section, "Y", "Yh, yh", false, kUnsharedSexLinked);
        size = AddSpecifiedGene(section, "size", "places=1 ranges=0,S,10,M,20,L,30", true);
        section.FindAmbiguousPairs();
    }

    UINT Symbol(const char* name) const
    {
        UINT code = 0;
        EXPECT_EQ(section.LookupSymbol(name, 0, code), "") << name;
        return code;
    }

    CGeneticsConfigParser section;
    UINT e, b, r, y, size;
};
