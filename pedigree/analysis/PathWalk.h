#pragma once
// The walk over ancestors path by path: every path from the subject up to the generations asked is
// followed, so its work grows with the occurrences, up to 2^(g + 1) - 2 of them. It stops at the first
// circular parentage it meets, then checks the ancestors it found for a loop. The program runs it only
// for a pedigree that holds a loop, under a bound on its steps; it is also the reference the faster
// walk is tested against.

#include "pedigree/analysis/WalkRequest.h"

#include "platform/base/Types.h"

class CParentLinks;

// Fills the outcome's counts (not the time and not the text). FALSE, with the error flag set and the
// counts so far, when `maxSteps` steps of the first phase did not finish it.
BOOL RunPathWalk(const CParentLinks& links, const CWalkRequest& request, CWalkOutcome& outcome,
                 ULONGLONG maxSteps);
