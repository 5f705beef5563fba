#pragma once
// What Database Properties shows of the open database: its name, and the details text of the file
// size recorded at the last read or write (with the average record size from 1,000 records on) and
// the record count of every register.

#include "platform/base/String.h"

class CRegistersDocument;

// The document's path; its title when it has none.
CString GetDatabasePropertiesName(const CRegistersDocument& document);
// The size line (only when the file was read or written), then one line per register in register
// order, the record type's singular noun for a count of 1 and its plural otherwise.
CString FormatDatabaseDetails(const CRegistersDocument& document);

// Database > Database Properties shows dialog 455 for the document; the database dialogs install it
// at start-up. Returns the one it replaces; with none the command does nothing.
using DatabasePropertiesViewer = void (*)(const CRegistersDocument& document);
DatabasePropertiesViewer SetDatabasePropertiesViewer(DatabasePropertiesViewer viewer);
