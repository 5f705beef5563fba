#pragma once
// The GEDCOM import below its dialog: its options, kept with the database's settings, and the source
// that reads the individuals (INDI records) of a GEDCOM file as animals: their names, sexes, fathers
// and mothers (from the family records, FAM, by name) and any field the user tied to a tag path.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportOptions.h"
#include "interchange/import/gedcom/GedcomLines.h"
#include "interchange/textimport/ImportLayoutField.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/schema/FieldType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CImportSession;
class CRecordSchema;
class CRegister;

// Its stored text, the setting "MRUImportGedcomOptions": a packed list of "a", the common options'
// text, the packed list of the chosen import fields' stored texts, and NamesIncludeTitles as a
// tri-state letter.
class CImportGedcomOptions : public CImportOptions
{
public:
    CImportGedcomOptions() { Reset(); }
    void Reset();
    void CopyFrom(const CImportGedcomOptions& other) { *this = other; }
    void AddField(LPCTSTR text) { m_importFields.Add(text); }
    CString ToText() const;
    // Any text of another shape resets the options.
    void FromText(LPCTSTR text);

    CStringArray m_importFields;
    int m_bNamesIncludeTitles;
};

// The animal fields a GEDCOM import field may fill: those an import may set, less the name, the titled
// name, the sex and the parents, which the importer fills itself.
void GetGedcomImportableFieldIds(CIdArray& ids, const CRegister& animals);
// The options a field's item starts with when it is offered: its type's default, but for a date the
// format of GEDCOM's dates, which the import reads whatever format is chosen.
CString GetGedcomDefaultOptions(const CFieldType& type, const CRecordSchema& schema);

class CGedcomSource
{
public:
    explicit CGedcomSource(CRegister& animals);
    ~CGedcomSource();
    CGedcomSource(const CGedcomSource&) = delete;
    CGedcomSource& operator=(const CGedcomSource&) = delete;

    // Reads the file whole, makes the chosen import fields and reads the names and families. Empty
    // when the source is ready, else the message: the file error, "Invalid import field", that the
    // file is no text, or an error in the file's lines.
    CString Open(const CImportGedcomOptions& options, LPCTSTR fileName);
    // The same from the file's bytes; the message names the file when given.
    CString OpenBytes(const CImportGedcomOptions& options, std::string bytes, LPCTSTR fileName = nullptr);
    void Close();
    // Reads the next individual and hands its values to the import under way: TRUE when one was read.
    // FALSE at the end of the data, or with `error` set when the file is faulty (the message shown,
    // with its line) or the user cancelled at a value that would not decode; the import then rolls
    // back whole.
    BOOL ReadRecord(CImportSession& session, BOOL& error);
    // The individuals of the open file, each an import record, counted when it was opened.
    int CountRecords() const { return m_nIndividuals; }

private:
    struct CBuiltIn
    {
        std::unique_ptr<CFieldType> m_pType;
        CImportFieldItem m_item;
    };
    void MakeBuiltIn(CBuiltIn& builtIn, int fieldId, int linkedFieldId);
    CString ReadFamilies();
    BOOL Decode(CImportSession& session, const CImportFieldItem& item, const CString& text, BOOL& error,
                const CImportFileText* file = nullptr, EImportLettersNote note = EImportLettersNote::kHere);
    BOOL Fail(const CString& message, BOOL& error);

    CRegister& m_animals;
    CGedcomLines m_lines;
    BOOL m_bNamesIncludeTitles = FALSE;
    CImportLayoutFields m_runFields;
    CBuiltIn m_name, m_titledName, m_sex, m_fatherName, m_fatherTitledName, m_motherName, m_motherTitledName;
    // Each individual's name, and how it came from the file: a parent named by a name that lost letters
    // is linked to no one, since that name could stand for another.
    struct CName
    {
        CString m_strName;
        CImportFileText m_file;
    };
    std::map<CString, CName> m_nameById;
    std::map<CString, CString> m_fatherByChild;
    std::map<CString, CString> m_motherByChild;
    // Parents named by a family without a named individual of their own, reported at the end.
    CStringArray m_unknownParents;
    CString m_strPendingId;
    int m_nIndividuals = 0;
    CGedcomLine m_line;
};
