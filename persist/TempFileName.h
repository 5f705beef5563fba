#pragma once
// The process's temporary folder and the names of the temporary files and folders made in it.
//
// The folder is a private one of this process (mode 0700) made inside the system's temporary
// folder at start-up, so that nobody else can read our temporary files or put anything where we
// are about to write. A CTempFileName hands out a name that no other live object of the process
// holds, and deletes what it named when it is destroyed.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The variable's value (also when it is empty) when it is set, else the default (null: empty).
CString GetEnvironmentText(LPCTSTR variable, LPCTSTR defaultText);

// Chooses the folder once at start-up, before any name is made: a new private folder inside
// TMPDIR, else TEMP, else /tmp, proved writable by creating and deleting a probe file in it. When
// that fails the user is warned and /tmp is used instead. Returns 1.
int InitTempFolder();
// The folder chosen by InitTempFolder; empty before it runs.
CString GetTempFolder();
// At exit, after the last CTempFileName is gone: frees the name table and removes the private
// folder when it is empty. No file is deleted. A process that ends without it still removes its
// private folder when it is empty, at exit.
void FreeTempNameTable();

class CTempFileName
{
public:
    // Takes the first free slot of the name table; the name is empty until it is made.
    CTempFileName();
    // Deletes the plain file or the folder tree at the name (a link is removed, never followed),
    // then frees the slot. A hidden or system file of that name stays. Failures are silent.
    ~CTempFileName();
    CTempFileName(const CTempFileName&) = delete;
    CTempFileName& operator=(const CTempFileName&) = delete;

    // Makes the name "<folder>/_vrel<process>_<slot>.<extension>" ("tmp" without an extension)
    // unless it was made before, whatever extension was asked for then.
    void MakeName(LPCTSTR extension = nullptr);
    // MakeName, then the object, whose name the caller uses as a file or folder path.
    const CTempFileName& GetName(LPCTSTR extension = nullptr);
    // MakeName, then creates an empty file at the name that only the user may read and write;
    // FALSE when anything already exists there. The way to make a temporary file.
    BOOL CreateFile(LPCTSTR extension = nullptr);

    const CString& GetPath() const { return m_strName; }
    operator LPCTSTR() const { return m_strName; }
    int GetSlot() const { return m_nSlot; }

private:
    CString m_strName;
    int m_nSlot;
};
