#pragma once
// The gene probability analysis: a set of animals, matings or trial matings ranked by one estimate of
// the gene probability report, the chance an allele is present, homozygous or heterozygous in the
// animal or the mating's offspring, or the expected value of a polygene. Records whose value cannot be
// worked out (no rules, rules that differ, an unknown allele) are listed last as unavailable rather
// than passed off as 0.

#include "records/genetics/engine/Genotype.h"
#include "records/genetics/engine/PedigreeGenotypes.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "platform/base/String.h"

#include <optional>

class CAnimalGeneticsCache;
class CRecordIterator;
class CRegister;
class CUserGenetics;

// The kind of record analysed, which says where its parents are.
enum
{
    kAnalyseAnimals = 0,
    kAnalyseMatings = 1,
    kAnalyseTrialMatings = 2,
};

struct CGeneProbabilityAnalysisRequest
{
    int m_nRecordKind = kAnalyseAnimals;
    // Animals: only those of this sex (2 all); matings: the offspring's sex, 2 the mean of both.
    int m_nSex = kSexUnknown;
    int m_nKind = kProbabilityPresent; // for an allele
    CString m_strPolygene;             // empty for an allele
    CString m_strAllele;               // empty for a polygene
    int m_nGenerations = 1;
    bool m_bAscending = false;
};

// The value for the subject (or the offspring of the pair) taken as the sex, 2 the mean of both
// sexes; none when it cannot be computed. Any of the animals may be CAncestorCollector::kNone; they
// are read through the cache.
std::optional<double> ComputeGeneProbability(CAnimalGeneticsCache& genetics, int sex, int subject, int mother,
                                             int father, int generations, const CString& polygene,
                                             const CString& allele, int kind);

// The ranked list over the records of the iteration in the register (the animal register itself for
// animals), with a progress window; the empty text when the user cancels. The loaded configuration is
// used; its availability message when none is loaded.
CString GeneProbabilityAnalysis(CRegister& records, CRegister& animals, CRecordIterator& iteration,
                                const CGeneProbabilityAnalysisRequest& request);
CString GeneProbabilityAnalysis(const CUserGenetics& config, CRegister& records, CRegister& animals,
                                CRecordIterator& iteration, const CGeneProbabilityAnalysisRequest& request);
