#pragma once
// The exception a reader raises when a stored form cannot be accepted: a wrong tag, a version it
// does not know, inconsistent contents or a check value that differs.

#include "platform/base/Exception.h"

class CFileFormatException : public CException
{
    DECLARE_DYNAMIC(CFileFormatException)
public:
    // `messageId` names a "Corrupt file (...)" string; `subCode` tells the raising check site apart (-1:
    // none).
    CFileFormatException(int messageId, int subCode) : m_nMessageId(messageId), m_nSubCode(subCode) {}

    // The message string with "%1" replaced by `pathText` (usually the file's path), followed by
    // " (sub-code)" when the sub-code is 0 or more. An id without a string gives the suffix alone.
    CString GetMessageText(LPCTSTR pathText) const;

    int m_nMessageId;
    int m_nSubCode;
};

[[noreturn]] void ThrowFileFormatError(int messageId, int subCode);
