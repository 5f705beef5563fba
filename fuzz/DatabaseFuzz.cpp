// A whole database file through the document's reader, then every record it holds read, as opening and
// browsing the database would.

#include "fuzz/FuzzTarget.h"
#include "tests/store/corruption/SampleDatabase.h"

#include <vector>

void FuzzOneInput(const BYTE* data, size_t size)
{
    CSampleDatabase doc;
    doc.LoadBytes(std::vector<BYTE>(data, data + size));
    doc.Browse();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    return {MakeSampleDatabaseFile(0), MakeSampleDatabaseFile(3), MakeSampleDatabaseFile(40)};
}
