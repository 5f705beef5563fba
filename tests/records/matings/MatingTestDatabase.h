/*
 * Gives mating tests a small database and helpers to fill and read it. The fixture attaches its
 * registers to one table, installs the link reader globally and then creates the indexes; its
 * destructor withdraws the link reader. Each Add method runs one transaction and returns the new
 * record's number, which a test passes on as a parent link.
 */
#pragma once
// The registers a mating test needs in their database places: contacts, animals, matings, a register
// standing in for the vaccinations, and trial matings, with the link reader installed and the
// standard indexes of each built type.

#include "persist/ByteBuffer.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRegistration.h"
#include "records/matings/MatingSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <vector>

// A plain vector lets a test compare a whole id list, order included, in one expectation.
inline std::vector<int> MatingIds(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

// The bytes are copied out because the buffer ends with this call. Byte 0 is the record tag and
// byte 1 the version, which the version tests read and change.
inline std::vector<BYTE> PackedMating(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

// The schema of a record type with no fields, holding the vaccinations' place in the table.
const CRecordSchema& VaccinationStandIn();

struct CMatingTestDatabase : ::testing::Test
{
    CMatingTestDatabase() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        matings.Attach(table, MatingSchema());
        vaccinations.Attach(table, VaccinationStandIn());
        trialMatings.Attach(table, TrialMatingSchema());
        SetLinkedRecords(&links);
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
        CreateMatingDefaultIndexes(matings);
        CreateTrialMatingDefaultIndexes(trialMatings);
    }
    // The installed pointer leads to a member of this fixture, so it is taken back before that
    // member is destroyed.
    ~CMatingTestDatabase() override { SetLinkedRecords(nullptr); }

    // sex: 1 male, 0 female, -1 unset.
    int AddAnimal(LPCTSTR name, int sex = -1, int father = CRecordSchema::kNoRecord,
                  int mother = CRecordSchema::kNoRecord, CPartialDate born = CPartialDate())
    {
        BeginTableTransaction(table, 0);
        CRecord* animal = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        animal->SetFieldText(animal_fields::kName, name);
        // With -1 the field stays unset, which differs from 0, a female.
        if (sex >= 0) animal->SetFieldFlag(animal_fields::kSex, sex);
        animal->SetFieldLink(animal_fields::kFather, father);
        animal->SetFieldLink(animal_fields::kMother, mother);
        // A year of 0 means that no date was given, so the default argument leaves the field
        // empty.
        if (born.m_nYear) animal->SetFieldDate(animal_fields::kDateOfBirth, born);
        // The number is read before the commit; the record pointer is not used after it.
        const int r = animal->m_nRecordNumber;
        animals.CommitNewRecord(animal);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    int AddMating(int father, int mother, CPartialDate start, CPartialDate born = CPartialDate())
    {
        BeginTableTransaction(table, 0);
        CRecord* mating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        mating->SetFieldLink(mating_fields::kFather, father);
        mating->SetFieldLink(mating_fields::kMother, mother);
        mating->SetFieldDate(mating_fields::kStartDate, start);
        if (born.m_nYear) mating->SetFieldDate(mating_fields::kDateOfBirth, born);
        const int r = mating->m_nRecordNumber;
        matings.CommitNewRecord(mating);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // Declared first, so that the table exists before the links are constructed on it and is
    // destroyed after the registers and links.
    CRegisterTable table;
    CRegister contacts, animals, matings, vaccinations, trialMatings;
    CRegisterLinks links;
};
