/*
 * Finds the folder, name, extension and drive root in a path text, and converts between full paths
 * and paths relative to a list of folders. SplitPath does the work for both part getters. The two
 * list functions share one splitter and stop at the first match: one asks the disk, the other
 * compares text. IsPathInFolder has to succeed before GetPathBelowRoot, which cuts by length and
 * compares nothing.
 */
#include "persist/PathParts.h"

#include "text/Path.h"
#include "text/Split.h"

#include <sys/stat.h>

namespace {

BOOL IsSeparator(char ch)
{
    return ch == '/' || ch == '\\';
}

BOOL IsRoot(LPCTSTR folder)
{
    return IsDriveRoot(folder) || (folder[0] == '/' && folder[1] == '\0');
}

void SplitFolders(LPCTSTR folders, CStringArray& list)
{
    SplitStringAt(folders, list, ';', SplitTrim, -1, '(', ')');
}

} // namespace

BOOL SplitPath(LPCTSTR path, CString* folder, CString* name)
{
    if (folder) folder->Empty();
    if (name) name->Empty();
    if (!path || !*path) return FALSE;
    const CString text(path);
    int separator = -1;
    for (int i = text.GetLength() - 1; i >= 0 && separator < 0; --i)
        if (IsSeparator(text[i])) separator = i;
    int folderLength = separator;
    if (separator == 0) {
        folderLength = 1; // the root itself: "/x" lies in "/", not in ""
    } else if (separator < 0) {
        // Without a colon this is -1, which makes the folder length 0 and starts the name at 0.
        // "C:file" gives 1, so the folder is the first 2 characters.
        separator = text.ReverseFind(':');
        folderLength = separator + 1;
    }
    if (folder && separator >= 0) *folder = text.Left(folderLength);
    if (name) *name = text.Mid(separator + 1);
    return TRUE;
}

CString GetFolderPart(LPCTSTR path)
{
    CString folder;
    SplitPath(path, &folder, nullptr);
    return folder;
}

CString GetFileNamePart(LPCTSTR path)
{
    CString name;
    SplitPath(path, nullptr, &name);
    return name;
}

BOOL SplitExtension(LPCTSTR text, CString* base, CString* ext)
{
    if (!text) return FALSE;
    const CString whole(text);
    const int dot = whole.Find('.');
    if (dot < 0) return FALSE;
    if (base) *base = whole.Left(dot);
    if (ext) *ext = whole.Mid(dot + 1);
    return TRUE;
}

LPTSTR MakeDriveRoot(LPTSTR buffer, char letter)
{
    buffer[0] = (letter >= 'a' && letter <= 'z') ? char(letter - 'a' + 'A') : letter;
    buffer[1] = ':';
    buffer[2] = '\\';
    buffer[3] = '\0';
    return buffer;
}

BOOL IsDriveRoot(LPCTSTR text, char* letter)
{
    if (!text) return FALSE;
    const char first = text[0];
    const BOOL isLetter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
    // The tests stop at the first mismatch, so a shorter text is not read beyond its final zero.
    if (!isLetter || text[1] != ':' || !IsSeparator(text[2]) || text[3] != '\0') return FALSE;
    if (letter) *letter = (first >= 'a') ? char(first - 'a' + 'A') : first;
    return TRUE;
}

BOOL IsPathInFolder(LPCTSTR path, LPCTSTR folder)
{
    const BOOL noFolder = !folder || !*folder;
    if (!path || !*path) return noFolder;
    if (noFolder) return FALSE;
    const CString text(path);
    const CString prefix(folder);
    const int length = prefix.GetLength();
    if (text.GetLength() < length || text.Left(length) != prefix) return FALSE;
    // A root already ends in its separator, so nothing more is asked of the path, and a root
    // counts as lying in itself.
    return IsRoot(folder) || (text.GetLength() > length && IsSeparator(text[length]));
}

CString GetPathBelowRoot(LPCTSTR path, LPCTSTR root)
{
    if (!path || !*path) return CString();
    const CString text(path);
    int skip = root ? CString(root).GetLength() : 0;
    // Below "/data/pics" the cut is 10 + 1 = 11 characters, so "/data/pics/a.bmp" gives "a.bmp";
    // below "/" it is just 1.
    if (root && !IsRoot(root)) ++skip;
    return skip < text.GetLength() ? text.Mid(skip) : CString();
}

CString FindFileInFolders(LPCTSTR name, LPCTSTR folders)
{
    if (!name || !*name) return CString();
    if (!IsRelativePath(name)) return CString(name);
    CStringArray list;
    SplitFolders(folders, list);
    for (const CString& folder : list) {
        const CString joined = JoinPath(folder, name);
        struct stat info;
        // Success means that something of that name exists, which may also be a folder. The joined
        // text is converted because the file system's names are in UTF-8.
        if (::stat(joined.ToUtf8().c_str(), &info) == 0) return joined;
    }
    return CString(name);
}

CString MakePathRelativeToFolders(LPCTSTR path, LPCTSTR folders)
{
    if (!path || !*path) return CString();
    if (IsRelativePath(path)) return CString(path);
    // The path and each folder are normalised before the byte comparison, so that a different
    // spelling of the separators does not hide a match. When no folder matches, the path is
    // returned as it was given, not in this form.
    const CString full = NormalisePath(path);
    CStringArray list;
    SplitFolders(folders, list);
    for (const CString& entry : list) {
        const CString folder = NormalisePath(entry);
        if (IsPathInFolder(full, folder)) return GetPathBelowRoot(full, folder);
    }
    return CString(path);
}
