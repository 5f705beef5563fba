#include "tools/dbgen/HerdRecordTypes.h"

#include "records/contacts/ContactRegistration.h"
#include "records/matings/MatingRegistration.h"

#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <memory>

IMPLEMENT_DYNCREATE(CHerdAnimalRecord, CRecord)

namespace {

// The link ids of each type, the program's own; a back-reference entry names the linking record's link
// by them, and a contact counts the animals it owns and bred by them.
constexpr int kFatherLinkId = 1;
constexpr int kMotherLinkId = 2;
constexpr int kOwnerLinkId = 4;
constexpr int kBreederLinkId = 5;

// The record tag of the stand-in type, apart from those of the record store's other types.
constexpr BYTE kAnimalTag = 0x90;

struct CHerdAnimalType
{
    CHerdAnimalType()
    {
        sexes.Add("Female");
        sexes.Add("Male");
        schema.AddTextField(kHerdAnimalName, 0, "Name\nName\nName\nName\n30", "");
        schema.AddChoiceField(kHerdAnimalMale, 0, "Sex\nSex\nSex\nSex\n6", &sexes, nullptr, -1, -1, -1);
        schema.AddLinkField(kHerdAnimalOwner, 0, "Owner\nOwner\nOwner\nOwner\n20", kHerdContacts,
                            kOwnerLinkId, "owner", 0, 0);
        schema.AddLinkField(kHerdAnimalBreeder, 0, "Breeder\nBreeder\nBreeder\nBreeder\n20", kHerdContacts,
                            kBreederLinkId, "breeder", 0, 0);
        schema.AddLinkField(kHerdAnimalFather, 0, "Father\nFather\nFather\nFather\n30", kHerdAnimals,
                            kFatherLinkId, "father", 0, 0);
        schema.AddLinkField(kHerdAnimalMother, 0, "Mother\nMother\nMother\nMother\n30", kHerdAnimals,
                            kMotherLinkId, "mother", 0, 0);
        schema.AddDateField(kHerdAnimalBorn, 0, "Born\nDate of birth\nBorn\nBorn\n10");
        schema.Finish();
        schema.m_nRecordTag = kAnimalTag;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Animal";
        schema.m_strPluralName = "animals";
        schema.m_pRecordClass = RUNTIME_CLASS(CHerdAnimalRecord);
    }
    CStringArray sexes;
    CRecordSchema schema;
};

template <class TRecord> CRecord* CloneHerdRecord(const TRecord& record)
{
    auto copy = std::make_unique<TRecord>();
    copy->CopyFrom(record);
    return copy.release();
}

} // namespace

const CRecordSchema& HerdAnimalSchema()
{
    static CHerdAnimalType type;
    return type.schema;
}

const CRecordSchema& HerdContactSchema()
{
    return RegisterContactRecordType();
}

const CRecordSchema& HerdMatingSchema()
{
    return RegisterMatingRecordType();
}

CHerdAnimalRecord::CHerdAnimalRecord()
{
    m_pSchema = &HerdAnimalSchema();
    SizeValueArrays();
}

CRecord* CHerdAnimalRecord::Clone() const
{
    return CloneHerdRecord(*this);
}

void AttachHerdRegisters(CRegisterTable& table, CRegister (&registers)[kHerdTypeCount])
{
    registers[kHerdContacts].Attach(table, HerdContactSchema());
    registers[kHerdAnimals].Attach(table, HerdAnimalSchema());
    registers[kHerdMatings].Attach(table, HerdMatingSchema());
}
