#pragma once
// One register of the tests' record type for every input of a target: attaching one costs more than
// reading what the target reads into it.

#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "tests/store/registers/RegisterFixtures.h"

inline CRegister& FuzzRegister()
{
    static CRegisterTable* table = new CRegisterTable;
    static CRegister* reg = [] {
        auto* made = new CRegister;
        made->Attach(*table, TestRegisterSchema());
        return made;
    }();
    return *reg;
}
