#pragma once
// The text-file import's part below its dialog: the choices remembered per database and record type,
// and the source that reads records through the chosen import layout and hands their values to the
// import under way.

#include "interchange/import/ImportOptions.h"
#include "interchange/textimport/ImportLayoutField.h"
#include "interchange/textimport/TextRecordReader.h"
#include "persist/TextStream.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/registers/ImportLayout.h"

#include <cstdio>
#include <memory>

class CImportSession;
class CRegister;

// The importer's options and the name of the chosen import layout. Its stored text, kept in the
// database's "ImportTextData" setting under the record type: "b", the options' text, the layout name.
class CTextFileImportOptions : public CImportOptions
{
public:
    CTextFileImportOptions() { Reset(); }
    void Reset();
    void CopyFrom(const CTextFileImportOptions& other) { *this = other; }
    CString ToText() const;
    // Any text of another shape resets the options.
    void FromText(LPCTSTR text);

    CString m_strLayout;
};

// The layout name a settings text keeps; empty for a text of another shape.
CString TextFileImportLayoutName(LPCTSTR settingsText);

class CTextFileSource
{
public:
    CTextFileSource() = default;
    ~CTextFileSource() { Close(); }
    CTextFileSource(const CTextFileSource&) = delete;
    CTextFileSource& operator=(const CTextFileSource&) = delete;

    // Reads the register's import layout of the name and its fields, then opens the file (a null name:
    // the clipboard text given, as the desktop holds it in UTF-8). Either is read as UTF-8, UTF-16 or
    // Windows-1252, as its bytes choose. Empty when the source is ready, else the message: "Invalid import
    // format" for a layout that is missing, does not read, or names a field the record type can no
    // longer import; the file error of a failed open; "Could not find any text on the clipboard to
    // import" for an empty clipboard.
    CString Open(CRegister& reg, LPCTSTR layoutName, LPCTSTR fileName, const CString& clipboardText);
    void Close();
    // Reads the next record and hands its values, each decoded by its field, to the import under way:
    // TRUE when a record was read. FALSE at the end of the data, or with `cancel` set when the user
    // cancelled the import at a value that would not decode, or with `failed` set when reading the
    // file failed.
    BOOL ReadRecord(CImportSession& session, int& cancel, BOOL& failed);
    // The records of the open source, read or not, counted by reading it again from its start without
    // decoding a value; -1 when it is not open or cannot be read again.
    int CountRecords() const;

    const CImportLayout& GetLayout() const { return m_layout; }
    const CImportLayoutFields& GetFields() const { return m_fields; }

private:
    CImportLayout m_layout;
    CImportLayoutFields m_fields;
    std::vector<CTextFieldPosition> m_positions;
    // The source, so that it can be read again: the file's name, else the clipboard's text.
    CString m_strFileName;
    CString m_strClipboard;
    FILE* m_file = nullptr;
    std::unique_ptr<CTextStream> m_stream;
    std::unique_ptr<CTextRecordReader> m_reader;
    CStringArray m_values;
};
