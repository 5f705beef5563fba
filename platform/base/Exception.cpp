/*
 * Turns exceptions into messages and system error numbers into causes. Both forms of
 * GetErrorMessage and what() take their text from the virtual MessageText, so a class changes its
 * message by overriding that one method. File and archive exceptions build theirs from a table of
 * formats, indexed by the cause, and the file name.
 */
#include "platform/base/Exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT bufferSize, UINT* helpContext) const
{
    if (helpContext) *helpContext = 0;
    const CString text = MessageText();
    // Leaves before the subtraction below, which would wrap around for a size of 0, and before the
    // buffer is touched.
    if (bufferSize == 0) return FALSE;
    // One place is kept for the terminating zero: a size of 8 keeps at most 7 characters. A
    // message that is cut still answers TRUE.
    const size_t kept = std::min(size_t(text.GetLength()), size_t(bufferSize) - 1);
    std::memcpy(buffer, text.GetString(), kept);
    buffer[kept] = '\0';
    return !text.IsEmpty();
}

CString CException::GetErrorMessage() const
{
    return MessageText();
}

const char* CException::what() const noexcept
{
    // Kept in the object because a bare pointer is handed out; it holds until the next call of
    // what() or the end of the exception. CUserException has no message, so its class name is
    // given.
    m_what = MessageText();
    return m_what.IsEmpty() ? GetRuntimeClass()->m_lpszClassName : m_what.GetString();
}

CString CMemoryException::MessageText() const
{
    return "Out of memory.";
}

CString CNotSupportedException::MessageText() const
{
    return "Unsupported operation was attempted.";
}

int CFileException::OsErrorToException(LONG osError)
{
    // Several errors share a cause: EEXIST, from creating a file that must be new, becomes
    // accessDenied like EACCES. A catcher that must tell them apart needs m_lOsError.
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case EBUSY:
        return sharingViolation;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName)
{
    throw CFileException(OsErrorToException(osError), osError, fileName);
}

CString CFileException::MessageText() const
{
    // The order is that of the cause enum: a new cause needs its text at the same position.
    static const char* const kCauses[] = {
        "No error occurred",
        "An unspecified error occurred while accessing %s",
        "%s was not found",
        "%s contains an invalid path",
        "%s could not be opened because there are too many open files",
        "Access to %s was denied",
        "An invalid file handle was associated with %s",
        "%s could not be removed because it is the current directory",
        "%s could not be created because the directory is full",
        "Seek failed on %s",
        "A hardware I/O error was reported while accessing %s",
        "A sharing violation occurred while accessing %s",
        "A locking violation occurred while accessing %s",
        "Disk full while accessing %s",
        "An attempt was made to access %s past its end",
        "%s is not a file: it is a folder, a device or a pipe",
    };
    // A cause outside the table, such as -1 or 16, gets the general text at index 1.
    const int cause = m_cause >= 0 && m_cause < int(_countof(kCauses)) ? m_cause : genericException;
    CString text;
    text.Format(kCauses[cause], m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    text += ".";
    // Only a positive number is an errno; 0 and the -1 that AfxThrowFileException passes by
    // default add nothing. ENOENT on a.dat gives "a.dat was not found." and then the system's own
    // text in parentheses.
    if (m_lOsError > 0) text.AppendFormat(" (%s)", CString::FromUtf8(std::strerror(m_lOsError)).GetString());
    return text;
}

CString CArchiveException::MessageText() const
{
    static const char* const kCauses[] = {
        "No error occurred",
        "An unexpected error occurred while reading %s",
        "Tried to write to %s while it was open for reading",
        "An unexpected end of file was found while reading %s",
        "Tried to read from %s while it was open for writing",
        "%s has an invalid format",
        "%s contains an unexpected object",
        "%s contains an incorrect schema",
    };
    // The enum here is the archive's own, with causes 0 to 7; others fall back to index 1.
    const int cause = m_cause >= 0 && m_cause < int(_countof(kCauses)) ? m_cause : genericException;
    CString text;
    text.Format(kCauses[cause], m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return text + ".";
}

void AfxThrowMemoryException()
{
    throw CMemoryException();
}
void AfxThrowNotSupportedException()
{
    throw CNotSupportedException();
}
void AfxThrowUserException()
{
    throw CUserException();
}

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR fileName)
{
    throw CArchiveException(cause, fileName);
}
