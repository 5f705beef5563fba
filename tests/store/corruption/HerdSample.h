#pragma once
// The second sample of the damage checks: a database the program saved through its own save road,
// with every one of its nine record types filled: a generated herd (contacts, animals, matings, vet
// visits and vaccinations, with their links and indexes) and a few trial matings, appointments,
// accounting records and show records whose stored fields each hold a value of their kind.

#include "platform/base/Types.h"
#include "tools/dbgen/HerdDatabase.h"

#include <vector>

class CHerdSample
{
public:
    static constexpr const char* kDescription = "program-saved database of every record type";

    // The database's open road, as File > Open takes it.
    BOOL OnOpenDocument(LPCTSTR path) { return m_database.GetDocument().OnOpenDocument(path); }
    BOOL IsModified() { return m_database.GetDocument().IsModified(); }
    // Reads every record of every register, and its name; the number of records. Raises the
    // file-format error for a damaged record.
    int Browse();
    // The records of register `type` (0 to 8).
    int CountRecords(int type);

private:
    CHerdDatabase m_database;
};

// The bytes of the sample as the program saved it.
std::vector<BYTE> MakeHerdSampleFile();
