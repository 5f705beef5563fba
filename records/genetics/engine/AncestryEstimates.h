#pragma once
// The pedigree estimates of the gene probability report and analysis: how likely an animal passes a
// given allele to its offspring, and what value of a polygene it can be expected to have, worked back
// through one side of a subject's ancestry. Written genotypes answer for themselves; an animal without
// one answers through its parents, and where the loaded ancestry ends the population's background
// frequency (or the polygene's default) stands in.

#include "records/genetics/engine/Genotype.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class CAnimalGeneticsCache;
class CGeneticsConfigParser;
class CParentLinkTable;

// Whether an individual of the sex (0 female, 1 male) has a maternal (*m = 1) and a paternal (*f = 1)
// allele of a gene of the sex linkage under the section's sex system.
void GetAlleleSlotSources(const CGeneticsConfigParser& section, int sexLinkage, int sex, int& m, int& f);

// One parent of a subject or mating with its ancestry: the animals within the generations asked for,
// whose parent links count, and the genotypes of those animals read under one genes section, each as
// the sex it stands in the pedigree as (a mother female, a father male). Estimates are remembered per
// animal, sex and allele (per polygene), as the same ancestor is reached through many paths in an
// inbred pedigree; they hold until the next Load. The object is a workspace kept for a whole analysis:
// what it remembers is kept in arrays by record number, marked with the load it belongs to, so that a
// load neither allocates nor clears them.
class CAncestryEstimates
{
public:
    explicit CAncestryEstimates(CAnimalGeneticsCache& genetics);
    CAncestryEstimates(const CAncestryEstimates&) = delete;
    CAncestryEstimates& operator=(const CAncestryEstimates&) = delete;

    // Starts afresh under the genes section with the parent and its ancestors over `generations`
    // further generations: an animal nearer to the parent than that, by its nearest line, has its
    // parents counted. Loading the same again keeps what was worked out: within the analysis the
    // pedigree does not change, and full siblings follow each other.
    void Load(const CGeneticsConfigParser& genesSection, int parent, int generations);

    // The probability that an animal taken as the sex (0, 1) passes the allele in a slot of its
    // offspring; kNone stands for an animal that is not known.
    double EstimateAllele(int animal, int sex, UINT allele);
    // The value of the polygene the animal taken as the sex can be expected to have; an unknown animal
    // has the default.
    double EstimatePolygene(int animal, int sex, UINT gene, double defaultValue);

private:
    // An estimate kept for an animal as one sex: valid for the load and the allele (or gene) it names.
    struct CKept
    {
        std::uint32_t load = 0;
        UINT key = 0;
        double value = 0.0;
    };

    // The parents of an animal of the loaded ancestry; kNone for any other.
    int GetFather(int animal) const;
    int GetMother(int animal) const;
    BOOL IsLoaded(int animal) const
    {
        return animal >= 0 && size_t(animal) < m_loaded.size() && m_loaded[size_t(animal)] == m_nLoad;
    }
    // The kept estimate of the animal as the sex for the key, or null; `slot` receives where a new one
    // goes (null for a sex that keeps none).
    double* FindKept(std::vector<CKept>& kept, int animal, int sex, UINT key, CKept*& slot);
    void MarkLoaded(int animal);

    const CGeneticsConfigParser* m_pSection = nullptr;
    int m_nParent = CAncestorCollector::kNone;
    int m_nGenerations = 0;
    CAnimalGeneticsCache& m_genetics;
    const CParentLinkTable* m_pTable;
    std::uint32_t m_nLoad = 0;
    // By record number: the load that holds the animal.
    std::vector<std::uint32_t> m_loaded;
    // By record number and sex.
    std::vector<CKept> m_alleles;
    std::vector<CKept> m_polygenes;
    std::vector<int> m_layer;
    std::vector<int> m_nextLayer;
};
