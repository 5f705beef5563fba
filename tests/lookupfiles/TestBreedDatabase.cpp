/*
 * Supplies a small breed database for the lookup tests: a schema, a record class built on it, and
 * a database that ties both to a field table and an optional standard set. The schema is built
 * once, on the first call of TestBreedSchema, and shared by the records and databases. Records
 * take their layout from it when constructed, while the schema in turn names the record class.
 */
#include "tests/lookupfiles/TestBreedDatabase.h"

#include "resources/lookup_selector.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNCREATE(CTestBreedRecord, CLookupRecord)

namespace {

// Only the full breed gets these flags; it is the one field marked as a unique key.
constexpr DWORD kKeyFlags = kFieldSortable | kFieldSelectable | kFieldColumn | kFieldUniqueKey;
constexpr DWORD kTextFlags = kFieldSortable | kFieldSelectable;

struct CTestBreedType
{
    CTestBreedType()
    {
        // "No" must come first: the tests read this field as 0 for a standard record and 1 for the
        // user's own.
        yesNo.Add("No");
        yesNo.Add("Yes");
        // Each description packs five parts separated by line breaks, so a new field needs all
        // five, in the same order.
        schema.AddTextField(kBreedFull, kKeyFlags, "Breed\nBreed\nBreed\nType\n30", "");
        schema.AddTextField(kBreedShort, kTextFlags | kFieldColumn,
                            "Short breed\nShort\nShort\nAbbrevType\n10", "");
        schema.AddTextField(kBreedGroup, kTextFlags, "Breed group\nGroup\nGroup\nBreed\n20", "");
        schema.AddTextField(kBreedGenotype, kFieldHidden, "Genotype\nGenotype\nGenotype\nGenotype\n20", "");
        schema.AddCountField(kBreedGestation, 0, "Gestation\nGestation\nGestation\nGestationPeriod\n4");
        schema.AddTextField(kBreedPattern, kTextFlags, "Pattern\nPattern\nPattern\nCoatPattern\n20", "");
        schema.AddTextField(kBreedColour, kTextFlags, "Colour\nColour\nColour\nCoatColour\n20", "");
        schema.AddTextField(kBreedEyes, kTextFlags, "Eyes\nEyes\nEyes\nEyeColour\n20", "");
        schema.AddTextField(kBreedEars, kTextFlags, "Ears\nEars\nEars\nEarType\n20", "");
        schema.AddTextField(kBreedTail, kTextFlags, "Tail\nTail\nTail\nTailType\n20", "");
        schema.AddTextField(kBreedFur, kTextFlags, "Fur\nFur\nFur\nFurType\n20", "");
        schema.AddTextField(kBreedVariety, kTextFlags | kFieldColumn, "Variety\nVariety\nVariety\nVar\n20",
                            "");
        schema.AddChoiceField(CLookupDatabase::kUserDefinedField, 0x20001,
                              "User Defined\nUser Defined\nUser Defined\nUserDefined\n0", &yesNo, nullptr, -1,
                              -1, -1);
        // Comes after the last field. Records reach the schema only through TestBreedSchema, which
        // returns once this constructor is done, so they do not see a half-built field list.
        schema.Finish();
        schema.m_nRecordTag = 0x9E;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Breed";
        schema.m_strNameFormat = "<Type>";
        schema.m_strSingularName = "breed";
        schema.m_strPluralName = "breeds";
        // Names the class without making a record. Constructing one here would call
        // TestBreedSchema again while its static is still being initialised, which C++ does not
        // allow.
        schema.m_pRecordClass = RUNTIME_CLASS(CTestBreedRecord);
    }
    // Declared before schema, which is given its address, so it is constructed first and destroyed
    // last.
    CStringArray yesNo;
    CRecordSchema schema;
};

} // namespace

// The table is passed without a count and ends with the row of zeros, so new fields go above that
// row.
const LookupFieldInfo kTestBreedFields[] = {{kBreedFull, 14, kBreedFullControl},
                                            {kBreedShort, 14, kBreedShortControl},
                                            {kBreedGestation, 8, kBreedGestationControl},
                                            {kBreedVariety, 9, kBreedVarietyControl},
                                            {kBreedGroup, 9, 41170},
                                            {kBreedFur, 9, 41167},
                                            {kBreedPattern, 9, 41159},
                                            {kBreedColour, 9, 41157},
                                            {kBreedEyes, 9, 41164},
                                            {kBreedEars, 9, 41162},
                                            {kBreedTail, 9, 41177},
                                            {kBreedGenotype, 16, kBreedGenotypeControl},
                                            {0, 0, 0}};

const CRecordSchema& TestBreedSchema()
{
    // Built on first use, so it is ready whichever source file asks first, and its address, which
    // records keep, stays valid while tests run.
    static CTestBreedType type;
    return type.schema;
}

CTestBreedRecord::CTestBreedRecord()
{
    // The schema is set first because the value arrays are sized from it.
    m_pSchema = &TestBreedSchema();
    SizeValueArrays();
}

CRecord* CTestBreedRecord::Clone() const
{
    // The constructor has already set the schema and sized the arrays when CopyFrom runs. The
    // caller owns the copy.
    auto* copy = new CTestBreedRecord;
    copy->CopyFrom(*this);
    return copy;
}

BOOL CTestBreedRecord::CreateLookupIndexes(CRegister& reg)
{
    CColumnList main;
    BuildColumnList(main, {kBreedFull, kBreedGroup, kBreedVariety, kBreedEyes});
    return CLookupDatabase::CreateLookupIndexes(*this, reg, kBreedFull, 0, 0, main);
}

void CTestBreedRecord::AddDefaultColumns(CColumnList& columns) const
{
    columns.Add(new CCustomColumn(kBreedShort));
}

CTestBreedDatabase::CTestBreedDatabase(CStandardRecordSet* set)
    : CLookupDatabase(TestBreedSchema(), "vuvizuzivi.dat", kTestBreedFields, kBreedGroup)
{
    // Without a set the database has no standard records to offer. "Standard" takes index 0, so a
    // set a test adds later has index 1, the number its set chooser must return.
    if (set) AddStandardSet("Standard", *set);
    m_strDeletePromptName = "PromptConfirmDeleteBreed";
    m_selectorListPages = {IDS_BREED_SELECTOR_CAPTION, IDD_BREED_SELECTOR_CRITERIA,
                           IDD_BREED_SELECTOR_SORT_ORDER, IDD_BREED_SELECTOR_COLUMNS};
}

std::vector<int> StandardBreedColumns()
{
    // The order must match the cells of the standard tables, where cell 0 is the option and these
    // fields fill cells 1 to 6. In the row for Self White, cell 6 is "White", its variety;
    // swapping two entries here would put texts in the wrong fields.
    return {kBreedFull, kBreedShort, kBreedGroup, kBreedEyes, kBreedGestation, kBreedVariety};
}

void InstallLookupTestServices()
{
    // The static's initialiser runs on the first call only, so fixtures can call this for each
    // test without installing the services twice.
    static const bool installed = [] {
        InstallNamedListCollections();
        InstallRecordIndexes();
        return true;
    }();
    (void)installed;
}
