#pragma once
// The texts that the load/save driver and its error report show, by their string resource ids.
// Each is read from the program's string table (resources/load_save.rc2).

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr UINT kTextLoading = 2000;           // "Loading %s"
inline constexpr UINT kTextSaving = 2001;            // "Saving %s"
inline constexpr UINT kTextInvalidFileName = 61696;  // "Invalid filename."
inline constexpr UINT kTextFailedToOpen = 61697;     // "Failed to open document."
inline constexpr UINT kTextFailedToSave = 61698;     // "Failed to save document."
inline constexpr UINT kTextUnexpectedFormat = 61728; // "Unexpected file format."
inline constexpr UINT kTextFileNotFound = 61729;     // "%1\nCannot find this file.\n..."
inline constexpr UINT kTextDiskFull = 61730;         // "Destination disk drive is full."
inline constexpr UINT kTextCannotRead = 61731;       // "Unable to read from %1, ..."
inline constexpr UINT kTextCannotWrite = 61732;      // "Unable to write to %1, ..."

// The raw text (term placeholders not substituted), to be used as a format before any substitution;
// empty for an id the string table lacks.
CString LoadLoadSaveText(UINT id);
