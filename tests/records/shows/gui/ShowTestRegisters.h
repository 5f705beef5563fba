#pragma once
// Contacts and animals in their registers' places with their default indexes, then the show register
// with its own, so that the show records' links and the entry pages' selectors find their records;
// dates in the day/month/year form.

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactRegistration.h"
#include "records/contacts/ContactSchema.h"
#include "records/shows/ShowIndexes.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <functional>

struct CShowTestRegisters : ::testing::Test
{
    CShowTestRegisters() : links(table)
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        shows.Attach(table, ShowSchema());
        SetLinkedRecords(&links);
        m_savedFormat = DataEntryDateFormat;
        DataEntryDateFormat = "dd/mm/yyyy";
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
        CreateShowIndexes(shows);
    }
    ~CShowTestRegisters() override
    {
        DataEntryDateFormat = m_savedFormat;
        SetLinkedRecords(nullptr);
    }

    // A new record of `reg`, filled by `fill`, committed in a transaction of its own.
    int Add(CRegister& reg, const std::function<void(CRecord&)>& fill)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        fill(*record);
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    int AddAnimal(LPCTSTR name)
    {
        return Add(animals, [&](CRecord& animal) { animal.SetFieldText(animal_fields::kName, name); });
    }

    CRegisterTable table;
    CRegister contacts, animals, shows;
    CRegisterLinks links;
    CString m_savedFormat;
};
