#pragma once
// What a walk over ancestors is asked and what it finds, shared by the walk the program runs and the
// path-by-path walk it falls back on for a pedigree that holds a loop.

#include "pedigree/analysis/InbreedingResult.h"

#include <vector>

class CRecordSet;

enum EWalkKind
{
    // Counts for the inbreeding coefficient, common ancestors included.
    kWalkInbreeding = 0,
    // Only whether a circular parentage is met.
    kWalkCircularity = 1,
    // Every ancestor found is added to the record set.
    kWalkAllAncestors = 2,
    // Every ancestor found on both the father's and the mother's side is added to the record set.
    kWalkCommonAncestors = 3,
};

// At most this many distinct ancestors are told apart; a walk that reaches it sets the error flag.
constexpr int kMaxWalkAncestors = 65534;

struct CWalkRequest
{
    // The subject, or no record for the prospective offspring of the mother and the father.
    int m_nSubject;
    int m_nMother;
    int m_nFather;
    // Already clamped to 2..60.
    int m_nGenerations;
    int m_nKind = kWalkInbreeding;
    // For the two collecting kinds.
    CRecordSet* m_pSet = nullptr;

    BOOL CountsCommon() const { return m_nKind == kWalkInbreeding || m_nKind == kWalkCommonAncestors; }
};

// The counts of the result, and for a circular parentage the animals of the loop: path[k] to
// path[end - 1] of the walk's path, which its text names.
struct CWalkOutcome
{
    CInbreedingResult m_counts;
    std::vector<int> m_loop;
};
