#include "persist/FileStatus.h"

#include "persist/PathParts.h"
#include "platform/base/String.h"

#include <sys/stat.h>

namespace {

BOOL Stat(LPCTSTR path, struct stat& info)
{
    return path && *path && ::stat(CString(path).ToUtf8().c_str(), &info) == 0;
}

} // namespace

BOOL GetFileStatusBits(LPCTSTR path, DWORD& attributes)
{
    if (!path || !*path) return FALSE;
    const std::string name = CString(path).ToUtf8();
    struct stat link;
    if (::lstat(name.c_str(), &link) != 0) return FALSE;
    DWORD bits = S_ISLNK(link.st_mode) ? kFileLink : 0;
    struct stat info;
    if (::stat(name.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            bits |= kFileFolder;
        else if (!S_ISREG(info.st_mode))
            bits |= kFileSystem;
    }
    const CString last = GetFileNamePart(path);
    if (!last.IsEmpty() && last[0] == '.' && last != "." && last != "..") bits |= kFileHidden;
    attributes = bits;
    return TRUE;
}

BOOL FileExists(LPCTSTR path)
{
    DWORD attributes;
    if (!GetFileStatusBits(path, attributes) || (attributes & kFileSpecialBits)) return FALSE;
    // A link that points nowhere has no file behind it.
    struct stat info;
    return Stat(path, info);
}

BOOL FolderExists(LPCTSTR path)
{
    struct stat info;
    return Stat(path, info) && S_ISDIR(info.st_mode);
}

BOOL QueryFileSize(LPCTSTR path, ULONGLONG& size)
{
    struct stat info;
    if (!Stat(path, info) || !S_ISREG(info.st_mode)) return FALSE;
    size = ULONGLONG(info.st_size);
    return TRUE;
}
