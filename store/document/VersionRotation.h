#pragma once
// The previous versions of a database ("Herd.ca1" newest to "Herd.ca9"), moved up by one as a save or
// a restore replaces the database. Each rotation keeps its plan in a hidden file beside the database,
// named for the versions it found, which also holds the oldest version on its way out; so every state
// a crash may leave in the middle of a rotation can be told apart, and the next rotation of the
// database first completes it (the database was replaced) or undoes it (it was not). No crash costs a
// kept version or keeps one twice.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <utility>
#include <vector>

// The most previous versions kept.
inline constexpr int kMaxDatabaseVersions = 9;

// Version k (1 to 9) of path: its last character replaced by the digit.
CString GetDatabaseVersionPath(LPCTSTR path, int k);
// Whether a database keeps previous versions: not where its name ends in a digit, for then the names
// its versions would take (Show.2021 beside Show.2025, Herd.db1 beside Herd.db2) may be other
// databases', or the database may itself be another's version.
BOOL DatabaseNameKeepsVersions(LPCTSTR path);
// Whether a file of the given name in the database's folder is the hidden file of a rotation of that
// database's versions, and nothing else's.
BOOL IsVersionRotationFile(LPCTSTR path, const CString& name);

// Moves versions 1.. up by one, dropping the one beyond backupCount (at most 9), and makes
// version 1 the current file, as a hard link (a flushed copy where the file system has none). A
// backupCount below 1, or a name that keeps no versions, keeps none: nothing but the database's own
// versions is ever moved. Raises CFileException. Each step is remembered, so that a save failing after the
// rotation can put the versions back with Undo; the dropped version goes for good only with Finish.
//
// The rotation's hidden file is made first: the oldest version renamed to it, or an empty file where
// there is none. Then the versions move up one by one, the oldest first, version 1 is made, and the
// database is replaced by the caller; Finish removes the hidden file. Undo takes the same steps back
// in the opposite order, so that every state on the way is one that the forward steps pass too.
class CVersionRotation
{
public:
    ~CVersionRotation() { Undo(); }
    // Puts right what interrupted rotations of the database at path left, the newest first: where the
    // database was replaced, the rotation stands and its hidden file goes; where it was not, the
    // versions move back to where they were. Under the database's lock, before anything else of a save
    // changes the versions. A hidden file that fits none of the states its rotation passes through, or
    // that could not be removed, is left, and TakeUnresolved names it; so is every one of a database
    // whose name keeps no versions, and one that earlier saves kept under a shortened name of another
    // form. Where no database is at path (moved or deleted since), nothing is put right or named: its
    // versions and hidden files wait for it as they are. Raises CFileException when moving a version
    // back fails, leaving a state that the next save takes up again.
    void Recover(LPCTSTR path);
    // Recovers first.
    void Rotate(LPCTSTR path, int backupCount);
    // Best effort, never raises: version 1 goes, the moved versions move back.
    void Undo();
    // The file at path was replaced after the rotation (a restored file that would not open): version 1
    // goes back under the file's name, over what replaced it, and the moved versions move back as with
    // Undo. FALSE when no version 1 was made. Raises CFileException when version 1 cannot go back; the
    // rotation then stands, version 1 holding the file, and TakeUnresolved names what it left.
    BOOL PutBack(LPCTSTR path);
    // The rotation stands: the dropped version is removed. Answers this rotation's hidden file where
    // its removal failed: it holds only the dropped version, which is no longer needed.
    std::vector<CString> Finish();
    // The hidden files of interrupted rotations that could not be put right, which may hold a kept
    // version: they are left for the user, who must hear of them.
    std::vector<CString> TakeUnresolved();

private:
    std::vector<std::pair<CString, CString>> m_moved;
    CString m_strMadeFirst;
    CString m_strRotationFile;
    CString m_strDroppedFrom; // the oldest version's name, when the rotation file holds it
    std::vector<CString> m_unresolved;
};
