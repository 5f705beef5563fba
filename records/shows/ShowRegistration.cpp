/*
 * Forwards both start-up entry points to the schema and index builders, keeping no state.
 */
#include "records/shows/ShowRegistration.h"

#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowSchema.h"

const CRecordSchema& RegisterShowRecordType()
{
    return ShowSchema();
}

void CreateShowDefaultIndexes(CRegister& shows)
{
    CreateShowIndexes(shows);
}
