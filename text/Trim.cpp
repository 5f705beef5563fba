#include "text/Trim.h"

#include "text/AnsiChars.h"

#include <cstring>

namespace {

int Measured(LPCTSTR buffer, int length)
{
    return length < 0 ? int(std::strlen(buffer)) : length;
}

int TrimString(CString& text, int (*trim)(LPTSTR, int))
{
    const int length = text.GetLength();
    const int trimmed = trim(text.GetBuffer(length), length);
    text.ReleaseBuffer(trimmed);
    return trimmed;
}

} // namespace

int TrimBuffer(LPTSTR buffer, int length)
{
    if (!buffer) return 0;
    length = Measured(buffer, length);
    int i = 0;
    while (i < length && IsAnsiSpace(buffer[i]))
        ++i;
    int j = 0;
    while (j < length && IsAnsiSpace(buffer[length - 1 - j]))
        ++j;
    if (i + j >= length) {
        buffer[0] = '\0';
        return 0;
    }
    const int kept = length - i - j;
    if (i > 0) std::memmove(buffer, buffer + i, size_t(kept));
    buffer[kept] = '\0';
    return kept;
}

int TrimLeftBuffer(LPTSTR buffer, int length)
{
    if (!buffer) return 0;
    length = Measured(buffer, length);
    int i = 0;
    while (i < length && IsAnsiSpace(buffer[i]))
        ++i;
    const int kept = length - i;
    if (i > 0) std::memmove(buffer, buffer + i, size_t(kept));
    buffer[kept] = '\0';
    return kept;
}

int TrimRightBuffer(LPTSTR buffer, int length)
{
    if (!buffer) return 0;
    length = Measured(buffer, length);
    while (length > 0 && IsAnsiSpace(buffer[length - 1]))
        --length;
    buffer[length] = '\0';
    return length;
}

int StripLineEnd(LPTSTR buffer, int length)
{
    if (!buffer) return 0;
    length = Measured(buffer, length);
    if (length == 0 || buffer[length - 1] != '\n') return length;
    --length;
    if (length > 0 && buffer[length - 1] == '\r') --length;
    buffer[length] = '\0';
    return length;
}

int TrimText(CString& text)
{
    return TrimString(text, TrimBuffer);
}

int TrimLeftText(CString& text)
{
    return TrimString(text, TrimLeftBuffer);
}

int TrimRightText(CString& text)
{
    return TrimString(text, TrimRightBuffer);
}

int InsertText(CString& text, int position, LPCTSTR insert)
{
    if (insert && *insert) text.Insert(position, insert);
    return text.GetLength();
}
