#include "records/shows/ShowRegistration.h"

#include "records/shows/ShowSchema.h"

const CRecordSchema& RegisterShowRecordType()
{
    return ShowSchema();
}
