#pragma once
// The fields of each kind that an accounting record stored in an older version holds, in their
// stored order.

#include "persist/IdArray.h"

struct CAccountingVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray times;
    CIdArray currencies;
    CIdArray links;
    CIdArray counts;
};

// The number of stored versions before the current one: versions 0 to 2.
constexpr int kAccountingOlderVersionCount = 3;

// The lists of stored version `version` (0 to 2); any other version gives empty lists, since only the
// older versions are read through them. Built once, kept for the run.
const CAccountingVersionFields& AccountingVersionFields(int version);
