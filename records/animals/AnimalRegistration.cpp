#include "records/animals/AnimalRegistration.h"

#include "records/animals/AnimalListRows.h"
#include "records/animals/AnimalSchema.h"

const CRecordSchema& RegisterAnimalRecordType()
{
    SetAnimalListRowFiller(FillAnimalListRow);
    return AnimalSchema();
}
