#pragma once
// The fields of each kind that a contact stored in an older version holds, in their stored order.
// Times and links were never stored before the current version.

#include "persist/IdArray.h"

struct CContactVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray currencies;
    CIdArray counts;
};

// The lists of stored version `version` (its low eight bits); versions 8 and above give those of 8,
// whose lists the current version extends. Built once, kept for the run.
const CContactVersionFields& ContactVersionFields(int version);
