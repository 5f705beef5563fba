#pragma once
// A sample database for the damage checks: a database document with one register of the registers' test
// record type, a few hundred records with names, dates, counts, flags and links, an index by name, and
// a few document texts, so that its file passes through every part of the database reader.

#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentCollection.h"
#include "store/registers/Register.h"

#include <vector>

// Keeps the program's own collections installed while a sample document lives: the document makes its
// named lists when it is constructed and while it reads a file.
class CSampleCollections
{
public:
    CSampleCollections();
    ~CSampleCollections();
    CSampleCollections(const CSampleCollections&) = delete;
    CSampleCollections& operator=(const CSampleCollections&) = delete;

private:
    CDocumentCollection::Maker m_previous;
};

class CSampleDatabase : private CSampleCollections, public CDatabaseDocument
{
public:
    static constexpr const char* kDescription = "sample of the registers' test type";

    CSampleDatabase();
    // Fills the empty document with `count` records and the rest.
    void Fill(int count);
    // The file the document writes, in memory.
    std::vector<BYTE> StoredBytes();
    // Reads the bytes as the document's load road does, the document first emptied. Raises what the
    // reader raises.
    void LoadBytes(const std::vector<BYTE>& bytes);
    // Reads every record and index the loaded file holds, as opening the database and browsing it would;
    // the number of records. Raises the file-format error for a damaged record.
    int Browse();

    CRegister m_register;
};

// The stored form of a sample database of `count` records.
std::vector<BYTE> MakeSampleDatabaseFile(int count);
