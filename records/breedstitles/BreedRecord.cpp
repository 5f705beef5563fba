/*
 * Builds the breed record type from one table of field definitions. The schema is a single static
 * object, filled on the first call of DefinedBreedSchema and shared by the breed records through
 * their schema pointer. The overrides add what the schema does not say: the gestation default, the
 * index and list columns, and the field lists of older stored versions. The entry sheet comes from
 * a function pointer that must be installed before a record can open one.
 */
#include "records/breedstitles/BreedRecord.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/LookupFieldTable.h"
#include "lookupfiles/LookupTexts.h"
#include "store/indexes/CustomColumn.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CBreedRecord, CLookupRecord)

namespace {

// The schema's field flags: the full and short breed are the uniqueness key; the fur type is a
// linkable name.
constexpr DWORD kBreedKeyFlags = 0x13E;
constexpr DWORD kBreedTextFlags = 0x10E;
constexpr DWORD kBreedFurTypeFlags = 0x70E;
// Doubles as the test in DefinedBreedSchema that picks a choice field over a text field, so a
// yes/no field given other flags would be added as a text.
constexpr DWORD kBreedYesNoFlags = 0x20001;

constexpr BYTE kBreedRecordTag = 0x98;
// GetFlagFieldSet and GetTextFieldSet list fields for versions up to 3 and give this one empty
// lists, so a change here must be weighed against their version checks.
constexpr BYTE kBreedRecordVersion = 4;
// Versions above this carry the extra byte after the version byte.
constexpr BYTE kBreedLastPlainVersion = 1;

struct CBreedFieldDefinition
{
    int id;
    DWORD flags;
    // Newline-separated parts; the fourth is the plain name that a name format can refer to, as
    // "AbbrevType" of field 65 does in "<AbbrevType>".
    LPCTSTR definition;
};

// In the order the fields are added; the yes/no fields are choices, the rest texts.
const CBreedFieldDefinition kBreedFieldDefinitions[] = {
    {64, kBreedKeyFlags, "~FullBreed~\n~FullBreed~\n~FullBreed~\nType\n0"},
    {65, kBreedKeyFlags, "~ShortBreed~\n~ShortBreed~\n~ShortBreed~\nAbbrevType\n0"},
    {66, kBreedTextFlags, "~BreedGroup~\n~BreedGroup~\n~BreedGroup~\nBreed\n0"},
    {70, kBreedTextFlags, "~CoatPattern~\n~CoatPattern~\n~CoatPattern~\nCoatPattern\n0"},
    {71, kBreedTextFlags,
     "~CoatPattern~ ~Genotype~\n~CoatPattern~ ~Genotype~\n~CoatPattern~ ~Genotype~\nCoatPatternGenotype\n0"},
    {72, kBreedTextFlags, "~CoatColour~\n~CoatColour~\n~Colour~\nCoatColour\n0"},
    {73, kBreedTextFlags,
     "~CoatColour~ ~Genotype~\n~CoatColour~ ~Genotype~\n~CoatColour~ ~Genotype~\nCoatColourGenotype\n0"},
    {74, kBreedTextFlags, "~EyeColour~\n~EyeColour~\n~EyeColour~\nEyeColour\n0"},
    {75, kBreedTextFlags,
     "~EyeColour~ ~Genotype~\n~EyeColour~ ~Genotype~\n~EyeColour~ ~Genotype~\nEyeColourGenotype\n0"},
    {76, kBreedTextFlags, "~EarType~\n~EarType~\n~EarType~\nEarType\n0"},
    {77, kBreedTextFlags, "~TailType~\n~TailType~\n~TailType~\nTailType\n0"},
    {86, kBreedFurTypeFlags, "~FurType~\n~FurType~\n~FurType~\nFurType\n0"},
    {67, kBreedTextFlags, "~Other~ ~Genotype~\n~Other~ ~Genotype~\n~Other~ ~Genotype~\nGenotype\n0"},
    {68, kBreedTextFlags, "~GestationPeriod~\n~GestationPeriod~\n~GestationPeriod~\nGestationPeriod\n0"},
    {258, kBreedYesNoFlags, "User Defined\nUser Defined\nUser Defined\nUserDefined\n0"},
    {93, kBreedTextFlags, "~Variety~\n~Variety~\n~Variety~\nVar\n0"},
    {435, kBreedTextFlags,
     "~Disease~ ~Genotype~\n~Disease~ ~Genotype~\n~Disease~ ~Genotype~\nDiseaseGenotype\n0"},
    {464, kBreedTextFlags, "~Breed~ ~Genotype~\n~Breed~ ~Genotype~\n~Breed~ ~Genotype~\nBreedGenotype\n0"},
    {465, kBreedYesNoFlags,
     "Sex Specific ~Genotypes~\nSex Specific ~Genotypes~\nSex Specific ~Genotypes~\nSexSpecificGenotypes\n0"},
    {466, kBreedTextFlags,
     "~Male~ ~Breed~ ~Genotype~\n~Male~ ~Breed~ ~Genotype~\n~Male~ ~Breed~ ~Genotype~\nMaleBreedGenotype\n0"},
    {467, kBreedTextFlags,
     "~Female~ ~Breed~ ~Genotype~\n~Female~ ~Breed~ ~Genotype~\n~Female~ ~Breed~ "
     "~Genotype~\nFemaleBreedGenotype\n0"},
    {468, kBreedTextFlags,
     "~Male~ ~Other~ ~Genotype~\n~Male~ ~Other~ ~Genotype~\n~Male~ ~Other~ ~Genotype~\nMaleGenotype\n0"},
    {469, kBreedTextFlags,
     "~Female~ ~Other~ ~Genotype~\n~Female~ ~Other~ ~Genotype~\n~Female~ ~Other~ "
     "~Genotype~\nFemaleGenotype\n0"},
    {470, kBreedTextFlags,
     "~Male~ ~Disease~ ~Genotype~\n~Male~ ~Disease~ ~Genotype~\n~Male~ ~Disease~ "
     "~Genotype~\nMaleDiseaseGenotype\n0"},
    {471, kBreedTextFlags,
     "~Female~ ~Disease~ ~Genotype~\n~Female~ ~Disease~ ~Genotype~\n~Female~ ~Disease~ "
     "~Genotype~\nFemaleDiseaseGenotype\n0"},
    {472, kBreedTextFlags,
     "~Male~ ~CoatPattern~ ~Genotype~\n~Male~ ~CoatPattern~ ~Genotype~\n~Male~ ~CoatPattern~ "
     "~Genotype~\nMaleCoatPatternGenotype\n0"},
    {473, kBreedTextFlags,
     "~Female~ ~CoatPattern~ ~Genotype~\n~Female~ ~CoatPattern~ ~Genotype~\n~Female~ ~CoatPattern~ "
     "~Genotype~\nFemaleCoatPatternGenotype\n0"},
    {474, kBreedTextFlags,
     "~Male~ ~CoatColour~ ~Genotype~\n~Male~ ~CoatColour~ ~Genotype~\n~Male~ ~CoatColour~ "
     "~Genotype~\nMaleCoatColourGenotype\n0"},
    {475, kBreedTextFlags,
     "~Female~ ~CoatColour~ ~Genotype~\n~Female~ ~CoatColour~ ~Genotype~\n~Female~ ~CoatColour~ "
     "~Genotype~\nFemaleCoatColourGenotype\n0"},
    {476, kBreedTextFlags,
     "~Male~ ~EyeColour~ ~Genotype~\n~Male~ ~EyeColour~ ~Genotype~\n~Male~ ~EyeColour~ "
     "~Genotype~\nMaleEyeColourGenotype\n0"},
    {477, kBreedTextFlags,
     "~Female~ ~EyeColour~ ~Genotype~\n~Female~ ~EyeColour~ ~Genotype~\n~Female~ ~EyeColour~ "
     "~Genotype~\nFemaleEyeColourGenotype\n0"},
};

// Stored through the register's per-field compact text coding.
constexpr int kBreedTokenFields[] = {64, 65, 93, 66, 70, 72, 74, 86};

// The texts of a version 0 or 1 record, in stored order; version 2 adds the variety and version 3 the
// disease genotype.
constexpr int kVersion1TextFields[] = {64, 65, 66, 70, 71, 72, 73, 74, 75, 76, 77, 86, 67, 68};

// Row order is the index GetBreedGenotypeFields takes, and each row runs common, male, female:
// {73, 474, 475} is the coat colour genotype with its male and female fields.
const CBreedGenotypeFields kSexSpecificGenotypeFields[] = {
    {464, 466, 467}, {73, 474, 475}, {71, 472, 473}, {75, 476, 477}, {67, 468, 469}, {435, 470, 471},
};

// Adds the fields, then the token fields, then finishes the schema and sets its names and record
// numbers. The same object is returned each time, so a record can keep a pointer to it.
CRecordSchema& DefinedBreedSchema()
{
    static CRecordSchema schema;
    // Without this check a second call, which comes with the next record constructed, would add
    // the fields again.
    if (schema.m_bFinished) return schema;
    CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    for (const CBreedFieldDefinition& field : kBreedFieldDefinitions) {
        if (field.flags == kBreedYesNoFlags)
            schema.AddChoiceField(field.id, field.flags, field.definition, &yesNo.m_choices,
                                  &yesNo.m_choiceNames, -1, -1, -1);
        else
            schema.AddTextField(field.id, field.flags, field.definition, nullptr);
    }
    for (int id : kBreedTokenFields)
        schema.m_tokenFields.Add(id);
    schema.Finish();
    schema.m_strTypeName = "Breed";
    schema.m_pRecordClass = RUNTIME_CLASS(CBreedRecord);
    schema.m_nRecordVersion = kBreedRecordVersion;
    schema.m_nLastPlainVersion = kBreedLastPlainVersion;
    schema.m_nRecordTag = kBreedRecordTag;
    schema.m_nPrincipalField = kBreedFullField;
    schema.m_nIconId = 103;
    schema.m_strSingularName = SubstitutedTerms("~breed~");
    schema.m_strPluralName = SubstitutedTerms("~breeds~");
    schema.m_strNameFormat = SubstitutedTerms("<AbbrevType>");
    schema.m_strNameDescription = SubstitutedTerms("~ShortBreed~");
    return schema;
}

// Returns a reference to the one static pointer, so SetEntrySheetMaker assigns through it and
// OpenEntryDialog reads the same variable.
CBreedRecord::CEntrySheetMaker& BreedEntrySheetMaker()
{
    static CBreedRecord::CEntrySheetMaker maker = nullptr;
    return maker;
}

} // namespace

void CBreedRecord::SetEntrySheetMaker(CEntrySheetMaker maker)
{
    BreedEntrySheetMaker() = maker;
}

CRecordEntryWindow* CBreedRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                  CWnd* pParent)
{
    CEntrySheetMaker maker = BreedEntrySheetMaker();
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}

const CRecordSchema& BreedSchema()
{
    return DefinedBreedSchema();
}

void DefineBreedRecordType()
{
    DefinedBreedSchema();
}

int GetBreedGenotypeFieldCount()
{
    return int(std::size(kSexSpecificGenotypeFields));
}

// n runs from 0 to GetBreedGenotypeFieldCount() - 1, at present 0 to 5; the reference stays valid
// for the run because the table is static.
const CBreedGenotypeFields& GetBreedGenotypeFields(int n)
{
    return kSexSpecificGenotypeFields[n];
}

CBreedRecord::CBreedRecord()
{
    // Defines the schema if this is the first use of it, which lets a breed be constructed before
    // DefineBreedRecordType has run.
    m_pSchema = &BreedSchema();
    SizeValueArrays();
}

// The copy comes from new, so the caller owns it and must delete it.
CRecord* CBreedRecord::Clone() const
{
    auto* copy = new CBreedRecord;
    copy->CopyFrom(*this);
    return copy;
}

BOOL CBreedRecord::ApplySchemaDefaults()
{
    // The general defaults go first so that they cannot overwrite the gestation period set next.
    CRecord::ApplySchemaDefaults();
    SetLookupFieldText(*this, kBreedGestationField, SubstitutedTerms(kDefaultGestation));
    return TRUE;
}

BOOL CBreedRecord::CreateLookupIndexes(CRegister& reg)
{
    CColumnList main;
    BuildColumnList(main, {kBreedFullField, kBreedGroupField, kBreedVarietyField, kBreedEyeColourField});
    return CLookupDatabase::CreateLookupIndexes(*this, reg, kBreedFullField, 0, 0, main);
}

// Looks for each field before adding it, so a second call on the same list adds nothing. With only
// the group present, the other four are added in the order listed.
void CBreedRecord::AddDefaultColumns(CColumnList& columns) const
{
    for (int id :
         {kBreedFullField, kBreedGroupField, kBreedVarietyField, kBreedEyeColourField, kBreedCoatColourField})
        if (FindColumnByFieldId(columns, id) < 0) columns.Add(new CCustomColumn(id));
}

// Empties the list first, so ids left by an earlier call do not carry over. Versions 0 to 3 get
// the user-defined flag alone; the sex-specific flag is in none of them.
void CBreedRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids.RemoveAll();
    if (version <= 3) ids.Add(CLookupDatabase::kUserDefinedField);
}

// The ids come out in stored order, so the version checks append after the common 14 and must keep
// their sequence: version 1 gives 14 ids, version 2 adds field 93 for 15, and version 3 adds field
// 435 for 16. Version 4 leaves the list empty.
void CBreedRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids.RemoveAll();
    if (version > 3) return;
    for (int id : kVersion1TextFields)
        ids.Add(id);
    if (version >= 2) ids.Add(kBreedVarietyField);
    if (version >= 3) ids.Add(kBreedDiseaseGenotypeField);
}
