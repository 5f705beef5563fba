#include "app/RecordTypes.h"

#include "records/accounting/AccountingRegistration.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactRegistration.h"
#include "records/matings/MatingRegistration.h"
#include "records/diary/DiaryRegistration.h"
#include "records/health/HealthRegistration.h"
#include "records/shows/ShowRegistration.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <array>

namespace {

// The record of a type not built yet. None is ever filled: a database holding one is not opened.
class CPlaceholderRecord : public CRecord
{
    DECLARE_DYNCREATE(CPlaceholderRecord)
public:
    CPlaceholderRecord() = default;
    CRecord* Clone() const override
    {
        auto* copy = new CPlaceholderRecord;
        copy->CopyFrom(*this);
        return copy;
    }
};

IMPLEMENT_DYNCREATE(CPlaceholderRecord, CRecord)

struct RecordTypeIdentity
{
    ERecordType type;
    const char* internalName;
    BYTE tag;
    const char* pluralName;
};

// In the order the types are described.
constexpr RecordTypeIdentity kRecordTypes[kRecordTypeCount] = {
    {kContactRecords, "Contact", 0x82, "contacts"},
    {kAnimalRecords, "Animal", 0x81, "~animals~"},
    {kMatingRecords, "Mating", 0x95, "matings"},
    {kVetRecords, "VetRec", 0x97, "vet records"},
    {kVaccinationRecords, "JabRec", 0xA1, "vaccinations"},
    {kTrialMatingRecords, "TrialMating", 0x9C, "trial matings"},
    {kAppointmentRecords, "Appt", 0x9F, "appointments and tasks"},
    {kAccountingRecords, "Acct", 0xA0, "accounting records"},
    {kShowRecords, "Showing", 0x96, "show records"},
};

// The description of each register index: a built type's own schema, else its placeholder's.
std::array<const CRecordSchema*, kRecordTypeCount>& Schemas()
{
    static std::array<const CRecordSchema*, kRecordTypeCount> schemas{};
    return schemas;
}

void DescribePlaceholder(CRecordSchema& schema, const RecordTypeIdentity& identity)
{
    schema.m_strTypeName = identity.internalName;
    schema.m_nRecordTag = identity.tag;
    schema.m_strPluralName = identity.pluralName;
    schema.m_pRecordClass = RUNTIME_CLASS(CPlaceholderRecord);
    schema.Finish();
}

const CRecordSchema& DescribeRecordType(const RecordTypeIdentity& identity)
{
    static std::array<CRecordSchema, kRecordTypeCount> placeholders;
    switch (identity.type) {
    case kContactRecords:
        return RegisterContactRecordType();
    case kAnimalRecords:
        return RegisterAnimalRecordType();
    case kMatingRecords:
        return RegisterMatingRecordType();
    case kTrialMatingRecords:
        return RegisterTrialMatingRecordType();
    case kVetRecords:
        return RegisterVetRecordType();
    case kVaccinationRecords:
        return RegisterVaccinationRecordType();
    case kAccountingRecords:
        return RegisterAccountingRecordType();
    case kShowRecords:
        return RegisterShowRecordType();
    case kAppointmentRecords:
        return RegisterAppointmentRecordType();
    default: {
        CRecordSchema& schema = placeholders[size_t(identity.type)];
        DescribePlaceholder(schema, identity);
        return schema;
    }
    }
}

} // namespace

void RegisterRecordTypes()
{
    static const bool described = [] {
        for (const RecordTypeIdentity& identity : kRecordTypes)
            Schemas()[size_t(identity.type)] = &DescribeRecordType(identity);
        return true;
    }();
    (void)described;
}

const CRecordSchema& RecordTypeSchema(int type)
{
    RegisterRecordTypes();
    return *Schemas().at(size_t(type));
}

void MakeDefaultIndexes(CRegister& reg)
{
    if (reg.GetSchema() == Schemas()[kContactRecords])
        CreateContactDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kAnimalRecords])
        CreateAnimalDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kMatingRecords])
        CreateMatingDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kTrialMatingRecords])
        CreateTrialMatingDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kVetRecords])
        CreateVetDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kVaccinationRecords])
        CreateVaccinationDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kAccountingRecords])
        CreateAccountingDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kShowRecords])
        CreateShowDefaultIndexes(reg);
    else if (reg.GetSchema() == Schemas()[kAppointmentRecords])
        CreateAppointmentDefaultIndexes(reg);
}

BOOL IsPlaceholderRecordType(const CRecordSchema& schema)
{
    return schema.m_pRecordClass == RUNTIME_CLASS(CPlaceholderRecord);
}
