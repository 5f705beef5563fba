#include "persist/FileFormatException.h"

IMPLEMENT_DYNAMIC(CFileFormatException, CException)

CString CFileFormatException::GetMessageText(LPCTSTR pathText) const
{
    CString text;
    if (m_nMessageId >= 0 && text.LoadString(UINT(m_nMessageId)))
        text.Replace("%1", pathText ? pathText : "");
    if (m_nSubCode >= 0) text.AppendFormat(" (%d)", m_nSubCode);
    return text;
}

void ThrowFileFormatError(int messageId, int subCode)
{
    throw CFileFormatException(messageId, subCode);
}
