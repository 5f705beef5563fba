#pragma once
// The files of a database kept as several files that share one base name, read as blocks of a fixed
// size: the file beside the chosen one with another extension, and one record of such a file.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdio>

// Opens the file named as `path` with its extension replaced by `extension` for binary reading when it
// exists as a plain file; none when it does not, cannot be opened, or `path` has no extension. When
// `path`'s extension is in upper case and the companion is not found, its upper-case name is tried. The
// companion's path and size in bytes go to the outs that are given. The caller closes the stream
// (CloseFileStream).
FILE* OpenCompanionFile(LPCTSTR path, LPCTSTR extension, CString* pathOut = nullptr,
                        ULONGLONG* sizeOut = nullptr);

// Reads record `index` (counted from 0 at the start of the file) of `recordSize` bytes into `buffer`.
// The error text is emptied when the record was read whole, else it is the read-failure message naming
// `fileName`; the same text is returned.
CString ReadFixedRecord(CString& error, FILE* file, LPCTSTR fileName, ULONGLONG index, void* buffer,
                        size_t recordSize);
