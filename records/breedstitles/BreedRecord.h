#pragma once
// The breed record type of the breeds database: one record per breed with every breed-related field
// of an animal, under the animal fields' own ids, so a breed copies into an animal field by field.
// Stored records of versions 0 to 3 lack the fields added since (variety, then disease genotype).

#include "lookupfiles/LookupRecord.h"

// The breed fields.
enum EBreedField : int
{
    kBreedFullField = 64,
    kBreedShortField = 65,
    kBreedGroupField = 66,
    kBreedOtherGenotypeField = 67,
    kBreedGestationField = 68,
    kBreedCoatPatternField = 70,
    kBreedCoatPatternGenotypeField = 71,
    kBreedCoatColourField = 72,
    kBreedCoatColourGenotypeField = 73,
    kBreedEyeColourField = 74,
    kBreedEyeColourGenotypeField = 75,
    kBreedEarTypeField = 76,
    kBreedTailTypeField = 77,
    kBreedFurTypeField = 86,
    kBreedVarietyField = 93,
    kBreedDiseaseGenotypeField = 435,
    kBreedBreedGenotypeField = 464,
    kBreedSexSpecificField = 465,
};

// The schema, defined on first use and kept for the run.
const CRecordSchema& BreedSchema();
// Defines the schema at start-up, with the other record types.
void DefineBreedRecordType();

// A genotype field with its male and female versions, used when a breed has sex-specific genotypes.
struct CBreedGenotypeFields
{
    int common;
    int male;
    int female;
};
int GetBreedGenotypeFieldCount();
const CBreedGenotypeFields& GetBreedGenotypeFields(int n);

class CBreedRecord : public CLookupRecord
{
    DECLARE_DYNCREATE(CBreedRecord)
public:
    // A new breed's gestation period in days.
    static constexpr LPCTSTR kDefaultGestation = "68";

    CBreedRecord();
    CRecord* Clone() const override;
    // The entry sheet of the user interface, made through the maker it installs; null before.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;
    using CEntrySheetMaker = CRecordEntryWindow* (*)(CBreedRecord& record, BOOL newRecord, int entryFlags,
                                                     LPCTSTR caption, CWnd* pParent);
    static void SetEntrySheetMaker(CEntrySheetMaker maker);
    // The schema's defaults, then the usual gestation period.
    BOOL ApplySchemaDefaults() override;
    // Sorted by the full breed; the main index shows it with the group, variety and eye colour.
    BOOL CreateLookupIndexes(CRegister& reg) override;
    // Full breed, group, variety, eye and coat colour, each where missing.
    void AddDefaultColumns(CColumnList& columns) const override;

    // The fields of stored versions 0 to 3; a later version has none of its own.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
};
