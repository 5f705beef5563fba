#include "records/animals/AnimalRegistration.h"

#include "records/animals/AnimalSchema.h"

const CRecordSchema& RegisterAnimalRecordType()
{
    return AnimalSchema();
}
