#pragma once
// The inbreeding coefficient F of a walk's subject (or of the prospective offspring of its mother and
// father) from the ancestors found within the generations asked. Every method computes the additive
// relationship a(x, y), twice the coancestry, with F = a(subject, subject) - 1. The optimisation
// decides how far relationships reach:
// - 1 and 2, strict: the recursion over remaining generation budgets, memoised on (x, budget of x,
//   y, budget of y); an inbred common ancestor counts its own inbreeding with the smaller (1) or the
//   larger (2) of the two budgets that reach it.
// - 3, relaxed with maximal coefficient: the parents of an ancestor found at the last generation stay
//   linked when they were found through a shorter path.
// - 4 (and any other value), relaxed with maximal speed: such ancestors lose their parents.
// The relaxed methods refuse a pedigree whose entry table (40 bytes an ancestor) does not fit in the
// work memory, and compute the relationships by the method of Meuwissen and Luo.

#include "pedigree/analysis/WalkRequest.h"

#include "platform/base/Types.h"

#include <cstddef>

class CKnownCoefficients;
class CParentLinks;

// The bytes an entry of the relaxed methods' table takes in the work memory.
constexpr size_t kInbreedingEntryBytes = 40;

inline BOOL IsStrictOptimisation(int optimisation)
{
    return optimisation == 1 || optimisation == 2;
}
// Whether the relaxed methods' table of the subject and its `ancestors`, with the entry that stands
// for an unknown parent, fits in the work memory.
inline BOOL RelaxedEntriesFit(size_t ancestors, size_t workMemoryBytes)
{
    return kInbreedingEntryBytes * (ancestors + 2) < workMemoryBytes;
}

// The request's coefficient, its generations already clamped. FALSE, with the coefficient 0, when the
// ancestors are more than a walk tells apart or a relaxed method's entry table does not fit in
// `workMemoryBytes`. The ancestors must hold no loop. With `known` (the relaxed methods), the
// coefficients of ancestors whose part of the limited pedigree was met before are taken from there
// instead of traced again, and those traced are kept, as is the request's own under its parents: the
// same figures, bit for bit, as without it.
BOOL ComputeInbreedingCoefficient(const CParentLinks& links, const CWalkRequest& request, int optimisation,
                                  size_t workMemoryBytes, double& coefficient,
                                  CKnownCoefficients* known = nullptr);
