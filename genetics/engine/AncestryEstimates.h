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

class CAnimalGeneticsCache;
class CGeneticsConfigParser;

// Whether an individual of the sex (0 female, 1 male) has a maternal (*m = 1) and a paternal (*f = 1)
// allele of a gene of the sex linkage under the section's sex system.
void GetAlleleSlotSources(const CGeneticsConfigParser& section, int sexLinkage, int sex, int& m, int& f);

// One parent of a subject or mating with its ancestry: the parent links within the generations asked
// for, and the genotypes of those animals read under one genes section, each as the sex it stands in
// the pedigree as (a mother female, a father male). Estimates are remembered per animal, sex and allele
// (per polygene), as the same ancestor is reached through many paths in an inbred pedigree; they hold
// for as long as the object, which is made afresh for each report or analysed record.
class CAncestryEstimates
{
public:
    CAncestryEstimates(const CGeneticsConfigParser& genesSection, CAnimalGeneticsCache& genetics);
    CAncestryEstimates(const CAncestryEstimates&) = delete;
    CAncestryEstimates& operator=(const CAncestryEstimates&) = delete;

    // Loads the parent links of the animal and its ancestors over `generations` further generations.
    void Load(int parent, int generations);

    // The probability that an animal taken as the sex (0, 1) passes the allele in a slot of its
    // offspring; kNone stands for an animal that is not known.
    double EstimateAllele(int animal, int sex, UINT allele);
    // The value of the polygene the animal taken as the sex can be expected to have; an unknown animal
    // has the default.
    double EstimatePolygene(int animal, int sex, UINT gene, double defaultValue);

private:
    const CGeneticsConfigParser& m_section;
    CAnimalGeneticsCache& m_genetics;
    CAncestorCollector m_collector;
    std::unordered_map<uint64_t, double> m_alleleCache;   // by animal, sex and allele
    std::unordered_map<uint64_t, double> m_polygeneCache; // by animal, sex and gene
};
