#pragma once
// A stand-in animal record type for the pedigree tests: a name, the father and mother links and the
// inbreeding lock, with the field ids of the animal register; its register hook is the parent-linkage
// table. A register of it is attached to a table of its own, so that links name its own records.

#include "pedigree/analysis/ParentLinkTable.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"

#include <vector>

constexpr int kTestAnimalName = 15;
constexpr int kNoAnimal = CParentLinkTable::kNone;

class CRecordSchema;

const CRecordSchema& TestAnimalSchema();

class CTestAnimalRecord : public CRecord
{
    DECLARE_DYNCREATE(CTestAnimalRecord)
public:
    CTestAnimalRecord();
    CRecord* Clone() const override { return nullptr; }
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override
    {
        return CreateParentLinkageHook(pRegister);
    }
};

// Adds animal r named `name` with its parents (kNoAnimal for none) to a register of the type, as a
// stored record with the back-references of its links, and tells the register's table, as adding
// through a transaction does. An animal added again is replaced.
CRecord* AddTestAnimal(CRegister& reg, int r, const char* name, int father, int mother, BOOL locked = FALSE);

class CAnimalRegister
{
public:
    CAnimalRegister();
    ~CAnimalRegister();
    CRecord* Add(int r, const char* name, int father, int mother, BOOL locked = FALSE)
    {
        return AddTestAnimal(reg, r, name, father, mother, locked);
    }
    CParentLinkTable& Table() { return static_cast<CParentLinkTable&>(*reg.GetHook()); }

    CRegisterTable table;
    CRegister reg;
};

// Entries 1 to n with their sires and dams, parents before offspring, 0 for unknown: the F and D of
// every entry by the method of Meuwissen and Luo as first published, the ancestors of each visited
// through a list kept in decreasing entry order.
struct CMeuwissenLuoReference
{
    std::vector<double> f, d;

    CMeuwissenLuoReference(const std::vector<int>& sires, const std::vector<int>& dams);
};
