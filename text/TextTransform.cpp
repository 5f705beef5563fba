#include "text/TextTransform.h"

#include "text/AnsiChars.h"
#include "text/Replace.h"

#include <cstring>

namespace {

bool IsWordSeparator(char c)
{
    return c != '\0' && std::strchr(" ;.:\n\r\t-/?&'`", c) != nullptr;
}

} // namespace

CString CapitaliseWords(LPCTSTR text)
{
    CString result;
    if (!text) return result;
    const int length = int(std::strlen(text));
    char* out = result.GetBufferSetLength(length);
    bool capitaliseNext = true;
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        out[i] = char(capitaliseNext ? AnsiToUpper(c) : AnsiToLower(c));
        if ((c == '\'' || c == '`') && i > 0 && !IsWordSeparator(text[i - 1]))
            capitaliseNext = false;
        else
            capitaliseNext = IsWordSeparator(c);
    }
    return result;
}

CString KeepLettersOnly(LPCTSTR text)
{
    CString result;
    if (!text) return result;
    for (; *text; ++text)
        if (IsAnsiLetter(*text)) result += *text;
    return result;
}

void ToggleTrailingChar(CString& text, char ch)
{
    const int length = text.GetLength();
    if (length > 0 && text[length - 1] == ch)
        text = text.Left(length - 1);
    else
        text += ch;
}

void CollapseBlanks(CString& text)
{
    const int length = text.GetLength();
    if (length == 0) return;
    char* buffer = text.GetBuffer(length);
    int kept = 1;
    for (int i = 1; i < length; ++i)
        if (buffer[i] != ' ' || buffer[i - 1] != ' ') buffer[kept++] = buffer[i];
    text.ReleaseBuffer(kept);
}

void RemoveCharacter(CString& text, char ch)
{
    const char set[2] = {ch, '\0'};
    RemoveChars(text, set);
}

int FindString(const CStringArray& array, LPCTSTR text, BOOL exact)
{
    if (!text) return -1;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) {
        if (exact ? array[i] == text : CompareAnsiNoCase(array[i], text) == 0) return int(i);
    }
    return -1;
}

CString FormatElapsedSeconds(DWORD milliseconds)
{
    CString text;
    text.Format("%u.%02us", unsigned(milliseconds / 1000), unsigned(milliseconds / 10 % 100));
    return text;
}
