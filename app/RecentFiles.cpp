#include "app/RecentFiles.h"

#include "platform/base/AppProfile.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr char kSection[] = "Recent File List";

CString EntryName(int n)
{
    CString name;
    name.Format("File%d", n + 1);
    return name;
}

} // namespace

void CRecentFiles::Load()
{
    m_files.RemoveAll();
    for (int n = 0; n < kMaxFiles; ++n) {
        const CString path = AfxGetAppProfile().GetProfileString(kSection, EntryName(n));
        if (!path.IsEmpty()) m_files.Add(path);
    }
}

void CRecentFiles::Save() const
{
    for (int n = 0; n < kMaxFiles; ++n)
        AfxGetAppProfile().WriteProfileString(kSection, EntryName(n),
                                              n < m_files.GetSize() ? m_files[n] : CString());
}

void CRecentFiles::Add(LPCTSTR path)
{
    const CString added(path);
    if (added.IsEmpty()) return;
    for (INT_PTR i = m_files.GetSize() - 1; i >= 0; --i)
        if (m_files[i] == added) m_files.RemoveAt(i);
    m_files.InsertAt(0, added);
    if (m_files.GetSize() > kMaxFiles) m_files.SetSize(kMaxFiles);
}

namespace {

// Longer names and folders are shortened in the middle, so that an item of a deep folder keeps the menu
// narrow.
constexpr int kMaxNameChars = 40;
constexpr int kMaxFolderChars = 32;
constexpr char kLeftOut[] = "...";

struct SSplitPath
{
    CString name;
    CString folder;                   // everything before the name, without the last separator
    std::vector<std::string> folders; // the folder's names, outermost first
};

SSplitPath Split(const CString& path)
{
    SSplitPath split;
    const int slash = path.ReverseFind('/');
    split.name = path.Mid(slash + 1);
    split.folder = slash < 0 ? CString() : slash == 0 ? CString("/") : path.Left(slash);
    const std::string folder(LPCTSTR(split.folder));
    size_t start = 0;
    while (start < folder.size()) {
        size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        if (end > start) split.folders.push_back(folder.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

// The folder's last names, as many as asked for, or all it has.
std::vector<std::string> LastFolders(const SSplitPath& split, size_t count)
{
    return std::vector<std::string>(
        split.folders.end() - std::ptrdiff_t(std::min(count, split.folders.size())), split.folders.end());
}

// The same as text: the whole folder, from its root, when it has no more names.
CString FolderTail(const SSplitPath& split, size_t count)
{
    if (count >= split.folders.size()) return split.folder;
    std::string tail;
    for (const std::string& folder : LastFolders(split, count))
        tail += (tail.empty() ? "" : "/") + folder;
    return CString(tail.c_str());
}

CString ShortenedInMiddle(const CString& text, int maxChars)
{
    if (text.GetLength() <= maxChars) return text;
    const int kept = maxChars - int(sizeof(kLeftOut) - 1);
    return text.Left((kept + 1) / 2) + kLeftOut + text.Right(kept / 2);
}

// A long folder keeps its first name, the one that tells it apart, and its last when there is room.
CString ShortenedFolder(const CString& folder)
{
    if (folder.GetLength() <= kMaxFolderChars) return folder;
    const int firstEnd = folder.Find('/', 1);
    if (firstEnd < 0) return ShortenedInMiddle(folder, kMaxFolderChars);
    const CString first = folder.Left(firstEnd);
    const int lastStart = folder.ReverseFind('/');
    const CString outer =
        first + (lastStart > firstEnd ? CString("/") + kLeftOut : CString()) + folder.Mid(lastStart);
    if (outer.GetLength() <= kMaxFolderChars) return outer;
    const CString more = CString("/") + kLeftOut;
    return ShortenedInMiddle(first, kMaxFolderChars - more.GetLength()) + more;
}

} // namespace

CStringArray RecentFileMenuNames(const CStringArray& paths)
{
    std::vector<SSplitPath> splits;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i)
        splits.push_back(Split(paths[i]));
    CStringArray names;
    for (size_t i = 0; i < splits.size(); ++i) {
        const SSplitPath& own = splits[i];
        // The fewest folder names that no other entry of this name ends in as well.
        size_t depth = 0;
        for (size_t j = 0; j < splits.size(); ++j) {
            if (j == i || splits[j].name != own.name) continue;
            depth = std::max<size_t>(depth, 1);
            while (LastFolders(own, depth) == LastFolders(splits[j], depth) &&
                   depth < std::max(own.folders.size(), splits[j].folders.size()))
                ++depth;
        }
        CString name = ShortenedInMiddle(own.name, kMaxNameChars);
        const CString folder = FolderTail(own, depth);
        if (depth > 0 && !folder.IsEmpty()) name += " (" + ShortenedFolder(folder) + ")";
        names.Add(name);
    }
    return names;
}
