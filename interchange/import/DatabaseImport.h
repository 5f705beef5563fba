#pragma once
// The import of another database of the program below its dialog: its options, kept with the database's
// settings, and the source that opens the other database read-only and hands its records over record
// type by record type, exactly as they are stored, each link as the fields that identify the linked
// record there. A link that names no record there is left empty, and the run's summary tells of it.

#include "interchange/import/ImportOptions.h"
#include "persist/IdArray.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDatabaseDocument;
class CImportSession;
class CRegister;
class CRegistersDocument;

// The record types to import, as bits of RecordTypes.
enum : DWORD
{
    kImportContacts = 1,
    kImportAnimals = 2,
    kImportMatings = 4,
    kImportVaccinations = 8,
    kImportTrialMatings = 16,
    kImportVetRecords = 32,
    kImportAppointments = 64,
    kImportAccounts = 128,
    kImportShows = 256,
};

// Its stored text, the setting "MRUImportVRELOptions": a packed list of "b", the common options' text,
// RecordTypes in decimal digits and TaggedOnly as a tri-state letter. A list of "a" and three items,
// from before TaggedOnly, is read too.
class CImportDatabaseOptions : public CImportOptions
{
public:
    CImportDatabaseOptions() { Reset(); }
    void Reset();
    void CopyFrom(const CImportDatabaseOptions& other) { *this = other; }
    CString ToText() const;
    // Any text of another shape, or a number or flag that does not read, gives the defaults.
    void FromText(LPCTSTR text);

    DWORD m_nRecordTypes;
    int m_bTaggedOnly;
};

// The registers of the passes for the bits of RecordTypes, always in this order: contacts, animals,
// matings, trial matings, accounts, appointments and tasks, vaccinations, vet records, shows.
std::vector<int> GetDatabaseImportPasses(DWORD recordTypes);

// Makes the empty database document, with its registers, that a source database is read into. The
// program installs its own; returns the previous maker.
using ImportSourceDatabaseMaker = std::function<std::unique_ptr<CDatabaseDocument>()>;
ImportSourceDatabaseMaker SetImportSourceDatabaseMaker(ImportSourceDatabaseMaker maker);

class CDatabaseImportSource
{
public:
    // `target` is the open database imported into.
    explicit CDatabaseImportSource(CRegistersDocument& target);
    ~CDatabaseImportSource();
    CDatabaseImportSource(const CDatabaseImportSource&) = delete;
    CDatabaseImportSource& operator=(const CDatabaseImportSource&) = delete;

    // Opens the database file as a secondary document, which only reads and is never saved. Empty when
    // it opened, else why not: what the open found wrong with the file, or the file error text.
    CString Open(const CImportDatabaseOptions& options, LPCTSTR fileName);
    void Close();
    // Whether pass n exists; it then reads the record type of the nth chosen bit.
    BOOL BeginPass(int pass);
    // Hands the next source record of the pass to the import under way: TRUE when there was one. A
    // damaged record of the source ends the import with its "Corrupt file" message and `error` set.
    BOOL ReadRecord(CImportSession& session, BOOL& error);
    // The source records of the pass, read or not; -1 before a pass has begun.
    int CountRecords() const;

    // The fields that identify a record of the register's type when a link names it: those of its
    // unique key, then its required ones, leaving out link fields.
    static void GetIdentifyingFields(const CRegister& reg, CIdArray& ids);

private:
    void HandRecord(CImportSession& session, CRegister& source, CRegister& target, int r);
    // Hands the fields that identify the linked record of the source as values of the link; FALSE when
    // it handed none (no such record, or nothing identifies it).
    BOOL HandLinkedRecord(CImportSession& session, CRegister& linked, int linkedRecord, CRegister& target,
                          int linkId);
    // GetIdentifyingFields of a source register, worked out once for the open source.
    const CIdArray& IdentifyingFieldsOf(const CRegister& reg);

    CRegistersDocument& m_target;
    CString m_strFileName;
    std::unique_ptr<CDatabaseDocument> m_pSource;
    std::vector<int> m_passes;
    BOOL m_bTaggedOnly = FALSE;
    int m_nPassRegister = -1;
    CIdArray m_passFields;
    int m_nNextRecord = 0;
    int m_nRecordsRead = 0;
    std::map<const CRegister*, CIdArray> m_identifyingFields;
};
