#pragma once
// The text pedigree import below its dialog: a pasted or saved text pedigree decoded with a decoding
// format into one set of values per animal (the subject and each ancestor, named by its path: "" the
// subject, "S" its sire, "SD" the sire's dam), each value tied to the import field that reads it; then
// handed to the import under way one animal at a time, each with the links to its sire and dam and,
// for an ancestor, the sex its place in the pedigree gives it.

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/textimport/ImportLayoutField.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/TextReading.h"
#include "platform/base/Types.h"

#include <map>
#include <memory>
#include <string>

class CFormatParser;
class CImportSession;
class CRegister;
class CTextPedigreeImportOptions;
class CTextStream;

class CTextPedigreeSource
{
public:
    // `animals` is the register the animals go to; the link and sex fields are set up for it.
    explicit CTextPedigreeSource(CRegister& animals);
    ~CTextPedigreeSource();
    CTextPedigreeSource(const CTextPedigreeSource&) = delete;
    CTextPedigreeSource& operator=(const CTextPedigreeSource&) = delete;

    // Reads the file (a null name: the clipboard text given, as the desktop holds it in UTF-8) and
    // decodes it as Decode does; the file's error, or "Could not find any text on the clipboard to
    // import" for an empty clipboard. Either is read as UTF-8, UTF-16 or Windows-1252, as its bytes
    // choose.
    CString Open(const CTextPedigreeImportOptions& options, LPCTSTR definition, LPCTSTR fileName,
                 const CString& clipboardText);
    // Reads every line of the stream and decodes them: automatically with the options' generation
    // count, or (options' automatic flag 0) with `definition`, the chosen format's. Empty when the
    // pedigree is decoded and ready to read, else the message why not; nothing is read after a message.
    // A UTF-8 text is decoded as it stands, and its values turned into the program's letters.
    CString Decode(CTextStream& stream, const CTextPedigreeImportOptions& options, LPCTSTR definition);
    // The pedigree recreated from the decoded values, for the user to check before the import.
    CString GetVerifyText() const;
    // Hands the next animal's values, its parents' links and its sex to the import under way: FALSE at
    // the end, or with `cancel` set when the user cancelled at a value that would not decode.
    BOOL ReadRecord(CImportSession& session, int& cancel);

    // Item name to decoded value, in the program's letters; the paths of the animals in import order.
    const std::map<CString, CString>& GetValues() const { return m_values; }
    const CStringArray& GetPaths() const { return m_paths; }

private:
    struct SLinkField
    {
        std::unique_ptr<CFieldType> m_pType;
        CImportFieldItem m_item;
    };

    void Clear();
    void SetUpLinkField(SLinkField& field, int fieldId, int linkedFieldId);
    CString ChooseDefinition(const CString& text, const CTextPedigreeImportOptions& options,
                             LPCTSTR definition, CFormatParser& chosen);
    // A definition in the text's reading, so that its literal texts match the text's bytes.
    CString InTextReading(LPCTSTR definition) const;
    void CollectValues(const CFormatParser& parser);
    void DropAbsentAncestors(const CStringArray& ignoreWords);
    CString FindOwnAncestor() const;
    CString BuildImportFields(const CFormatParser& parser, const CTextPedigreeImportOptions& options);
    std::unique_ptr<CImportLayoutField> MakeImportField(const CString& fieldName, const CString& parameter,
                                                        const CTextPedigreeImportOptions& options) const;
    // The value named, or null when the decoded values hold none of that name.
    const CString* FindValue(const CString& name) const;
    // How the value named came from the file, or null for one that came through whole.
    const CImportFileText* FindFileText(const CString& name) const;
    // Whether the value named lost letters on its way from the file: as a name it links nothing.
    BOOL LostLetters(const CString& name) const;
    // The text of the element as the file wrote it, in UTF-8.
    std::string FileTextOf(const CString& name) const;

    CRegister& m_animals;
    std::map<CString, CString> m_values;
    // How each value that did not come through whole came from the file; those not listed came whole.
    std::map<CString, CImportFileText> m_fileTexts;
    ETextReading m_reading = ETextReading::kWindows1252;
    CStringArray m_paths;
    int m_nCursor = 0;
    int m_nDepth = 0;
    // The fields of each path's values, and each item name's field among them.
    std::map<CString, CImportLayoutFields> m_fieldsByPath;
    std::map<CString, const CImportLayoutField*> m_fieldMap;
    SLinkField m_sireByName;
    SLinkField m_sireByTitledName;
    SLinkField m_damByName;
    SLinkField m_damByTitledName;
    SLinkField m_sex;
};
