#pragma once
// The three record types a generated database holds: contacts (the animals' breeders and owners),
// animals and matings. Contacts and matings are the program's own types; the animals stand in for the
// program's type, with the fields of the master field table that a pedigree database needs, so that
// the generated file has the shape of a real one.

#include "records/contacts/ContactFields.h"
#include "records/matings/MatingFields.h"
#include "store/records/Record.h"

class CRecordSchema;
class CRegister;
class CRegisterTable;

// Animal fields.
constexpr int kHerdAnimalName = 15;
constexpr int kHerdAnimalMale = 17;
constexpr int kHerdAnimalOwner = 24;
constexpr int kHerdAnimalBreeder = 25;
constexpr int kHerdAnimalFather = 27;
constexpr int kHerdAnimalMother = 28;
constexpr int kHerdAnimalBorn = 30;
// Contact fields.
constexpr int kHerdContactForename = contact_fields::kForenames;
constexpr int kHerdContactSurname = contact_fields::kSurname;
constexpr int kHerdContactPrefix = contact_fields::kPrefixes;
constexpr int kHerdContactBreeder = contact_fields::kIsBreeder;
// Mating fields.
constexpr int kHerdMatingStart = mating_fields::kStartDate;
constexpr int kHerdMatingBorn = mating_fields::kDateOfBirth;
constexpr int kHerdMatingFather = mating_fields::kFather;
constexpr int kHerdMatingMother = mating_fields::kMother;

// The registers' type indexes, which links and back-references store: the order of attachment, the
// program's own (contacts first).
enum EHerdType
{
    kHerdContacts = 0,
    kHerdAnimals = 1,
    kHerdMatings = 2,
    kHerdTypeCount = 3,
};

const CRecordSchema& HerdAnimalSchema();
const CRecordSchema& HerdContactSchema();
const CRecordSchema& HerdMatingSchema();

class CHerdAnimalRecord : public CRecord
{
    DECLARE_DYNCREATE(CHerdAnimalRecord)
public:
    CHerdAnimalRecord();
    CRecord* Clone() const override;
};

// Attaches the three registers to the table in the order of EHerdType.
void AttachHerdRegisters(CRegisterTable& table, CRegister (&registers)[kHerdTypeCount]);
