#pragma once
// The pedigree estimates of the gene probability report and analysis: how likely an animal passes a
// given allele to its offspring, and what value of a polygene it can be expected to have, worked back
// through one side of a subject's ancestry. Written genotypes answer for themselves; an animal without
// one answers through its parents, and where the loaded ancestry ends the population's background
// frequency (or the polygene's default) stands in.

#include "genetics/engine/Genotype.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CGeneticsConfigParser;
class CRegister;

// Whether an individual of the sex (0 female, 1 male) has a maternal (*m = 1) and a paternal (*f = 1)
// allele of a gene of the sex linkage under the section's sex system.
void GetAlleleSlotSources(const CGeneticsConfigParser& section, int sexLinkage, int sex, int& m, int& f);

// One parent of a subject or mating with its ancestry: the parent links within the generations asked
// for and the genotypes written for those animals, read once each under one genes section. Estimates
// are remembered per animal, sex and allele (per polygene), as the same ancestor is reached through
// many paths in an inbred pedigree; they hold for as long as the object, which is made afresh for each
// report or analysed record.
class CAncestryEstimates
{
public:
    CAncestryEstimates(const CGeneticsConfigParser& genesSection, CRegister& animals);
    CAncestryEstimates(const CAncestryEstimates&) = delete;
    CAncestryEstimates& operator=(const CAncestryEstimates&) = delete;

    // Loads the parent (taken as the sex, 0 or 1) and its ancestors over `generations` further
    // generations. An animal without genotype text, or whose text does not read, has no genotype.
    void Load(int parent, int parentSex, int generations);

    // The probability that an animal taken as the sex (0, 1) passes the allele in a slot of its
    // offspring; kNone stands for an animal that is not known.
    double EstimateAllele(int animal, int sex, UINT allele);
    // The value of the polygene the animal can be expected to have; an unknown animal has the default.
    double EstimatePolygene(int animal, UINT gene, double defaultValue);

    // The loaded genotype of the animal; null when it has none.
    const CGenotype* FindGenotype(int animal) const;

private:
    void CollectGenotypes(int animal, int sex, int generations);

    const CGeneticsConfigParser& m_section;
    CRegister& m_animals;
    CAncestorCollector m_collector;
    std::vector<CGenotype> m_genotypes;
    std::unordered_map<int, size_t> m_positions;          // by record number, into m_genotypes
    std::unordered_map<int, int> m_generationsRead;       // the most generations each animal was read with
    std::unordered_map<uint64_t, double> m_alleleCache;   // by animal, sex and allele
    std::unordered_map<uint64_t, double> m_polygeneCache; // by animal and gene
};
