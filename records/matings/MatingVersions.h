#pragma once
// The fields of each kind that a mating or trial mating stored in an older version holds, in their
// stored order. Neither type ever stored a time of day before its current version.

#include "persist/IdArray.h"

struct CMatingVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray currencies;
    CIdArray links;
    CIdArray counts;
};

// The lists of stored version `version`, of which only the low eight bits count; the current version
// and later give empty lists, since only older versions are read through them. Built once, kept for
// the run.
const CMatingVersionFields& MatingVersionFields(int version);
const CMatingVersionFields& TrialMatingVersionFields(int version);
