/*
 * Passes each call on to the matching schema or index function; the vaccination schema is built by
 * the first call that asks for it.
 */
#include "records/health/HealthRegistration.h"

#include "records/health/HealthIndexes.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetSchema.h"

const CRecordSchema& RegisterVetRecordType()
{
    return VetSchema();
}

const CRecordSchema& RegisterVaccinationRecordType()
{
    return VaccinationSchema();
}

void CreateVetDefaultIndexes(CRegister& vets)
{
    CreateVetIndexes(vets);
}

void CreateVaccinationDefaultIndexes(CRegister& vaccinations)
{
    CreateVaccinationIndexes(vaccinations);
}
