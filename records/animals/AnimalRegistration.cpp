#include "records/animals/AnimalRegistration.h"

#include "records/animals/AnimalSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"

const CRecordSchema& RegisterAnimalRecordType()
{
    return AnimalSchema();
}

void CreateAnimalDefaultIndexes(CRegister& animals)
{
    if (!animals.FindIndex("d-uniq")) CreateUniquenessIndex(animals, CColumnList());
}
