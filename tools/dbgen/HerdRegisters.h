#pragma once
// The registers a generated database fills, each of the program's own record type: contacts (the
// animals' breeders and owners, and their vets), animals, matings, vaccinations, trial matings, vet
// visits, appointments, accounts and show entries, at their places in the program's register order, and
// the fields the generator fills: every register a user's database holds.

#include "records/accounting/AccountingFields.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactFields.h"
#include "records/diary/DiaryFields.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VetFields.h"
#include "records/matings/MatingFields.h"
#include "records/shows/ShowFields.h"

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
constexpr int kHerdAnimalUsualVet = animal_fields::kUsualVet;
// Contact fields.
constexpr int kHerdContactForename = contact_fields::kForenames;
constexpr int kHerdContactSurname = contact_fields::kSurname;
constexpr int kHerdContactPrefix = contact_fields::kPrefixes;
constexpr int kHerdContactBreeder = contact_fields::kIsBreeder;
constexpr int kHerdContactVet = contact_fields::kIsVet;
// Mating fields.
constexpr int kHerdMatingStart = mating_fields::kStartDate;
constexpr int kHerdMatingBorn = mating_fields::kDateOfBirth;
constexpr int kHerdMatingFather = mating_fields::kFather;
constexpr int kHerdMatingMother = mating_fields::kMother;
// Vet visit fields.
constexpr int kHerdVisitAnimal = vet_fields::kAnimal;
constexpr int kHerdVisitVet = vet_fields::kVet;
constexpr int kHerdVisitDate = vet_fields::kVisitDate;
constexpr int kHerdVisitSummary = vet_fields::kSummary;
constexpr int kHerdVisitFee = vet_fields::kFee;
// Vaccination fields.
constexpr int kHerdJabAnimal = vaccination_fields::kAnimal;
constexpr int kHerdJabVet = vaccination_fields::kVet;
constexpr int kHerdJabDate = vaccination_fields::kDate;

// The registers' type indexes, which links and back-references store: the program's register order
// (contacts first). Every register lies below kHerdTypeCount.
enum EHerdType
{
    kHerdContacts = 0,
    kHerdAnimals = 1,
    kHerdMatings = 2,
    kHerdVaccinations = 3,
    kHerdTrialMatings = 4,
    kHerdVets = 5,
    kHerdAppointments = 6,
    kHerdAccounts = 7,
    kHerdShows = 8,
    kHerdTypeCount = 9,
};

// Every register of a database file.
inline constexpr int kHerdRegisterCount = kHerdTypeCount;

// Attaches a register of each of the program's record types to the table in the program's order.
void AttachHerdRegisters(CRegisterTable& table, CRegister (&registers)[kHerdRegisterCount]);
