#pragma once
// The databases opened last, newest first, at most ten, kept in the profile's section
// "Recent File List" as "File1" to "File10". Start-up opens the first when "LoadLastFile" is on and
// no file is named.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRecentFiles
{
public:
    static constexpr int kMaxFiles = 10;

    void Load();
    void Save() const;
    // The path moves to the front; an equal older entry goes, and the oldest beyond ten.
    void Add(LPCTSTR path);
    // The newest, or the empty text.
    CString First() const { return m_files.GetSize() ? m_files[0] : CString(); }
    const CStringArray& Files() const { return m_files; }

private:
    CStringArray m_files;
};

// What the menu shows of each path, in the same order, without numbers or escaped ampersands: the file's
// name, and where another entry has the same name, as much of the folder as tells the two apart, after
// it: "herd.vdb (Club)", "herd.vdb (2024/Club)". Long names and folders are shortened in the middle;
// the full path is for the item's prompt.
CStringArray RecentFileMenuNames(const CStringArray& paths);
