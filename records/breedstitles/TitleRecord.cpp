/*
 * Sets up the title record type, whose schema of three text fields and one yes/no field is built
 * once and shared by the title records. A record takes the schema in its constructor, so the first
 * title made defines it if start-up has not. The entry dialog comes from a maker installed from
 * outside, and the lookup index is built on the full title.
 */
#include "records/breedstitles/TitleRecord.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/LookupTexts.h"
#include "store/indexes/CustomColumn.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"

IMPLEMENT_DYNCREATE(CTitleRecord, CLookupRecord)

namespace {

constexpr DWORD kTitleKeyFlags = 0x13E;
constexpr DWORD kTitleStyleFlags = 0x10E;
constexpr DWORD kTitleYesNoFlags = 0x20001;
constexpr BYTE kTitleRecordTag = 0x99;

// Stored through the register's per-field compact text coding.
constexpr int kTitleTokenFields[] = {kTitleFullField, kTitleShortField};

CRecordSchema& DefinedTitleSchema()
{
    static CRecordSchema schema;
    // Each title constructed comes through here; the check keeps the fields from being added
    // twice.
    if (schema.m_bFinished) return schema;
    schema.AddTextField(kTitleFullField, kTitleKeyFlags,
                        "~FullAnimalTitle~\n~FullAnimalTitle~\n~FullAnimalTitle~\nFullTitle\n0", nullptr);
    schema.AddTextField(kTitleShortField, kTitleKeyFlags,
                        "~AnimalTitle~\n~AnimalTitle~\n~AnimalTitle~\nShortTitle\n0", nullptr);
    schema.AddTextField(kTitleHighlightStyleField, kTitleStyleFlags,
                        "~AnimalTitle~ ~HighlightStyle~\n~AnimalTitle~ ~HighlightStyle~\n~HighlightStyle~\n"
                        "TitleHighlightStyle\n0",
                        "");
    CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(CLookupDatabase::kUserDefinedField, kTitleYesNoFlags,
                          "User Defined\nUser Defined\nUser Defined\nUserDefined\n0", &yesNo.m_choices,
                          &yesNo.m_choiceNames, -1, -1, -1);
    for (int id : kTitleTokenFields)
        schema.m_tokenFields.Add(id);
    schema.Finish();
    schema.m_strTypeName = "Title";
    schema.m_pRecordClass = RUNTIME_CLASS(CTitleRecord);
    schema.m_nRecordVersion = 0;
    schema.m_nRecordTag = kTitleRecordTag;
    schema.m_nPrincipalField = kTitleFullField;
    schema.m_nIconId = 103;
    schema.m_strSingularName = SubstitutedTerms("~animal~") + " " + SubstitutedTerms("~animaltitle~");
    schema.m_strPluralName = SubstitutedTerms("~animal~") + " " + SubstitutedTerms("~animaltitles~");
    // Refers to "FullTitle", the fourth part of the full title's definition above; the two must
    // stay the same.
    schema.m_strNameFormat = "<FullTitle>";
    schema.m_strNameDescription = SubstitutedTerms("~FullAnimalTitle~");
    return schema;
}

// One static variable behind a reference: SetEntryDialogMaker writes it and OpenEntryDialog reads
// it. It is null until a maker is set.
CTitleRecord::CEntryDialogMaker& TitleEntryDialogMaker()
{
    static CTitleRecord::CEntryDialogMaker maker = nullptr;
    return maker;
}

} // namespace

void CTitleRecord::SetEntryDialogMaker(CEntryDialogMaker maker)
{
    TitleEntryDialogMaker() = maker;
}

CRecordEntryWindow* CTitleRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                  CWnd* pParent)
{
    CEntryDialogMaker maker = TitleEntryDialogMaker();
    // Null when no maker is installed, so callers must be ready for no window.
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}

const CRecordSchema& TitleSchema()
{
    return DefinedTitleSchema();
}

// Makes the schema ready ahead of the first record; once it is defined, a call changes nothing.
void DefineTitleRecordType()
{
    DefinedTitleSchema();
}

CTitleRecord::CTitleRecord()
{
    m_pSchema = &TitleSchema();
    SizeValueArrays();
}

// The caller owns the copy and must delete it.
CRecord* CTitleRecord::Clone() const
{
    auto* copy = new CTitleRecord;
    copy->CopyFrom(*this);
    return copy;
}

BOOL CTitleRecord::CreateLookupIndexes(CRegister& reg)
{
    CColumnList main;
    // Both titles are shown, while the full title passed below is the field the index is made for.
    BuildColumnList(main, {kTitleFullField, kTitleShortField});
    return CLookupDatabase::CreateLookupIndexes(*this, reg, kTitleFullField, 0, 0, main);
}
