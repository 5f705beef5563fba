#pragma once
// A breeds database for the lookup tests and the lookup file's fuzz target: a record type with the
// breed fields, the breeds field table and the services a registers document needs to store its lists
// and indexes.

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/LookupRecord.h"
#include "lookupfiles/StandardRecordSet.h"

#include <vector>

// Breed fields: the texts, the gestation period as a number and the user-defined flag.
constexpr int kBreedFull = 64;
constexpr int kBreedShort = 65;
constexpr int kBreedGroup = 66;
constexpr int kBreedGenotype = 67;
constexpr int kBreedGestation = 68;
constexpr int kBreedPattern = 70;
constexpr int kBreedColour = 72;
constexpr int kBreedEyes = 74;
constexpr int kBreedEars = 76;
constexpr int kBreedTail = 77;
constexpr int kBreedFur = 86;
constexpr int kBreedVariety = 93;

// The controls of the breed fields on the entry pages.
constexpr UINT kBreedFullControl = 41166;
constexpr UINT kBreedShortControl = 41173;
constexpr UINT kBreedGestationControl = 41169;
constexpr UINT kBreedVarietyControl = 41180;
constexpr UINT kBreedGenotypeControl = 41172;

const CRecordSchema& TestBreedSchema();
// The breeds field table, ended by a row of field id 0.
extern const LookupFieldInfo kTestBreedFields[];
inline constexpr int kTestBreedFieldCount = 12;

class CTestBreedRecord : public CLookupRecord
{
    DECLARE_DYNCREATE(CTestBreedRecord)
public:
    CTestBreedRecord();
    CRecord* Clone() const override;
    // Sorted by the full breed; the main index shows the breed, its group, variety and eyes.
    BOOL CreateLookupIndexes(CRegister& reg) override;
    // The short breed.
    void AddDefaultColumns(CColumnList& columns) const override;
};

class CTestBreedDatabase : public CLookupDatabase
{
public:
    // With a set, it is registered as "Standard". Its selector-list wizard is the breeds'.
    explicit CTestBreedDatabase(CStandardRecordSet* set = nullptr);
};

// The standard breeds' columns: full and short breed, group, eyes, gestation period, variety.
std::vector<int> StandardBreedColumns();

// The named lists' and the record indexes' makers, installed once; later calls do nothing.
void InstallLookupTestServices();
