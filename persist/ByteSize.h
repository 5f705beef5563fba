#pragma once
// The text of a number of bytes, as the database properties show it.

#include "platform/base/String.h"
#include "platform/base/Types.h"

enum : int
{
    // Never in bytes: at least kilobytes.
    BYTESIZE_NOBYTES = 1,
    // In megabytes even below a megabyte (from 1024 bytes on, or with BYTESIZE_NOBYTES as well).
    BYTESIZE_MEGABYTES = 2,
};

// "1023 bytes", "2Kb" (rounded up), "1.2Mb" (one decimal, rounded up but never into the next whole
// megabyte).
CString FormatByteSize(DWORD bytes, int flags);
