/*
 * Ties each record type to its schema and to the maker of its default indexes. One constant table
 * drives both: RegisterRecordTypes walks it and stores each schema under its register index, and
 * MakeDefaultIndexes walks it again to recognise a register by its schema.
 */
#include "app/RecordTypes.h"

#include "records/accounting/AccountingRegistration.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactRegistration.h"
#include "records/matings/MatingRegistration.h"
#include "records/diary/DiaryRegistration.h"
#include "records/health/HealthRegistration.h"
#include "records/shows/ShowRegistration.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <array>

namespace {

struct RecordTypeDescription
{
    ERecordType type;
    const CRecordSchema& (*describe)();
    void (*makeDefaultIndexes)(CRegister&);
};

// In the order the types are described.
constexpr RecordTypeDescription kRecordTypes[kRecordTypeCount] = {
    {kContactRecords, RegisterContactRecordType, CreateContactDefaultIndexes},
    {kAnimalRecords, RegisterAnimalRecordType, CreateAnimalDefaultIndexes},
    {kMatingRecords, RegisterMatingRecordType, CreateMatingDefaultIndexes},
    {kVetRecords, RegisterVetRecordType, CreateVetDefaultIndexes},
    {kVaccinationRecords, RegisterVaccinationRecordType, CreateVaccinationDefaultIndexes},
    {kTrialMatingRecords, RegisterTrialMatingRecordType, CreateTrialMatingDefaultIndexes},
    {kAppointmentRecords, RegisterAppointmentRecordType, CreateAppointmentDefaultIndexes},
    {kAccountingRecords, RegisterAccountingRecordType, CreateAccountingDefaultIndexes},
    {kShowRecords, RegisterShowRecordType, CreateShowDefaultIndexes},
};

// The description of each register index.
std::array<const CRecordSchema*, kRecordTypeCount>& Schemas()
{
    // Held inside a function so that it exists before its first use, even from another static's
    // initialiser. The slots are null until the types are described.
    static std::array<const CRecordSchema*, kRecordTypeCount> schemas{};
    return schemas;
}

} // namespace

void RegisterRecordTypes()
{
    static const bool described = [] {
        // Stored by register index, not by table position: vet records are described fourth but
        // belong in slot 5. The schema's address is kept, so the object returned must outlive
        // every use. A describe function must not call RecordTypeSchema, as that would re-enter
        // this static's initialiser.
        for (const RecordTypeDescription& description : kRecordTypes)
            Schemas()[size_t(description.type)] = &description.describe();
        return true;
    }();
    (void)described;
}

const CRecordSchema& RecordTypeSchema(int type)
{
    RegisterRecordTypes();
    // A type outside 0 to 8 makes at() throw; a negative one turns into a huge index first.
    return *Schemas().at(size_t(type));
}

void MakeDefaultIndexes(CRegister& reg)
{
    for (const RecordTypeDescription& description : kRecordTypes) {
        // Needs RegisterRecordTypes to have run, since the schemas are compared with the stored
        // slots.
        if (reg.GetSchema() == Schemas()[size_t(description.type)]) {
            description.makeDefaultIndexes(reg);
            return;
        }
    }
}
