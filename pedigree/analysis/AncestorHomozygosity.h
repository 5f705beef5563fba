#pragma once
// Each common ancestor's contribution to the subject's homozygosity: Wright's path sum without the
// ancestor's own (1 + F) factor. A pair of paths, one up the mother's side and one up the father's,
// counts at the first common ancestor both pass through that is not inbreeding-locked; a locked
// ancestor takes nothing and stops nothing. The pairs are not enumerated: for every common ancestor
// and pair of depths, the pairs that meet nowhere first are the pairs reaching it less those that met
// first at a common ancestor below it and went on from there, so the work grows with the common
// ancestors and the generations, not with the paths.

#include "pedigree/analysis/AncestorEntry.h"

class CAncestorCollector;

// Sets the homozygosity of the entries (the others get 0) from the collector's loaded parents. Leaves
// the entries untouched for fewer than 2 generations, and returns FALSE, untouched, for an ancestry
// that holds a loop.
BOOL ComputeAncestorHomozygosity(const CAncestorCollector& collector, int generations,
                                 std::vector<CAncestorEntry>& entries);
