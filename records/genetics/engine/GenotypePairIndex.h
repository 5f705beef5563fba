#pragma once
// The genotypes of the gene frequency analysis: every unordered pair of alleles of the analysed genes
// numbered in one index, which addresses the analysis's count table, and the report line of one
// genotype, observed or as a Hardy-Weinberg equilibrium would give it. A pair is always keyed with the
// smaller code first; the special codes, above every allele, stand second.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <unordered_map>
#include <vector>

class CGeneticsConfigParser;

// The sex groups of the analysis, in the order of the count tables' cells.
enum
{
    kFrequencyFemales = 0,
    kFrequencyMales = 1,
    kFrequencyBothSexes = 2,
    kFrequencyGroups = 3,
};

class CGenotypePairIndex
{
public:
    // The pair under the next number (replacing any number it had), then the next number moves on.
    void Add(UINT first, UINT second);
    // A gene's pairs from position start of its allele list a0..an-1: for each d, (ad, ai) for every
    // i from d on, then (ad, unknown).
    void AddGenePairs(const std::vector<UINT>& alleles, size_t start = 0);
    // The pair's number; -1 when it has none.
    int Find(UINT first, UINT second) const;
    int GetCount() const { return m_nNext; }

private:
    std::unordered_map<UINT, int> m_numbers;
    int m_nNext = 0;
};

// The numbers of one analysis and what it counted: three counts per pair number (females, males, both
// sexes) and, per allele code, the allele's frequency among the known alleles of both sexes.
struct CGenotypeFrequencyTables
{
    CGenotypePairIndex m_pairs;
    std::vector<int> m_counts;
    std::vector<double> m_frequencies;
};

// Appends the line of one genotype of the gene for the group: "   ", its genotype text, " - " and its
// description when the section describes it (marked " (~males~)" or " (~females~)" in the both-sexes
// group when the description is for one sex; no line in the group of the other sex), then observed
// ": count/total = percent", no line for a count of 0, or theoretical ": percent" with p(a)^2,
// 2 p(a) p(b), or p(a) for a one-copy genotype (a, absent).
void AppendGenotypeLine(const CGeneticsConfigParser& section, int group, bool theoretical, UINT gene,
                        UINT first, UINT second, const CGenotypeFrequencyTables& tables, int groupTotal,
                        CString& text);
// The lines of the gene's pairs in the order AddGenePairs numbers them; the theoretical lines leave
// out the pairs with the unknown allele.
void AppendGenotypeLines(const CGeneticsConfigParser& section, int group, bool theoretical, UINT gene,
                         const std::vector<UINT>& alleles, const CGenotypeFrequencyTables& tables,
                         int groupTotal, CString& text, size_t start = 0);
