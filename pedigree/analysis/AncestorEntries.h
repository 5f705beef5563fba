#pragma once
// The ancestor entries of a collector's subject (or pair): every ancestor within the generations, or
// only those found on both the father's and the mother's side. The occurrences are counted one
// generation at a time, each distinct (ancestor, side, sex-link state) once with the number of paths
// that reach it, so the work grows with the distinct ancestors times the generations and not with
// the paths. An ancestry holding a loop (an animal recorded as its own ancestor) is walked path by
// path, as the skip on the looping path depends on the path, up to a bound past which the result is
// marked cut.

#include "pedigree/analysis/AncestorEntry.h"

class CAncestorCollector;

// The paths the walk of an ancestry holding a loop follows before the result is cut.
constexpr ULONGLONG kMaxAncestorPaths = ULONGLONG(1) << 24;

struct CAncestorCollection
{
    std::vector<CAncestorEntry> m_entries;
    // The paths from the subject to its ancestors, the number a path-by-path walk would report.
    ULONGLONG m_nPaths = 0;
    // Set when a loop made the walk follow every path and the bound cut it short.
    BOOL m_bCut = FALSE;
};

// Subject sex and sex system as CAncestorCollector names them. The collector's parents must be loaded
// for the generations.
void CollectAllAncestors(const CAncestorCollector& collector, int generations, int subjectSex, int sexSystem,
                         int sortCode, CAncestorCollection& result);
// The ancestors found on both sides; no sex-link shares.
void CollectCommonAncestors(const CAncestorCollector& collector, int generations, int sortCode,
                            CAncestorCollection& result);
