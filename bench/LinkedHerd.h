#pragma once
// The program-saved herd opened as the program opens a database, or a new empty database with every
// register's standard indexes as the program makes one: its links readable for as long as it is open, so
// that link keys (the indexes by parent, breeder and owner) and link references read the linked records,
// as they do in the program. A herd opened while another is open reads its own links until it closes, and
// the other's are readable again after.

#include "bench/GeneratedDatabase.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"
#include "tools/dbgen/HerdDatabase.h"

enum class EHerdStart
{
    kSaved, // the program-saved herd of GeneratedDatabase.h
    kEmpty, // a new database, its registers' standard indexes made
};

struct CLinkedHerd
{
    explicit CLinkedHerd(EHerdStart start = EHerdStart::kSaved)
        : links(database.GetDocument().GetRegisterTable()), previous(GetLinkedRecords())
    {
        if (start == EHerdStart::kSaved) database.Open(GetDatabaseWorkload().Path());
        SetLinkedRecords(&links);
        if (start == EHerdStart::kEmpty) database.CreateStandardIndexes();
    }
    // The database saved at path, opened as the program opens it.
    explicit CLinkedHerd(const CString& path)
        : links(database.GetDocument().GetRegisterTable()), previous(GetLinkedRecords())
    {
        database.Open(path);
        SetLinkedRecords(&links);
    }
    ~CLinkedHerd() { SetLinkedRecords(previous); }
    CLinkedHerd(const CLinkedHerd&) = delete;
    CLinkedHerd& operator=(const CLinkedHerd&) = delete;

    CHerdDatabase database;
    CRegisterLinks links;
    CLinkedRecords* previous;
};
