#pragma once
// CFile: an unbuffered binary file over a POSIX descriptor. Paths are Windows-1252 texts,
// converted to UTF-8 at the file system.

#include "platform/base/Exception.h"
#include "platform/base/String.h"

#include <functional>
#include <string>

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Our own, in place of modeCreate: creates a new file, and fails (EEXIST) when anything, a
        // link included, is already at the path, so no existing file is ever opened by mistake.
        modeCreateNew = 0x100000,
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2
    };
    static constexpr int hFileNull = -1;

    CFile() = default;
    // Opens or throws CFileException.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE and *error filled (when given) on failure; never throws.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();
    BOOL IsOpen() const { return m_hFile != hFileNull; }

    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    CString GetFileTitle() const;

    // Rename replaces a file at newName in one step (the system's rename).
    static void Rename(LPCTSTR oldName, LPCTSTR newName);
    // Renames only while nothing, a link included, is at newName: raises CFileException (EEXIST)
    // otherwise and leaves both names as they were. Where the file system cannot do both in one step
    // (some network shares), newName is looked at first, so only a file made in that very moment is at
    // risk. Counted and failed as a rename by the seam below.
    static void RenameNoReplace(LPCTSTR oldName, LPCTSTR newName);
    static void Remove(LPCTSTR fileName);
    // Gives existing a second name (a hard link); fails when anything is at newName. Raises
    // CFileException with the system's error, so that a caller can tell a file system without links.
    static void Link(LPCTSTR existing, LPCTSTR newName);

    int m_hFile = hFileNull;

protected:
    [[noreturn]] void ThrowErrno(int osError) const;

    CString m_strFileName;
};

// Flushes the folder holding `path`, so that a rename or link made in it survives a crash. FALSE,
// with errno set, when the folder could not be flushed: what was done in it is in place, but may not
// survive a power cut. A file system that has no way to flush a folder (EINVAL) counts as flushed.
BOOL FlushFolderOf(const CString& path);

// Seam for tests: the file operations that a test can make fail, to prove that the old bytes of a
// file survive a failed save. Counted over every CFile of the process.
enum class CFileFault
{
    write,        // the system refuses the write: disk full (ENOSPC)
    writeNothing, // the system takes no byte of the write and reports no error
    flush,        // fsync fails: an I/O error (EIO)
    rename,       // rename fails: an I/O error (EIO)
    create,       // opening a file that creates it fails: disk full (ENOSPC)
    close,        // close reports an I/O error (EIO); the descriptor is gone all the same
    link,         // making a hard link fails: disk full (ENOSPC)
    unlink,       // removing a file fails: an I/O error (EIO)
    folderFlush,  // flushing a folder fails: an I/O error (EIO)
    linkRefused,  // making a hard link is refused, as a file system without them does (EPERM)
};
inline constexpr int kFileFaultKinds = 10;
// The nth operation of that kind from now on (1: the next one) fails, once; nth 0 disarms.
// One fault is armed at a time; the two write faults count the same writes, the two link faults the
// same links.
void FailFileOperationForTests(CFileFault fault, int nth);
// How many operations of the kind were attempted since the counts were last reset, armed or not
// (the two write faults count the same writes, the two link faults the same links), so that a test
// can fail each one in turn.
int CountFileOperationsForTests(CFileFault fault);
void ResetFileOperationCountsForTests();

// Seam for tests: each change a CFile made to the file system, once it was made, in order, so that a
// test can build every state a power cut in the middle of a save may leave on the disk.
struct CFileChange
{
    enum EKind
    {
        open,        // a file opened for writing: m_nFile, m_path, m_bCreate, m_bTruncate
        write,       // m_nFile, m_nOffset, m_bytes
        setLength,   // m_nFile, m_nOffset (the new length)
        flush,       // m_nFile
        rename,      // m_path to m_newPath
        link,        // m_path linked as m_newPath
        unlink,      // m_path
        folderFlush, // the folder of m_path
    };
    EKind m_kind = open;
    int m_nFile = -1;
    std::string m_path;
    std::string m_newPath;
    bool m_bCreate = false;
    bool m_bTruncate = false;
    unsigned long long m_nOffset = 0;
    std::string m_bytes;
};
using CFileChangeRecorder = std::function<void(const CFileChange&)>;
// Installs the recorder (an empty one records nothing) and returns the one it replaces.
CFileChangeRecorder RecordFileChangesForTests(CFileChangeRecorder recorder);

// Arms a fault for as long as it lives, so that a failing test leaves none behind.
class CFileFaultScope
{
public:
    CFileFaultScope(CFileFault fault, int nth) { FailFileOperationForTests(fault, nth); }
    ~CFileFaultScope() { FailFileOperationForTests(CFileFault::write, 0); }
    CFileFaultScope(const CFileFaultScope&) = delete;
    CFileFaultScope& operator=(const CFileFaultScope&) = delete;
};
