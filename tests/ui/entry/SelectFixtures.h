#pragma once
// A small database for the dialogs that choose and pick records: animals (type 0) listed by name in an
// index named "Sales & Stock" and in the picker "d-uniq", and matings (type 1) whose optional father
// link points at an animal.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"

#include <memory>

constexpr int kSelectName = 2;
constexpr int kSelectFather = 27;

class CSelectDatabase
{
public:
    CSelectDatabase();
    ~CSelectDatabase();

    // Record r of the register with its name and, when given, its father; back-references and index
    // entries made. `listed` FALSE keeps an animal out of the ordinary index.
    void Put(CRegister& reg, int r, LPCTSTR name, int father = -1, BOOL listed = TRUE);
    int FatherOf(int mating);

    std::unique_ptr<CRecordSchema> animalSchema;
    std::unique_ptr<CRecordSchema> matingSchema;
    CRegisterTable table;
    CRegister animals;
    CRegister matings;
    CRecordIndex* byName = nullptr;
    CRecordIndex* unique = nullptr;
};
