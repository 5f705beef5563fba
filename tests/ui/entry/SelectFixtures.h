#pragma once
// A small database for the dialogs that choose and pick records: animals (type 0) listed by name in an
// index named "Sales & Stock" and in the picker "d-uniq", matings (type 1) whose optional father link
// points at an animal, and vaccination records (type 2) with a required link to their animal.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"

#include <memory>

constexpr int kSelectName = 2;
constexpr int kSelectFather = 27;
constexpr int kSelectVaccinated = 28;

class CSelectDatabase
{
public:
    CSelectDatabase();
    ~CSelectDatabase();

    // Record r of the register with its name and, when given, its father; back-references and index
    // entries made. `listed` FALSE keeps an animal out of the ordinary index.
    void Put(CRegister& reg, int r, LPCTSTR name, int father = -1, BOOL listed = TRUE);
    void PutVaccination(int r, int animal);
    int FatherOf(int mating);
    int AnimalOf(int vaccination);

    std::unique_ptr<CRecordSchema> animalSchema;
    std::unique_ptr<CRecordSchema> matingSchema;
    std::unique_ptr<CRecordSchema> vaccinationSchema;
    CRegisterTable table;
    CRegister animals;
    CRegister matings;
    CRegister vaccinations;
    CRecordIndex* byName = nullptr;
    CRecordIndex* unique = nullptr;
};
