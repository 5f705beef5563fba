#pragma once
// The entries of one folder listing, and the deletion of a folder with everything in it.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/FileTimes.h"

// One entry of a folder listing.
struct CFindData
{
    DWORD m_dwAttributes = 0; // the bits of FileStatus.h
    CFileTime m_accessTime;
    CFileTime m_writeTime;
    ULONGLONG m_nSize = 0;
    CString m_strName; // the name within the folder
};

class CFindDataList
{
public:
    CFindDataList() = default;
    virtual ~CFindDataList();
    CFindDataList(const CFindDataList&) = delete;
    CFindDataList& operator=(const CFindDataList&) = delete;

    // Appends the entries that match the pattern, a folder followed by a wildcard ("/data/*.*";
    // "*.*" and "*" match every name), in the order the file system gives them. Names that begin
    // with a full stop and hidden or system entries are left out. FALSE when the listing cannot
    // start: the folder cannot be read or no name matches. TRUE otherwise, also when every entry
    // was left out.
    BOOL FindFiles(LPCTSTR pattern);
    // Appends a copy of the record. The list grows by 32 entries while it holds 32 or fewer, then
    // doubles; the memory exception when it cannot grow.
    void Add(const CFindData& record);
    // Deletes every record; count and capacity 0.
    void RemoveAll();

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    const CFindData& GetAt(int index) const { return *m_pItems[index]; }

private:
    int m_nCount = 0;
    int m_nCapacity = 0;
    CFindData** m_pItems = nullptr;
};

// Deletes the folder's listed entries depth first, then the folder itself. A symbolic link is
// deleted as a link and never followed, and a folder that is itself a link is left alone. Hidden
// and system entries are not listed, so they stay, and so do the folders that hold them. Failures
// are ignored.
void DeleteFolderTree(LPCTSTR folder);
