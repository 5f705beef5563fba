#pragma once
// An animal register with parents and genotypes, under a configuration given as text, for the tests of
// the gene probability report and analysis and the polygene statistics.

#include "records/genetics/engine/UserGenetics.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "tests/records/genetics/engine/ConfigTestHelpers.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

struct GeneProbabilityFixture : ::testing::Test
{
    static constexpr int kUnknown = CRecordSchema::kNoRecord;

    explicit GeneProbabilityFixture(const char* configuration)
    {
        for (const char* term :
             {"animal", "animals", "mother", "father", "all", "female", "male", "children"})
            AddTerm(term, term, 0);
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        EXPECT_EQ(ParseConfig(config, configuration), "");
    }

    // An animal (sex -1 for none) with its name, genotype (the general genotype field), breed and
    // parents.
    int Add(const char* name, int sex, const char* genotype, int father = kUnknown, int mother = kUnknown,
            const char* breed = "")
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(animal_fields::kName, name);
        if (*breed) record->SetFieldText(animal_fields::kBreed, breed);
        if (sex >= 0) record->SetFieldFlag(animal_fields::kSex, sex);
        if (*genotype) record->SetFieldText(animal_fields::kGenotype, genotype);
        record->SetFieldLink(animal_fields::kFather, father);
        record->SetFieldLink(animal_fields::kMother, mother);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    CRegisterTable table;
    CRegister contacts, animals;
    CUserGenetics config;
};
