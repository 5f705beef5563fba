#pragma once
// Whole text files read into and written from line lists (genetics configurations, text pedigrees,
// lookup tables and other plain lists), and C streams opened on the program's paths.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdio>

// The path tidied and, when relative, taken in the installation folder; the mode as the C library
// takes it ("r", "wb", ...). None for an empty path (nothing is tried), when the file cannot be
// opened, or when the name opens a folder, a device or a pipe: those are refused at once, never waited on.
FILE* OpenFileStream(LPCTSTR path, LPCTSTR mode);
// The C library's close result.
int CloseFileStream(FILE* stream);

// Reads every line into the array (emptied first). A line longer than max(lineLength, 256) - 1
// characters arrives as several elements. With `trim` white space goes from both ends of every
// element, else one final line end (LF or CR LF). Empty lines give empty elements.
// On failure the array is empty and the result FALSE; the message (GetFileErrorMessage with the
// file type number, 0 for none) goes to `error` when given, else to the user in a warning.
BOOL LoadTextFileLines(CStringArray& lines, LPCTSTR path, int fileType, int lineLength, BOOL trim,
                       CString* error = nullptr);
// Writes every element followed by CR LF, as the files of the program are on every system, into a new
// file that replaces the old one only once it is whole on the disk (CReplacementFile). TRUE when every
// line was written and the file is in place; errors as for LoadTextFileLines. After a failure the old
// file is as it was.
BOOL SaveTextFileLines(const CStringArray& lines, LPCTSTR path, int fileType, CString* error = nullptr);
