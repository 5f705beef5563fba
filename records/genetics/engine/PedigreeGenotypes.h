#pragma once
// A subject animal, or the expected offspring of a mating, with its written genotype and the ancestry
// of both its parents, as the gene probability report and analysis need it: the one genes section the
// subject and parents are under, and per allele the chance each parent's slot carries it.

#include "records/genetics/engine/AncestryEstimates.h"
#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"

#include <memory>

class CAnimalGeneticsCache;
class CGeneticsConfigParser;

class CPedigreeGenotypes
{
public:
    // Any of the three may be CAncestorCollector::kNone; a mating has no subject. The animals are read
    // through the cache.
    CPedigreeGenotypes(CAnimalGeneticsCache& genetics, int subject, int mother, int father);

    // Finds the genes section of the subject and the parents: a message when one of them has none, none
    // of them has one, or they differ; else empty. The mother's section is used, else the father's,
    // else the subject's.
    CString FindSection();
    const CGeneticsConfigParser& GetSection() const { return *m_pSection; }

    // Reads the subject's genotype as the sex (0, 1, 2) and the ancestry of each parent over
    // generations - 1 further generations.
    void Load(int sex, int generations);

    // The chances that an offspring (or the subject) of the sex (0, 1) has the allele from its mother
    // and from its father; 0 for a slot the sex does not have.
    void GetSlotProbabilities(UINT allele, int sex, double& pm, double& pf);
    // The expected value of the polygene: the subject's own, else the mean of the parents' estimates
    // with the default standing for what is not known.
    double EstimatePolygene(UINT gene, double defaultValue);

private:
    CString FindAnimalSection(int animal, const CGeneticsConfigParser*& section, const char* role);

    CAnimalGeneticsCache& m_genetics;
    int m_nSubject, m_nMother, m_nFather;
    const CGeneticsConfigParser* m_pSection = nullptr;
    const CGenotype* m_pSubject = nullptr; // the subject's written genotype
    // The cache's two workspaces, loaded for this subject.
    CAncestryEstimates* m_pMotherSide = nullptr;
    CAncestryEstimates* m_pFatherSide = nullptr;
};

// Probability kinds of the report and the analysis.
enum
{
    kProbabilityPresent = 1,
    kProbabilityHomozygous = 2,
    kProbabilityHeterozygous = 3,
    kProbabilityAllKinds = 4,
};

// The probability of the kind (1 to 3) from the two slots' chances; 0 for any other kind.
double CombineSlotProbabilities(double pm, double pf, int kind);
