#pragma once
// The fields of each kind that a show record stored in an older version holds, in their stored
// order. Times were never stored before the current version.

#include "persist/IdArray.h"

struct CShowVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray currencies;
    CIdArray links;
    CIdArray counts;
};

// The number of stored versions before the current one: versions 0 to 9.
constexpr int kShowOlderVersionCount = 10;

// The lists of stored version `version`, of which only the low eight bits count; a version of the
// current one or later gives empty lists, since only the older versions are read through them. Built
// once, kept for the run.
const CShowVersionFields& ShowVersionFields(int version);
