#pragma once
// The fields of each kind that an appointment stored in an older version holds, in their stored order.

#include "persist/IdArray.h"

struct CAppointmentVersionFields
{
    CIdArray flags;
    CIdArray texts;
    CIdArray dates;
    CIdArray times;
    CIdArray currencies;
    CIdArray links;
    CIdArray counts;
};

// The number of stored versions before the current one: versions 0 and 1.
constexpr int kAppointmentOlderVersionCount = 2;

// The lists of stored version `version`, of which only the low eight bits count; the current version
// or a later one gives empty lists, since only the older versions are read through them. Built once,
// kept for the run.
const CAppointmentVersionFields& AppointmentVersionFields(int version);
