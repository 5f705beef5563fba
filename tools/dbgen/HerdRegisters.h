#pragma once
// The three registers a generated database holds, each of the program's own record type: contacts (the
// animals' breeders and owners), animals and matings, in the program's register order, and the fields
// the generator fills.

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/matings/MatingFields.h"

class CRegister;
class CRegisterTable;

// Animal fields.
constexpr int kHerdAnimalName = animal_fields::kName;
constexpr int kHerdAnimalMale = animal_fields::kSex;
constexpr int kHerdAnimalOwner = animal_fields::kOwner;
constexpr int kHerdAnimalBreeder = animal_fields::kBreeder;
constexpr int kHerdAnimalFather = animal_fields::kFather;
constexpr int kHerdAnimalMother = animal_fields::kMother;
constexpr int kHerdAnimalBorn = animal_fields::kDateOfBirth;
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

// Attaches the three registers to the table in the order of EHerdType.
void AttachHerdRegisters(CRegisterTable& table, CRegister (&registers)[kHerdTypeCount]);
