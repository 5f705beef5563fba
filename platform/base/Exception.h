#pragma once
// The framework's exceptions. They are thrown by value and caught by reference
// (catch (CException& e)); no catcher has anything to delete.

#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <exception>

class CException : public CObject, public std::exception
{
    DECLARE_DYNAMIC(CException)
public:
    // Fills `buffer` with the message (at most size - 1 characters); FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT bufferSize, UINT* helpContext = nullptr) const;
    CString GetErrorMessage() const;
    const char* what() const noexcept override;

protected:
    virtual CString MessageText() const { return CString(); }

private:
    mutable CString m_what;
};

class CMemoryException : public CException
{
    DECLARE_DYNAMIC(CMemoryException)
protected:
    CString MessageText() const override;
};

class CNotSupportedException : public CException
{
    DECLARE_DYNAMIC(CNotSupportedException)
protected:
    CString MessageText() const override;
};

// Thrown after the user has been told: catchers end the operation quietly.
class CUserException : public CException
{
    DECLARE_DYNAMIC(CUserException)
};

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
        // Our own: the name opens a folder, a device, a FIFO or a socket, never read or written as a file.
        notRegularFile = 15,
    };

    explicit CFileException(int cause = none, LONG osError = 0, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // The cause that best describes a system error number (errno).
    static int OsErrorToException(LONG osError);
    [[noreturn]] static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

protected:
    CString MessageText() const override;
};

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName)
    {
    }

    int m_cause;
    CString m_strFileName;

protected:
    CString MessageText() const override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
