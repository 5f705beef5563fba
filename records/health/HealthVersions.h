#pragma once
// The fields of each kind that a vet or vaccination record stored in an older version holds, in their
// stored order. Neither type stored times before its current version.

#include "persist/IdArray.h"

struct CHealthVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray currencies;
    CIdArray links;
    CIdArray counts;
};

// The lists of stored version `version` (only its low eight bits count) of a vet record, versions 0
// to 2, and of a vaccination record, versions 0 to 3; the current version or a later one gives empty
// lists, since only older versions are read through them. Built once, kept for the run.
const CHealthVersionFields& VetVersionFields(int version);
const CHealthVersionFields& VaccinationVersionFields(int version);
