#pragma once
// The file-system side of the file tree: what a folder shows, whether it has anything to expand,
// and the operations on an item (open, rename, delete, move or copy, its properties, and where a
// dragged item may be dropped).
// Paths are the program's Windows-1252 texts, with "/" between components.
//
// Differs from Windows: the top level is the root "/" and the home folder rather than drive letters;
// a hidden file is one whose name begins with "."; Delete moves to the desktop trash (the freedesktop
// trash through Qt) and Shift+Delete deletes for good; rename, move and copy have no shell undo.

#include "platform/base/Array.h"
#include "platform/base/String.h"

// The folders of the top level: "/" and the user's home folder.
void GetFileTreeTopFolders(CStringArray& folders);

// The folder's subfolders (hidden ones included, "." and ".." never) and, with bShowFiles, its files
// that are not hidden, each list sorted ignoring case. Links to folders count as folders. An
// unreadable folder lists nothing.
void ListFileTreeFolder(const CString& folder, BOOL bShowFiles, CStringArray& folders, CStringArray& files);
// Whether the folder would list anything: a subfolder, or with bShowFiles a file that is not hidden.
BOOL FileTreeFolderHasChildren(const CString& folder, BOOL bShowFiles);

// A name an item may be renamed to: not empty, not "." or "..", without "/" (which would move the
// item elsewhere).
BOOL IsAcceptableItemName(const CString& name);
// Renames the item within its folder; the new path goes to newPath. FALSE for a name that is not
// acceptable, a name already taken, or a failing rename.
BOOL RenameFileTreeItem(const CString& path, const CString& newName, CString& newPath);
// Moves the item to the desktop trash, or with bPermanent deletes it (a folder with all it holds).
// A symbolic link is removed itself, never what it points at. FALSE when it could not be done.
BOOL DeleteFileTreeItem(const CString& path, BOOL bPermanent);

// Whether a dragged item may be dropped on a target: the target is a folder, not the dragged item,
// not its parent and not below it.
BOOL IsValidFileTreeDropTarget(const CString& dragged, const CString& target);

// Moves (or with bCopy copies, a folder with all it holds, links as links) the item into the folder;
// the item's new path goes to newPath. FALSE when the folder already holds that name (nothing is
// replaced) or the operation failed; a move between file systems copies, then removes the original.
BOOL MoveOrCopyFileTreeItem(const CString& path, const CString& folder, BOOL bCopy, CString& newPath);

// Whether the path names something that is not a folder.
BOOL IsFileTreeFile(const CString& path);

// What Properties tells of an item: its kind, its size in bytes (a file's) and when it was last
// changed, one line each; empty when the item cannot be read.
CString DescribeFileTreeItem(const CString& path);
