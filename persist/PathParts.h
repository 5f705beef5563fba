#pragma once
// Taking path texts apart and putting relative paths back together against a list of search
// folders (pictures, for example, are stored relative to the picture folders). Pure text work: only
// FindFileInFolders looks at the disk.
//
// Both the slash and the backslash separate folders, since stored paths written on another system
// use backslashes. Comparisons are case-sensitive, as the file system is.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Both outputs (each optional) are emptied first. FALSE for an empty or null path. Otherwise the
// separator is the last slash or backslash, or when there is none the last colon: the folder is the
// text before a slash (kept with a colon: "C:file" gives "C:" and "file"; a path from the root gives
// the root "/") and the name the text after the separator. Without a separator the folder is empty
// and the name the whole path.
BOOL SplitPath(LPCTSTR path, CString* folder, CString* name);
CString GetFolderPart(LPCTSTR path);
CString GetFileNamePart(LPCTSTR path);

// At the FIRST full stop of the whole text: base before it, extension after it ("archive.tar.gz"
// gives "archive" and "tar.gz"). FALSE, with both outputs untouched, when there is none. Give it a
// file name, not a path: a full stop in a folder name would be taken.
BOOL SplitExtension(LPCTSTR text, CString* base, CString* ext);

// Writes the upper-cased letter, ":\" and a zero into a buffer of at least 4 characters.
LPTSTR MakeDriveRoot(LPTSTR buffer, char letter);
// TRUE for exactly a letter, a colon and a backslash or slash; the upper-cased letter goes to `letter`.
BOOL IsDriveRoot(LPCTSTR text, char* letter = nullptr);

// An empty path is in an empty folder only. Otherwise TRUE when the path begins with the folder,
// byte for byte, and the folder is a root ("/" or a drive root) or a separator follows it there: a
// path is not in itself, and "/database" is not in "/data".
BOOL IsPathInFolder(LPCTSTR path, LPCTSTR folder);
// The path after the root and the separator that follows it (no separator follows a root). The
// caller has made sure that the path lies in the root.
CString GetPathBelowRoot(LPCTSTR path, LPCTSTR root);

// The search folder lists: folders separated by semicolons (a semicolon inside parentheses does not
// separate), tried in the order written.
// A relative name joined to the first folder where something of that path exists; a name that is
// not relative, or is found nowhere, comes back unchanged.
CString FindFileInFolders(LPCTSTR name, LPCTSTR folders);
// A full path inside one of the folders made relative to the first such folder (the path and the
// folders read with slashes); any other path unchanged.
CString MakePathRelativeToFolders(LPCTSTR path, LPCTSTR folders);
