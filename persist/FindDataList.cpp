#include "persist/FindDataList.h"

#include "persist/FileStatus.h"
#include "persist/PathParts.h"
#include "persist/PathSpelling.h"
#include "persist/XAlloc.h"
#include "text/Path.h"

#include <dirent.h>
#include <fnmatch.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

BOOL Matches(const CString& wildcard, const char* name)
{
    if (wildcard == "*.*" || wildcard == "*") return TRUE;
    return ::fnmatch(CString(wildcard).ToUtf8().c_str(), name, 0) == 0;
}

void FillTimes(const std::string& path, CFindData& record)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 && ::lstat(path.c_str(), &info) != 0) return;
    record.m_accessTime = {LONGLONG(info.st_atim.tv_sec), LONG(info.st_atim.tv_nsec)};
    record.m_writeTime = {LONGLONG(info.st_mtim.tv_sec), LONG(info.st_mtim.tv_nsec)};
    if (S_ISREG(info.st_mode)) record.m_nSize = ULONGLONG(info.st_size);
}

struct CDirCloser
{
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

CFindDataList::~CFindDataList()
{
    RemoveAll();
}

void CFindDataList::Add(const CFindData& record)
{
    if (m_nCount == m_nCapacity) {
        const int capacity = m_nCapacity <= 32 ? m_nCapacity + 32 : m_nCapacity * 2;
        m_pItems = static_cast<CFindData**>(XRealloc(m_pItems, size_t(capacity) * sizeof(CFindData*)));
        m_nCapacity = capacity;
    }
    m_pItems[m_nCount] = new CFindData(record);
    ++m_nCount;
}

void CFindDataList::RemoveAll()
{
    for (int i = 0; i < m_nCount; ++i)
        delete m_pItems[i];
    XRealloc(m_pItems, 0);
    m_pItems = nullptr;
    m_nCount = m_nCapacity = 0;
}

BOOL CFindDataList::FindFiles(LPCTSTR pattern)
{
    CString folder, wildcard;
    if (!SplitPath(pattern, &folder, &wildcard)) return FALSE;
    const CString listed = folder.IsEmpty() ? CString(".") : folder;
    std::unique_ptr<DIR, CDirCloser> dir(::opendir(listed.ToUtf8().c_str()));
    if (!dir) return FALSE;
    BOOL matched = FALSE;
    while (const dirent* entry = ::readdir(dir.get())) {
        // A name the program cannot spell is not listed at all: with '?' for its letter it would name
        // another file.
        CString name;
        if (!Matches(wildcard, entry->d_name) || !CString::TryFromUtf8(entry->d_name, &name)) continue;
        matched = TRUE;
        if (entry->d_name[0] == '.') continue;
        const CString path = JoinPath(listed, name);
        CFindData record;
        if (!GetFileStatusBits(path, record.m_dwAttributes)) continue; // gone since it was listed
        if (record.m_dwAttributes & (kFileHidden | kFileSystem)) continue;
        record.m_strName = name;
        FillTimes(path.ToUtf8(), record);
        Add(record);
    }
    return matched;
}

void DeleteFolderTree(LPCTSTR folder)
{
    // Only a real folder is emptied: through a link we would delete what someone else owns. A
    // trailing slash would make the test look through a link, so none is left.
    CString path = NormalisePath(folder);
    while (path.GetLength() > 1 && path[path.GetLength() - 1] == '/')
        path.Delete(path.GetLength() - 1);
    struct stat info;
    if (path.IsEmpty() || ::lstat(path.ToUtf8().c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return;
    CFindDataList list;
    if (!list.FindFiles(JoinPath(path, "*.*"))) return;
    for (int i = 0; i < list.GetCount(); ++i) {
        const CFindData& entry = list.GetAt(i);
        const CString entryPath = JoinPath(path, entry.m_strName);
        if ((entry.m_dwAttributes & kFileFolder) && !(entry.m_dwAttributes & kFileLink))
            DeleteFolderTree(entryPath);
        else
            ::unlink(entryPath.ToUtf8().c_str());
    }
    ::rmdir(path.ToUtf8().c_str());
}
