#pragma once
// CPagingFile: the document's file for the pre-update objects that do not fit the cache limit. It is
// made on first use as a new file in the process's private temporary folder, only the user may read
// it, and it is closed and deleted after every committed transaction and with the document. Its objects
// are written in batches (CAppendBufferedFile).

#include "persist/TempFileName.h"
#include "store/registers/AppendBufferedFile.h"

#include <memory>

class CPagingFile
{
public:
    CPagingFile() = default;
    ~CPagingFile() { Discard(); }
    CPagingFile(const CPagingFile&) = delete;
    CPagingFile& operator=(const CPagingFile&) = delete;

    // The open file; null when it cannot be made, and the pre-update objects stay in memory.
    CFile* Open();
    // Closes and deletes the file; nothing when there is none.
    void Discard();
    BOOL IsOpen() const { return m_file.IsOpen(); }
    // The file's path while it exists, else empty.
    CString GetPath() const { return m_pName ? m_pName->GetPath() : CString(); }

private:
    std::unique_ptr<CTempFileName> m_pName;
    CAppendBufferedFile m_file;
};
