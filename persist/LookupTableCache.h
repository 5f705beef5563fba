#pragma once
// The lookup tables the importers translate through, each file read once and kept under its name
// until the import ends, so that every imported line does not read the file again.

#include "persist/LookupTable.h"

#include <functional>

// The table of the file, read with "," as its separator on the first request for the name; a file
// that cannot be read gives an empty table (the user has been told once).
const CLookupTable& GetLookupTable(LPCTSTR fileName);
// Forgets every table, so that the next import reads its files afresh.
void FreeLookupTables();
// Calls `visit` with the name and the table of every file read since the tables were last forgotten, in
// the order of their names.
void ForEachLookupTable(const std::function<void(const CString& fileName, const CLookupTable& table)>& visit);
