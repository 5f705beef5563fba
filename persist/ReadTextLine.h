#pragma once
// Reading one line of a text file opened as a C stream, tidied as the caller asks.

#include "platform/base/Types.h"

#include <cstdio>

// Flags of ReadTextLine.
enum
{
    ReadLineStripEnd = 0x1,  // drop one final line feed, or carriage return and line feed
    ReadLineTrimLeft = 0x2,  // drop leading white space
    ReadLineTrimRight = 0x4, // drop trailing white space
};

// Reads at most size - 2 characters of the line into the buffer; the rest of a longer line comes
// with the next call. FALSE at the end of the file, on a read error, or for a buffer of fewer than 3
// characters.
BOOL ReadTextLine(FILE* file, LPTSTR buffer, int size, int flags);
