#pragma once
// A database of animals and contacts for the report tests, with the program's default terms in the
// term table for the length of a case.

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "text/DefaultTerms.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

constexpr int kMaleAnimal = animal_fields::kSexMale;
constexpr int kFemaleAnimal = animal_fields::kSexFemale;

class CReportTest : public ::testing::Test
{
protected:
    CReportTest()
    {
        m_savedTerms = GetTermTable();
        for (const CDefaultTerm& term : DefaultTermTable())
            AddTerm(term.m_pszName, SubstitutedTerms(term.m_pszValue), 1);
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }
    ~CReportTest() override { GetTermTable() = m_savedTerms; }

    // An animal of the sex (-1 none) and parents (-1 none), its breed in the Type field.
    int Add(const char* name, int sex, int father = -1, int mother = -1, const char* breed = "")
    {
        return AddBorn(name, sex, father, mother, CPartialDate(), breed);
    }
    int AddBorn(const char* name, int sex, int father, int mother, const CPartialDate& born,
                const char* breed = "")
    {
        using namespace animal_fields;
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        if (father >= 0) record->SetFieldLink(kFather, father);
        if (mother >= 0) record->SetFieldLink(kMother, mother);
        if (*breed) record->SetFieldText(kType, breed);
        if (!born.IsEmpty()) record->SetFieldDate(kDateOfBirth, born);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    CNamedStringMap m_savedTerms;
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};
