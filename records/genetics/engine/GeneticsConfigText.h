#pragma once
// The reading of a genetics configuration file into lines: the editable configuration as plain text,
// the standard configuration sealed (persist/SealedFile.h) under the key value below.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// File kinds of the genetics configuration files, as file error texts name them.
enum
{
    kStandardGeneticsFileKind = 15, // "Genetics.Gen", sealed
    kGeneticsTextFileKind = 16,     // "Genetics.Txt", plain text
};

// The key value of the sealed standard configuration; tools/seal makes the shipped file with it. The
// seal only detects a damaged file: the key is inside the program, so it protects nothing from anyone
// who wants to read or change the configuration.
inline constexpr DWORD kStandardGeneticsKey = 0x47454E31;

// The longest line the reader takes whole; a longer one arrives as several lines.
inline constexpr int kGeneticsLineLength = 2048;

// Reads the file's lines, each trimmed. A sealed file that cannot be read or is not intact gives
// "Failed to read from file <path>"; a text file the reader's own message. The message is shown as a
// warning when asked for, else it goes to *error when given. False on failure.
BOOL ReadGeneticsConfigText(LPCTSTR path, int fileKind, CStringArray& lines, BOOL showErrors,
                            CString* error = nullptr);
