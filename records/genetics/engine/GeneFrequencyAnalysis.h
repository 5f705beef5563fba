#pragma once
// The gene frequency analysis: over a chosen set of animals, how often each allele and each genotype
// of the chosen genes of one genes section occurs among females, males and both sexes together, set
// beside the genotype frequencies a Hardy-Weinberg equilibrium would give. The result is one text,
// the report or a short message, which the caller shows whatever it is.

#include "records/genetics/engine/GenotypePairIndex.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CGenotype;
class CGeneticsConfigParser;
class CRecordIterator;
class CRegister;

// The genes an analysis takes when none are chosen, in the order of the analysis dialog's list: every
// discrete gene, or those whose genotype is written in one animal field.
enum
{
    kGeneCategoryAll = 1,
    kGeneCategoryBreed = 2,
    kGeneCategoryCoatColour = 3,
    kGeneCategoryCoatPattern = 4,
    kGeneCategoryEyeColour = 5,
    kGeneCategoryOther = 6,
    kGeneCategoryDisease = 7,
};

// The animal field whose genes a category takes; 0 for every gene (kGeneCategoryAll and unknown ones).
int GetCategoryGenotypeField(int category);

inline constexpr const char* kNoGenesInCategoryMessage = "No genes available in selected category";
inline constexpr const char* kNoAllelesMessage = "No alleles identified for analysis";
inline constexpr const char* kNoDataMessage = "No data to analyse";
inline constexpr const char* kAnalysisCancelledMessage = "Cancelled\n";

struct CGeneFrequencyRequest
{
    int m_nSexFilter = kFrequencyBothSexes; // the animals counted: 0 females, 1 males, 2 both
    bool m_bIncludeAssumed = false;         // the section's assumed alleles added to each genotype
    int m_nCategory = kGeneCategoryAll;
    std::vector<UINT> m_genes; // the genes chosen; none: the discrete genes of the category
};

class CGeneFrequencyAnalysis
{
public:
    CGeneFrequencyAnalysis(const CGeneticsConfigParser& section, const CGeneFrequencyRequest& request);

    // Takes the genes in the order of their names and numbers their pairs; the message when there is
    // nothing to analyse, else empty.
    CString Prepare();
    // Counts one animal of the sex (0, 1) with its genotype. An animal's two alleles are counted as a
    // pair with the smaller code first, whichever order its text gave them in.
    void Count(int sex, const CGenotype& genotype);
    // The report over a sample of the size, its terms replaced by the current words; the message
    // kNoDataMessage when no animal was counted.
    CString Report(int sampleSize);

private:
    struct CGeneCounts
    {
        UINT m_nGene;
        int m_seen[kFrequencyGroups];
        int m_unknown[kFrequencyGroups];
    };

    int& AlleleCount(UINT code, int group)
    {
        return m_alleleCounts[size_t(code) * kFrequencyGroups + size_t(group)];
    }
    int AlleleCount(UINT code, int group) const
    {
        return m_alleleCounts[size_t(code) * kFrequencyGroups + size_t(group)];
    }
    void CountAllele(UINT code, CGeneCounts& counts, int sex);
    void ReportGene(const CGeneCounts& counts, CString& text);
    void ReportGroup(const CGeneCounts& counts, int group, CString& text);
    void ReportAlleles(const CGeneCounts& counts, int group, int known, bool withUnknown,
                       CString& text) const;
    void ReportGenotypes(const CGeneCounts& counts, int group, bool theoretical, CString& text) const;

    const CGeneticsConfigParser& m_section;
    CGeneFrequencyRequest m_request;
    std::vector<CGeneCounts> m_genes; // in the order of their names
    std::vector<int> m_geneSlots;     // by gene number: the position in m_genes, -1 when not analysed
    std::vector<int> m_alleleCounts;  // three cells per allele code
    CGenotypeFrequencyTables m_tables;
    int m_genotyped[kFrequencyGroups] = {};
};

// The analysis over the animals of the iteration in the animal register, with a progress window that
// can cancel it (kAnalysisCancelledMessage, and no report). Only animals whose genotype reads under the
// genes section are counted; the register drops loaded records after each animal.
CString DoGeneFrequencyAnalysis(const CGeneticsConfigParser& section, CRegister& animals,
                                CRecordIterator& iteration, const CGeneFrequencyRequest& request);
