/*
 * Checks how a contact finds the animals that name it as owner or breeder. SearchRelatedRecords
 * turns a selection number into criteria, an index and a caption, and Find then searches that
 * index for a match. The fixture keeps contacts and animals in one table and writes each record in
 * a transaction of its own.
 */
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/LinkedRecords.h"

#include <gtest/gtest.h>

namespace {

struct CContactRelatedRecords : ::testing::Test
{
    CContactRelatedRecords()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, RegisterAnimalRecordType());
        // The indexes are created before any animal is added.
        CreateAnimalDefaultIndexes(animals);
        SetLinkedRecords(&links);
    }
    // The destructor body runs before the members are destroyed, so the shared pointer is cleared
    // while links still exists.
    ~CContactRelatedRecords() override { SetLinkedRecords(nullptr); }

    int AddContact(LPCTSTR forenames, LPCTSTR surname)
    {
        BeginTableTransaction(table, 1);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        if (*forenames) record->SetFieldText(contact_fields::kForenames, forenames);
        if (*surname) record->SetFieldText(contact_fields::kSurname, surname);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 1, FALSE);
        return r;
    }
    // The field id decides the role in which the animal names the contact, such as kOwner or
    // kBreeder.
    void AddAnimal(LPCTSTR name, int fieldId, int contact)
    {
        BeginTableTransaction(table, 1);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        record->SetFieldLink(fieldId, contact);
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 1, FALSE);
    }
    // The selection's caption and whether its index lists a record that meets it; "-" when the
    // selection cannot be formed.
    std::pair<CString, bool> Find(int contact, int selection)
    {
        CIndexConditionList criteria(TRUE);
        CRecordIndex* index = nullptr;
        CString caption;
        // On failure Find returns here, before the index pointer is used.
        if (!contacts.GetRecord(contact)->SearchRelatedRecords(selection, criteria, index, caption))
            return {"-", false};
        // The conditions must all hold together, not just one of them.
        EXPECT_FALSE(criteria.m_bMatchAny);
        // A negative result means that no listed record meets the criteria.
        return {caption, index->Search(criteria, 0, CRecordIndex::kNoRecord, 0, 0) >= 0};
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    CRegisterLinks links{table};
};

TEST_F(CContactRelatedRecords, OwnedAnimalsAreFoundOnceOneNamesTheContactInAnyLetterCase)
{
    const int smith = AddContact("John", "Smith");
    // The selection can be formed before any animal exists; it just finds nothing.
    EXPECT_EQ(Find(smith, 0), std::make_pair(CString("Animals owned by John Smith"), false));
    const int shouting = AddContact("JOHN", "SMITH");
    // The animal is linked to the second contact, yet the first one finds it: the match goes by
    // name without regard to case, not by record number.
    AddAnimal("Amber", animal_fields::kOwner, shouting);
    EXPECT_TRUE(Find(smith, 0).second);
    // Being named as owner does not make the contact a breeder.
    EXPECT_FALSE(Find(smith, 1).second);
    AddAnimal("Pearl", animal_fields::kBreeder, smith);
    EXPECT_EQ(Find(smith, 1), std::make_pair(CString("Animals bred by John Smith"), true));
}

TEST_F(CContactRelatedRecords, NoSurnameAMissingIndexOrAnUnknownSelectionFormsNoSelection)
{
    const int nameless = AddContact("John", "");
    AddAnimal("Amber", animal_fields::kOwner, nameless);
    // An animal does point at this contact, so the missing surname is what prevents the selection.
    EXPECT_EQ(Find(nameless, 0).first, "-");
    // This contact has a surname, so the refusals below come from the selection number and not
    // from the name.
    const int smith = AddContact("", "Smith");
    // The show register is not in this table, and there is no tenth selection.
    EXPECT_EQ(Find(smith, 4).first, "-");
    EXPECT_EQ(Find(smith, 9).first, "-");
    EXPECT_EQ(Find(smith, -1).first, "-");
}

} // namespace
