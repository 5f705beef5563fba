#pragma once
// CImportSession: what every import shares below its dialog: the document imported into, the
// importer's options, automatic or manual mode, and the reader's operations that the run calls in a
// fixed order. An importer derives from it (through its dialog, which adds the windows); a reader
// hands each value it reads to AddFieldValue, which passes it to the pass under way.

#include "interchange/import/ImportCompletion.h"
#include "interchange/import/ImportKeyTexts.h"
#include "interchange/import/ImportValueNotes.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/records/RecordSet.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CFieldType;
class CImportOptions;
struct CImportFileText;
class CImportPass;
class CRegister;
class CRegistersDocument;

// The records a run has counted, by record type index: each once, as added when the run made it
// (whatever later import records write into it), else as updated the first time the run changed it.
class CImportCountedRecords
{
public:
    void Clear();
    void NoteAdded(int typeIndex, int record);
    // TRUE when the run had neither added nor changed the record before; it is now counted.
    BOOL NoteUpdated(int typeIndex, int record);
    // Whether the run made the record.
    BOOL WasAdded(int typeIndex, int record) const;

private:
    std::map<int, CRecordSet> m_added;
    std::map<int, CRecordSet> m_updated;
};

class CImportSession
{
public:
    // `options` is the importer's own record (which contains or extends CImportOptions); `recordType`
    // the index of the register imported into.
    CImportSession(CRegistersDocument& document, CImportOptions& options, int recordType);
    virtual ~CImportSession();
    CImportSession(const CImportSession&) = delete;
    CImportSession& operator=(const CImportSession&) = delete;

    // The reader's operations, in the order the run calls them.
    virtual void PrepareImport() {}
    virtual void CopyOptions(CImportOptions& destination, const CImportOptions& source) = 0;
    // Empty when the source is ready, else the message to show. A null name reads the clipboard.
    virtual CString OpenSource(LPCTSTR fileName) = 0;
    virtual void CloseSource(LPCTSTR fileName) = 0;
    // Whether the pass exists; the reader prepares it. The base has pass 0 only.
    virtual BOOL BeginPass(int pass) { return pass == 0; }
    // TRUE when a record was read and its values handed over; FALSE at the end of the data, with
    // `error` set when the end is due to an error or a cancellation.
    virtual BOOL ReadNextRecord(BOOL& error) = 0;

    // The import records of the pass under way, read or not, where the reader can tell without taking
    // them in; -1 where it cannot.
    virtual int CountRecords() { return -1; }

    // Runs one pass whose first record has been read, until the pass has ended. Without a window the
    // records are added one after another while AutomaticMode lasts; a record that needs the user ends
    // the pass as cancelled. The dialogs run it through the progress dialog and its message pump.
    virtual void RunPass(CImportPass& pass);
    // Between the records of Add All: the windows answer their messages, so that Cancel is heard.
    // Nothing without a window.
    virtual void PumpMessages() {}
    // The run has begun (the dialog's Cancel button then reads "&Close").
    virtual void OnRunStarted() {}
    // The run has ended and committed (the dialog then closes with OK).
    virtual void OnRunCommitted() {}
    // The counts of the pass under way have changed: the Importing window shows them. Nothing without
    // a window.
    virtual void OnCountsChanged() {}
    // A question about the record being read is about to be asked: the Importing window shows that
    // record, as far as it has been read, and its number, so that the user sees what the question is
    // about. Nothing without a window.
    virtual void ShowRecordBeingRead() {}

    // Hands one value of the current import record to the pass under way, which owns it from now on.
    // `linkId` is 0 for the record's own field, else the link field whose linked record it describes.
    // `file`, when given, tells how the value's text came from the file: a key whose letters were lost
    // on the way matches no other record and resolves no link but to the record of that very text.
    void AddFieldValue(CRegister* reg, CFieldType* value, int linkId, const CImportFileText* file = nullptr);
    // A value of the record being read that could not be read and is left empty without a question: the
    // run's summary tells of it, by the field of `reg` (and, for a value of a linked record, the field
    // of that record), with the record's number and the text.
    void NoteUnreadValue(const CRegister& reg, int fieldId, int linkedFieldId, LPCTSTR text);
    // A value of the record being read that held letters the program cannot keep, stored as `stored`
    // with their Latin spelling, plain forms or stand-ins: the run's summary tells of it, as of a value
    // left unread, with the file's text beside what was stored.
    void NoteLettersNotKept(const CRegister& reg, int fieldId, int linkedFieldId, const CImportFileText& file,
                            const CString& stored);
    // The same under a name of the source's own, for a value that no one field of `reg` stands for.
    void NoteLettersNotKept(const CString& fieldName, const CImportFileText& file, const CString& stored);
    // A value or link of the record being read that the reader leaves out for what the file says (a
    // parent the file does not hold, a number past the end of its file, a value the record has no
    // place for): the run's summary lists it by the kind, with the record's number and the file's text.
    void NoteLeftOut(CImportValueNotes::EKind kind, const CString& fieldName, const std::string& fileText);
    // The lines of the lookup tables read since the tables were last forgotten that held letters the
    // program cannot keep: the run's summary tells of them by table and line.
    void NoteLookupTableLines();

    CRegistersDocument& GetDocument() const { return m_document; }
    CImportOptions& GetOptions() const { return m_options; }
    int GetRecordType() const { return m_nRecordType; }
    // The register of the record type, in the document.
    CRegister* GetRegister() const;

    BOOL m_bAutomaticMode = FALSE;
    // Set by the field decoding's "Ignore field error in all records"; kept for the session's life.
    BOOL m_bIgnoreAllFieldErrors = FALSE;
    BOOL m_bAnythingImported = FALSE;
    // The user said Yes to importing everything at once: Add All does not ask again in this run.
    BOOL m_bAddAllConfirmed = FALSE;
    // Titles of written records that the titles database lacks, added once the run has committed.
    std::vector<CImportNewTitle> m_newTitles;
    // What the run has counted so far, over all its passes.
    CImportCountedRecords m_counted;
    // The fields of records the run made that a line of the file gave the very value a new record starts
    // with ("No", "None"), by record type index, record and field: given, not left as they started.
    std::set<std::tuple<int, int, int>> m_startValuesGiven;
    // The import records set aside and the links not made because a key lost letters, the values of
    // linked records written nowhere, the values of the run imported empty, unread, without a question,
    // and those that held letters the program cannot keep; its summary lists every one.
    CImportValueNotes m_valueNotes;
    // The texts of the file that the keys of the records the run met stood for, over all its passes.
    CImportKeyTexts m_keyTexts;
    // The text of the file each new title of the run stood for, by the title's folded stored text.
    std::map<std::string, std::string> m_newTitleTexts;
    // The line a text source skipped as its header; its summary names it, so that a record taken for a
    // header is seen. Empty when none was skipped, or the line was empty.
    CString m_strSkippedHeader;
    // What the reader has to tell of how it read its source (a character set it does not know), each a
    // paragraph at the end of the run's summary.
    std::vector<CString> m_sourceNotes;
    // The pass under way; set and cleared by the pass itself.
    CImportPass* m_pProgress = nullptr;

private:
    CRegistersDocument& m_document;
    CImportOptions& m_options;
    int m_nRecordType;
};
