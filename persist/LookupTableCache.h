#pragma once
// The lookup tables the importers translate through, each file read once and kept under its name
// until the import ends, so that every imported line does not read the file again.

#include "persist/LookupTable.h"

// The table of the file, read with "," as its separator on the first request for the name; a file
// that cannot be read gives an empty table (the user has been told once).
const CLookupTable& GetLookupTable(LPCTSTR fileName);
// Forgets every table, so that the next import reads its files afresh.
void FreeLookupTables();
