#pragma once
// A database document holding the herd registers and the program's other ones, empty, written and read
// through the program's own file road: the database document's stored form, saved through SaveDatabaseFile.
// The generator writes through it; benchmarks and file tests open what it wrote.

#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "tools/dbgen/HerdRegisters.h"

class CHerdDatabase
{
public:
    // Installs what a database document needs to store its lists and indexes (once per process), then
    // makes the document and attaches the registers.
    CHerdDatabase();
    CHerdDatabase(const CHerdDatabase&) = delete;
    CHerdDatabase& operator=(const CHerdDatabase&) = delete;

    CDatabaseDocument& GetDocument() { return m_document; }
    // Any of the database's registers, in the program's order (an EHerdType names the herd's own).
    CRegister& GetRegister(int index) { return m_registers[index]; }

    // Gives every register the standard indexes the program makes for its type when it opens a
    // database, built, so that a save writes the file a user's program writes.
    void CreateStandardIndexes();

    // Writes the database to path through SaveDatabaseFile, keeping backupCount previous versions.
    // Raises what the save raises; the file at path is then as it was.
    void Save(LPCTSTR path, int backupCount = 0);
    // Empties the document and reads the database at path, as the document's open road reads it.
    // Raises the file or file-format error; the document is then empty.
    void Open(LPCTSTR path);

private:
    // Constructed first: the document's constructor makes its lists through the installed maker.
    struct CServices
    {
        CServices();
    };
    CServices m_services;
    CDatabaseDocument m_document;
    CRegister m_registers[kHerdRegisterCount];
};

// The document's named lists and the record indexes' maker, installed once; later calls do nothing.
void InstallHerdDatabaseServices();
