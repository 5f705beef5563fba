#pragma once
// The offspring of a mating, enumerated exactly: each parent's gametes per linkage group with the
// probabilities the section's linkage gives them, combined group by group, with offspring that agree so
// far merged at once, so the work grows with the number of distinct offspring rather than with the
// number of gamete combinations.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"

#include <cstddef>

class CGeneticsConfigParser;
class CMatingOutcomeTable;

// A prediction that would hold more distinct offspring than this stops: no breeder reads such a list,
// and the enumeration would take minutes.
inline constexpr size_t kMaxPredictedOffspring = 100000;

// Fills the table with the offspring of the mother and father genotypes under the genes section: their
// genotypes, probabilities (summing to 1 unless every offspring is lethal), sexes, descriptions and
// summary rows. Returns an empty text, or the reason the table was left empty (too many offspring).
CString PredictOffspring(const CGeneticsConfigParser& section, CMatingOutcomeTable& table,
                         const CGenotype& mother, const CGenotype& father);

// Whether a lethal rule of the section holds for the genotype (one without a condition always does).
bool IsLethal(const CGeneticsConfigParser& section, const CGenotype& genotype);
