#include "forms/text/TextFormOptions.h"

#include "persist/CommaText.h"
#include "persist/FileTypes.h"
#include "text/NumberText.h"

CString CTextFormOptions::WriteText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(m_strTitle);
    items.Add(IntToString(m_nMaxLineLength));
    items.Add(GetFileTypeCode(m_nFileType));
    return EncodeStringList(items);
}

BOOL CTextFormOptions::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() != 4 || items[0] != "a") return FALSE;
    m_strTitle = items[1];
    int length = 0;
    if (!ParseInt(items[2], length) || length < 0) return FALSE;
    m_nMaxLineLength = length;
    return ParseFileTypeCode(items[3], m_nFileType);
}
