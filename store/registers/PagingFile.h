#pragma once
// CPagingFile: the document's file for the pre-update objects that do not fit the cache limit. It is
// made on first use as a new file in the process's private temporary folder, only the user may read
// it, and it is closed and deleted after every committed transaction and with the document. Its objects
// are written in batches (CAppendBufferedFile).

#include "persist/TempFileName.h"
#include "store/registers/AppendBufferedFile.h"

#include <memory>

// Seam for tests: the paging file's reads and writes that a test can make fail, as CFile's seam does
// for the save, so that a test can fail each one in turn. Counted over every paging file of the
// process; a failed read is an I/O error (EIO), a failed write a full disk (ENOSPC).
enum class CPagingFault
{
    read,
    write,
};
// The nth operation of that kind from now on (1: the next one) fails, once, or with `lasting` it and
// every one after it (a disk that has gone bad); nth 0 disarms. One fault is armed at a time.
void FailPagingFileOperationForTests(CPagingFault fault, int nth, BOOL lasting = FALSE);
// How many operations of the kind were attempted since the counts were last reset, armed or not.
int CountPagingFileOperationsForTests(CPagingFault fault);
void ResetPagingFileOperationCountsForTests();

// Arms a fault for as long as it lives, so that a failing test leaves none behind.
class CPagingFaultScope
{
public:
    CPagingFaultScope(CPagingFault fault, int nth, BOOL lasting = FALSE)
    {
        FailPagingFileOperationForTests(fault, nth, lasting);
    }
    ~CPagingFaultScope() { FailPagingFileOperationForTests(CPagingFault::read, 0); }
    CPagingFaultScope(const CPagingFaultScope&) = delete;
    CPagingFaultScope& operator=(const CPagingFaultScope&) = delete;
};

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
    // The file with the test seam in front of its reads and writes.
    class CStream : public CAppendBufferedFile
    {
    public:
        UINT Read(void* buffer, UINT count) override;
        void Write(const void* buffer, UINT count) override;
    };

    std::unique_ptr<CTempFileName> m_pName;
    CStream m_file;
};
