#include "records/matings/MatingRegistration.h"

#include "records/matings/MatingIndexes.h"
#include "records/matings/MatingSchema.h"

const CRecordSchema& RegisterMatingRecordType()
{
    return MatingSchema();
}

const CRecordSchema& RegisterTrialMatingRecordType()
{
    return TrialMatingSchema();
}

void CreateMatingDefaultIndexes(CRegister& matings)
{
    CreateMatingIndexes(matings);
}

void CreateTrialMatingDefaultIndexes(CRegister& trialMatings)
{
    CreateTrialMatingIndexes(trialMatings);
}
