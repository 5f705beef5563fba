#include "forms/text/TextFormPrintOptions.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

CString CTextFormPrintOptions::WriteText() const
{
    CStringArray items;
    items.Add("a");
    items.Add(m_strConfiguration);
    items.Add(TriStateCode(m_nPageNumbers));
    items.Add(TriStateCode(m_nDateTime));
    return EncodeStringList(items);
}

void CTextFormPrintOptions::ReadText(LPCTSTR text)
{
    CStringArray items;
    CTextFormPrintOptions read;
    if (DecodeStringList(text, items) && items.GetSize() == 4 && items[0] == "a" &&
        ParseTriState(items[2], read.m_nPageNumbers) && ParseTriState(items[3], read.m_nDateTime)) {
        read.m_strConfiguration = items[1];
        *this = read;
    } else {
        *this = CTextFormPrintOptions();
    }
}
