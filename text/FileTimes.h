#pragma once
// The times of a file: read and set for the file copy, which gives a copy its source's time, and
// written out for the user.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// A file time as the file system keeps it: seconds and nanoseconds since 1970-01-01 UTC.
struct CFileTime
{
    LONGLONG m_nSeconds = 0;
    LONG m_nNanoseconds = 0;
};

inline bool operator==(const CFileTime& a, const CFileTime& b)
{
    return a.m_nSeconds == b.m_nSeconds && a.m_nNanoseconds == b.m_nNanoseconds;
}
inline bool operator!=(const CFileTime& a, const CFileTime& b)
{
    return !(a == b);
}

// TRUE and the last-write time of an existing regular file (no folder, device or pipe); FALSE otherwise.
BOOL GetFileWriteTime(LPCTSTR path, CFileTime& time);
// Sets the last-access and last-write times of an existing regular file (no folder, device or pipe) that may
// be opened for writing to the value. The file system keeps no creation time that could be set.
BOOL SetFileTimes(LPCTSTR path, const CFileTime& time);

// The local date and time of day: the date in the date format in force, ", ", and hours and minutes.
CString FormatFileTime(const CFileTime& time);

// The date format in force and the time of day are the user's preferences, which live above this
// layer: the value-entry layer installs the formatter at start-up. Until then a date is written
// "dd/mm/yyyy" and a time on the 24-hour clock. Null puts the default back.
typedef CString (*LocalDateTimeFormatter)(int year, int month, int day, int hour, int minute);
void SetLocalDateTimeFormatter(LocalDateTimeFormatter formatter);
