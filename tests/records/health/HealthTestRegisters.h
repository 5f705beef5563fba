/*
 * Test fixture that attaches four registers to one shared table, with helpers that put records in
 * by the usual create, fill and commit steps and read back what the indexes hold. Links between
 * records are found through the object installed with SetLinkedRecords, which the fixture puts in
 * place for its own lifetime.
 */
#pragma once
// Contacts and animals in their registers' places, then a vet and a vaccination register, so that the
// health records' links find their records.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct CHealthRegisters : ::testing::Test
{
    CHealthRegisters() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        vets.Attach(table, VetSchema());
        vaccinations.Attach(table, VaccinationSchema());
        SetLinkedRecords(&links);
    }
    // Runs before the members are destroyed, so the installed pointer does not outlast the object
    // it points to.
    ~CHealthRegisters() override { SetLinkedRecords(nullptr); }

    // A new record of `reg`, filled by `fill`, committed in a transaction of its own.
    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        // Read before the commit, after which the pointer is not used again.
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // A usualVet of -1 leaves the link unset; 0 counts as a record number.
    int AddAnimal(LPCTSTR name, int usualVet = -1)
    {
        return Add(animals, [&](CRecord& animal) {
            animal.SetFieldText(animal_fields::kName, name);
            if (usualVet >= 0) animal.SetFieldLink(animal_fields::kUsualVet, usualVet);
        });
    }
    int AddVet(LPCTSTR surname)
    {
        return Add(contacts, [&](CRecord& vet) { vet.SetFieldText(contact_fields::kSurname, surname); });
    }
    std::vector<CString> Names(CRegister& reg)
    {
        std::vector<CString> names;
        for (int i = 0; i < reg.GetIndexCount(); ++i)
            names.push_back(reg.GetIndex(i)->GetName());
        return names;
    }
    std::vector<int> Entries(CRegister& reg, LPCTSTR name)
    {
        std::vector<int> out;
        // The cast is unchecked, so the name must be that of a CRecordIndex in this register.
        auto& index = *static_cast<CRecordIndex*>(reg.FindIndex(name));
        for (int i = 0; i < index.GetCount(); ++i)
            out.push_back(index.GetAt(i));
        return out;
    }

    // Declared first because the links take it in the constructor; it is also destroyed last,
    // after the registers attached to it.
    CRegisterTable table;
    CRegister contacts, animals, vets, vaccinations;
    CRegisterLinks links;
};
