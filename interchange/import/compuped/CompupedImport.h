#pragma once
// The Compuped 4 import below its dialog: the source that reads the notes, contacts and animals files of
// a Compuped 4 database (their names and notes once, the records one block at a time) and hands the
// contacts (pass 0) and animals (pass 1, or pass 0 without contacts) to the import engine, with the
// breeders, owners, fathers and mothers as links through their names.
//
// Every number read from the files is used only after it is checked against the tables the files gave:
// a parent, breeder, owner or note number outside them is left out and counted, and the count reported
// once the animals are read, with the files that end part way through a record; a chain of notes that
// comes back on itself ends the import with a message. A date, a sex letter or a title letter that gives
// nothing, and a title the titles database lacks when new titles are not added, leave the animal
// without it, and the run's summary tells of each.

#include "interchange/import/compuped/CompupedOptions.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdio>
#include <vector>

class CFieldType;
class CImportSession;
class CRegister;
class CRegistersDocument;

// One record of the notes file; entry 0 (the header) is never valid.
struct CCompupedNote
{
    BOOL m_bValid = FALSE;
    CString m_strText;
    DWORD m_nAnimal = 0;
    DWORD m_nNextNote = 0;
    // The animal whose chain of notes took this note last; 0 for none.
    DWORD m_nTakenBy = 0;
};

class CCompupedSource
{
public:
    // `document` is the open database imported into, with its contacts and animals registers.
    explicit CCompupedSource(CRegistersDocument& document);
    ~CCompupedSource();
    CCompupedSource(const CCompupedSource&) = delete;
    CCompupedSource& operator=(const CCompupedSource&) = delete;

    // Reads the names and notes of the database whose animals file is `animalsPath`. Empty when the
    // source is ready, else the message: the animals file missing, or a file that could not be read.
    // A missing notes or contacts file is no error: its records are simply absent.
    CString Open(const CImportCompupedOptions& options, LPCTSTR animalsPath);
    void Close();
    // Pass 0 always; pass 1 (the animals) only when contacts come first.
    BOOL BeginPass(int pass);
    // Hands the next record of the pass to the import under way: TRUE when one was read, FALSE at the
    // end of the pass, with `error` set (and the message shown) when the files are corrupt.
    BOOL ReadRecord(CImportSession& session, BOOL& error);

    // The tables Open fills, indexed by record number.
    CStringArray m_contactTitles, m_contactForenames, m_contactSurnames;
    CStringArray m_animalNames;
    std::vector<CCompupedNote> m_notes;

private:
    BOOL ReadContact(CImportSession& session);
    BOOL ReadAnimal(CImportSession& session, BOOL& error);
    void EndPass();
    void HandText(CImportSession& session, CRegister& reg, int fieldId, const CString& text, int linkId = 0);
    void HandFlag(CImportSession& session, CRegister& reg, int fieldId, BOOL value, int linkId = 0);
    void HandDate(CImportSession& session, CRegister& reg, int fieldId, DWORD packed);
    void HandLetter(CImportSession& session, CRegister& reg, int fieldId, BYTE letter);
    void HandTitles(CImportSession& session, CRegister& reg, BYTE letter);
    void HandContactLink(CImportSession& session, CRegister& reg, DWORD number, int linkId, BOOL breeder);
    BOOL CollectNotes(CImportSession& session, const CRegister& reg, const BYTE* block, DWORD animal,
                      CString& notes, CString& error);
    // A number for the field of `reg` past the end of its table, read from `file`: left out, and, when
    // the file was read, counted and listed in the run's summary with the record being read.
    BOOL IsPastEnd(CImportSession& session, const CRegister& reg, int fieldId, DWORD number, INT_PTR count,
                   const CString& file);
    // A file whose size is no whole number of its records ends inside one, which is left out.
    void NoteIfCut(const CString& file, ULONGLONG size, size_t blockSize);
    void ReportDamage();

    CRegistersDocument& m_document;
    CImportCompupedOptions m_options;
    CString m_strContactsFile, m_strAnimalsFile, m_strNotesFile;
    CStringArray m_titleTexts;
    FILE* m_pPassStream = nullptr;
    int m_nCurrentPass = -1;
    DWORD m_nNextRecordNumber = 0;
    int m_nPastEnd = 0;
    CStringArray m_cutFiles;
};
