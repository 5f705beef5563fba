/*
 * Reads and sets a file's times through a descriptor opened for each call, and writes a time as
 * local text through a replaceable formatter. Both file functions open through one helper, so a
 * null or empty path fails before any system call. The formatter is a single shared pointer that
 * is never null.
 */
#include "text/FileTimes.h"

#include "platform/base/RegularFile.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

CString FormatDefault(int year, int month, int day, int hour, int minute)
{
    CString text;
    text.Format("%02d/%02d/%04d, %02d:%02d", day, month, year, hour, minute);
    return text;
}

LocalDateTimeFormatter g_formatter = FormatDefault;

// Opens an existing regular file; -1 when it cannot be opened or is a folder, a device or a pipe.
int OpenExisting(LPCTSTR path, int access)
{
    return path && *path ? OpenRegularFile(CString(path).ToUtf8().c_str(), access) : -1;
}

} // namespace

BOOL GetFileWriteTime(LPCTSTR path, CFileTime& time)
{
    const int fd = OpenExisting(path, O_RDONLY);
    if (fd < 0) return FALSE;
    struct stat info;
    const BOOL ok = ::fstat(fd, &info) == 0;
    ::close(fd);
    // The descriptor is already closed on this path, and the caller's time is left unchanged.
    if (!ok) return FALSE;
    time.m_nSeconds = LONGLONG(info.st_mtim.tv_sec);
    time.m_nNanoseconds = LONG(info.st_mtim.tv_nsec);
    return TRUE;
}

BOOL SetFileTimes(LPCTSTR path, const CFileTime& time)
{
    const int fd = OpenExisting(path, O_RDWR);
    if (fd < 0) return FALSE;
    struct timespec times[2];
    times[0].tv_sec = time_t(time.m_nSeconds);
    times[0].tv_nsec = long(time.m_nNanoseconds);
    // futimens takes the access time first, then the write time.
    times[1] = times[0];
    const BOOL ok = ::futimens(fd, times) == 0;
    ::close(fd);
    return ok;
}

CString FormatFileTime(const CFileTime& time)
{
    const time_t seconds = time_t(time.m_nSeconds);
    struct tm local;
    if (!::localtime_r(&seconds, &local)) return CString();
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return g_formatter(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

void SetLocalDateTimeFormatter(LocalDateTimeFormatter formatter)
{
    g_formatter = formatter ? formatter : FormatDefault;
}
