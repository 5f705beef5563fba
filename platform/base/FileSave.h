#pragma once
// A file written whole in one call, through the road every file the program writes over takes
// (CReplacementFile): the database, the lookup databases, the settings and the exports. A folder that
// could not be flushed is told to the caller, who says so.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

class CFile;

// How a save ended that wrote the file.
enum class EFileSaved
{
    durable,      // written and flushed, the folder too
    notFlushable, // written, but the folder could not be flushed: a power cut could still undo it
};

// Writes the file at path (a symbolic link followed to the file it names, so that the link stays)
// through a CReplacementFile, which takes the file's lock and removes what interrupted saves left:
// write fills the new file, which is flushed and closed; beforeReplace acts, given the file's path
// with links resolved (the database's versions rotate there); and the new file takes the file's
// place. Any failure removes the new file and raises again (a CFileException, or whatever write or
// beforeReplace raised), leaving the file as it was. A file the save made and could not remove once
// it stood (the lock file) is added to *leftovers, when given, for the caller to tell of.
EFileSaved SaveFile(LPCTSTR path, const std::function<void(CFile&)>& write,
                    const std::function<void(const CString& file)>& beforeReplace = nullptr,
                    std::vector<CString>* leftovers = nullptr);

// As SaveFile, for a file that must not stand yet: the new file takes its name only while nothing, a
// link included, has it; otherwise CFileException (EEXIST) is raised and the new file goes.
EFileSaved SaveNewFile(LPCTSTR path, const std::function<void(CFile&)>& write);

// Gives the file at existing a second name, newName, that nothing has: a hard link, or where the file
// system makes none, a copy written whole and flushed beside newName that takes the name only then, so
// that no half copy ever stands under it. Raises CFileException: EEXIST when anything is at newName.
void LinkOrCopyFile(LPCTSTR existing, LPCTSTR newName);

// What the user is told of a save whose folder could not be flushed.
CString GetNotFlushedText(LPCTSTR path);
// What the user is told of a file that a completed save of path made and could not remove.
CString GetSaveLeftoverText(LPCTSTR path, LPCTSTR leftover);
