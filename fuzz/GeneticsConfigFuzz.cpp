// Genetics configuration texts: sections and their statements, rule lines, notes codes and extension
// blocks, read as the loader reads them. The lines after a line "##extension" are the extension file's;
// the lines after a line "##genotypes" are genotype texts, each read under every section of a
// configuration that loads and described in every mode, with its assumed alleles added and removed.

#include "fuzz/FuzzText.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"

#include <cstdio>

namespace {

void DescribeUnderEverySection(const CUserGenetics& configuration, const CString& text)
{
    for (int i = 0; i < configuration.GetSectionCount(); ++i) {
        const CGeneticsConfigParser& section = configuration.GetSection(i);
        CGenotype genotype;
        if (!CheckAllelePairs(section, text, genotype, kSexUnknown, AllelePairsLenient).IsEmpty()) continue;
        for (int sex = 0; sex < 3; ++sex) {
            CGenotype assumed(genotype);
            section.AddAssumedAlleles(assumed, sex);
            CString name;
            for (int mode = 0; mode < 3; ++mode)
                section.DescribeGenotype(assumed, mode, &name);
            section.RemoveAssumedAlleles(assumed, sex);
        }
        CGeneEntry entry;
        for (int gene = 1; gene <= section.GetGeneCount(); ++gene)
            section.FindAssumedEntry(UINT(gene), kSexUnknown, entry);
    }
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    CStringArray lines;
    SplitLines(lines, FuzzText(data, size));
    CStringArray configLines, extensionLines, genotypes;
    CStringArray* target = &configLines;
    bool extension = false;
    for (const CString& line : lines) {
        if (line == "##extension") {
            target = &extensionLines;
            extension = true;
        } else if (line == "##genotypes") {
            target = &genotypes;
        } else {
            target->Add(line);
        }
    }
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < configLines.GetSize(); ++i)
        numbers.push_back(int(i) + 1);
    CUserGenetics configuration;
    if (!configuration.Parse(configLines, numbers, extension ? &extensionLines : nullptr).IsEmpty()) return;
    for (const CString& text : genotypes)
        DescribeUnderEverySection(configuration, text);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    // The standard configuration as the program ships it, before it is sealed.
    if (FILE* file = std::fopen(PELLIDOR_STANDARD_GENETICS_TEXT, "rb")) {
        FuzzBytes standard;
        for (int c; (c = std::fgetc(file)) != EOF;)
            standard.push_back(BYTE(c));
        std::fclose(file);
        const CString genotypes = "\n##genotypes\nEe Aa Bb CC Pp\ncaca ee\nRnrn ss rxrx\nepe A- size=12\n";
        standard.insert(standard.end(), LPCTSTR(genotypes), LPCTSTR(genotypes) + genotypes.GetLength());
        seeds.push_back(std::move(standard));
    }
    seeds.push_back(
        FuzzTextBytes("desc Test\n[genes G]\n#$own\ngene E E, e\nE- means Dark\nnotes %%dE%% %%pEe%%\n"
                      "[rules R]\nbaseon G\nDark say Black\nee goto R\nEe carries Red\n"
                      "##extension\n#$own\ngene A A, a\nAA assumed\n##genotypes\nEe\nee AA\n"));
    return seeds;
}
