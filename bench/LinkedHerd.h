#pragma once
// The program-saved herd opened as the program opens a database: its links readable for as long as it
// is open, so that link keys (the indexes by parent, breeder and owner) and link references read the
// linked records, as they do in the program. A herd opened while another is open reads its own links
// until it closes, and the other's are readable again after.

#include "bench/GeneratedDatabase.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/LinkedRecords.h"
#include "tools/dbgen/HerdDatabase.h"

struct CLinkedHerd
{
    CLinkedHerd() : links(database.GetDocument().GetRegisterTable()), previous(GetLinkedRecords())
    {
        database.Open(GetDatabaseWorkload().Path());
        SetLinkedRecords(&links);
    }
    ~CLinkedHerd() { SetLinkedRecords(previous); }
    CLinkedHerd(const CLinkedHerd&) = delete;
    CLinkedHerd& operator=(const CLinkedHerd&) = delete;

    CHerdDatabase database;
    CRegisterLinks links;
    CLinkedRecords* previous;
};
