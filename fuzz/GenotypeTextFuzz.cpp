// The genetics configuration's gene declarations and links, and the genotype texts read against the
// section they build. Lines "gene NAME ALLELES" and "polygene NAME PARAMETERS" declare genes, "link N M P Q"
// links gene number N to M, "xlink N" and "ylink N" set sex linkage, "zw" the ZW system; every other line is
// a genotype text, read with each sex and flag combination and its written form read again.

#include "fuzz/FuzzText.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "text/NumberText.h"
#include "text/Split.h"

namespace {

void ReadGenotype(const CGeneticsConfigParser& section, const CString& text)
{
    for (int sex = 0; sex < 3; ++sex) {
        for (int flags = 0; flags < 8; ++flags) {
            CGenotype genotype;
            CStringArray warnings;
            if (!CheckAllelePairs(section, text, genotype, sex, flags, &warnings).IsEmpty()) continue;
            for (int writeFlags : {0, 31}) {
                CGenotype again;
                CheckAllelePairs(section, genotype.ToText(section, writeFlags), again, sex, flags);
                genotype.Matches(again, 0xFFFFF);
            }
        }
    }
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CGeneticsConfigParser section;
    CStringArray lines;
    SplitLines(lines, FuzzText(data, size));
    for (const CString& line : lines) {
        CStringArray tokens;
        SplitString(line, tokens, " ", 0, 3);
        const CString keyword = tokens.IsEmpty() ? CString() : tokens[0];
        int numbers[2] = {0, 0};
        const bool numbered = tokens.GetSize() >= 2 && ParseInt(tokens[1], numbers[0]);
        if ((keyword == "gene" || keyword == "polygene") && tokens.GetSize() == 3) {
            const UINT gene = section.AddGene(tokens[1], keyword == "polygene");
            section.GetGene(gene)->ParseDeclaration(section, tokens[2]);
        } else if (keyword == "link" && numbered && tokens.GetSize() == 3) {
            CStringArray rest;
            SplitString(tokens[2], rest, " ");
            double mother = 0.0, father = 0.0;
            if (rest.GetSize() >= 3 && ParseInt(rest[0], numbers[1]) && ParseDouble(rest[1], mother) &&
                ParseDouble(rest[2], father) && section.GetGene(UINT(numbers[0])))
                section.GetGene(UINT(numbers[0]))->SetLinkage(UINT(numbers[1]), mother, father);
        } else if (keyword == "zw") {
            section.SetSexSystem(CGeneticsConfigParser::kSexSystemZW);
        } else if ((keyword == "xlink" || keyword == "ylink") && numbered &&
                   section.GetGene(UINT(numbers[0]))) {
            section.GetGene(UINT(numbers[0]))
                ->SetSexLinkage(keyword == "xlink" ? kSharedSexLinked : kUnsharedSexLinked);
        } else {
            section.FindAmbiguousPairs();
            section.BuildLinkageGroups();
            ReadGenotype(section, line);
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {FuzzTextBytes(
                "gene E E:60%, e\ngene R R, r\nxlink 2\npolygene size places=1 ranges=0,S,10,M,20,L,30\n"
                "Ee R size=12.5\nE,e r? M\n"),
            FuzzTextBytes("gene A A1, A2\ngene B B1, B2\nlink 1 2 10 20\nA1A2 B1,!\n"),
            FuzzTextBytes("zw\ngene Y Yh, yh\nylink 1\nYh\n!yh\n")};
}
