#pragma once
// The nine record types of a database. Each has its register at a fixed index of the database file
// (the register order below); start-up describes them once, in the order contact, animal, mating, vet
// record, vaccination, trial mating, appointment/task, accounting record, show record.

#include "platform/base/Types.h"

class CRecordSchema;
class CRegister;

enum ERecordType
{
    kContactRecords,
    kAnimalRecords,
    kMatingRecords,
    kVaccinationRecords,
    kTrialMatingRecords,
    kVetRecords,
    kAppointmentRecords,
    kAccountingRecords,
    kShowRecords,
    kRecordTypeCount
};

// Describes the nine record types; later calls change nothing.
void RegisterRecordTypes();
// The description of the register index `type` (0 to 8).
const CRecordSchema& RecordTypeSchema(int type);
// The default indexes of a register of one of the program's record types; a register of any other
// schema gets none. Installed with CRegister::SetDefaultIndexesMaker.
void MakeDefaultIndexes(CRegister& reg);
