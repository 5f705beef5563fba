/*
 * Cuts a text into array elements, and joins or cleans such arrays. SplitString walks the text
 * once, tracking bracket depth and counting delimiters, and hands each finished stretch to a local
 * helper that trims it, drops or keeps it when empty, and appends it. SplitLines reads a
 * zero-terminated text, SplitBufferLines a counted block; both empty the array first, whereas
 * SplitString adds to what is there.
 */
#include "text/Split.h"

#include "text/AnsiChars.h"
#include "text/Trim.h"

#include <cstring>

namespace {

// A part of the text, from its first character up to `end`, trimmed when asked.
CString MakePart(const char* first, const char* end, bool trim)
{
    if (trim) {
        while (first < end && IsAnsiSpace(*first))
            ++first;
        while (end > first && IsAnsiSpace(end[-1]))
            --end;
    }
    return CString(first, int(end - first));
}

} // namespace

int SplitString(LPCTSTR text, CStringArray& array, LPCTSTR delimiters, int flags, int maxCount, char open,
                char close)
{
    if (!text || !*text) return 0;
    bool isDelimiter[256] = {};
    // The set is indexed by unsigned byte, so characters above 127 get valid slots. Null or empty
    // delimiters leave it blank, and the whole text is one part.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(delimiters ? delimiters : ""); *p;
         ++p)
        isDelimiter[*p] = true;
    const bool trim = (flags & SplitTrim) && !isDelimiter[unsigned(' ')];
    const bool keepEmpty = flags & SplitKeepEmpty;

    const char* end = text + std::strlen(text);
    const char* first = text;
    if (trim) {
        while (first < end && IsAnsiSpace(*first))
            ++first;
        while (end > first && IsAnsiSpace(end[-1]))
            --end;
    }

    int appended = 0;
    auto endPart = [&](const char* partFirst, const char* partEnd) {
        CString part = MakePart(partFirst, partEnd, trim);
        // Emptiness is judged after trimming: with SplitTrim alone, "a, ,b" gives only "a" and
        // "b".
        if (!part.IsEmpty() || keepEmpty) {
            array.Add(part);
            ++appended;
        }
    };

    int depth = 0;
    int delimitersMet = 0;
    const char* partFirst = first;
    for (const char* p = first; p < end; ++p) {
        const char c = *p;
        if (depth <= 0 && isDelimiter[(unsigned char)c]) {
            // Delimiters count even when the part before them is dropped as empty. With maxCount
            // 2, "a,b,c" ends "a" at the first comma and stops at the second, leaving partFirst on
            // "b,c".
            ++delimitersMet;
            if (maxCount > 0 && delimitersMet == maxCount)
                break; // the delimiter and the rest belong to the last part
            endPart(partFirst, p);
            partFirst = p + 1;
        } else if (depth <= 0) {
            if (c == open)
                ++depth;
            else if (c == close)
                --depth;
        } else {
            // The closing character is tested first here, but second at depth 0, so that one
            // character serving as both, such as a quote, opens and then closes.
            if (c == close)
                --depth;
            else if (c == open)
                ++depth;
        }
    }
    endPart(partFirst, end);
    return appended;
}

int SplitStringAt(LPCTSTR text, CStringArray& array, char delimiter, int flags, int maxCount, char open,
                  char close)
{
    const char delimiters[2] = {delimiter, '\0'};
    return SplitString(text, array, delimiters, flags, maxCount, open, close);
}

int SplitLines(CStringArray& array, LPCTSTR text)
{
    array.RemoveAll();
    if (!text || !*text) return 0;
    const char* lineFirst = text;
    const char* p = text;
    while (*p) {
        if (*p == '\n' || *p == '\r') {
            array.Add(CString(lineFirst, int(p - lineFirst)));
            // CR LF is one line end. After a final CR, p[1] is the terminator, so the look-ahead
            // stays inside the text.
            p += (p[0] == '\r' && p[1] == '\n') ? 2 : 1;
            lineFirst = p;
        } else {
            ++p;
        }
    }
    array.Add(CString(lineFirst, int(p - lineFirst)));
    return int(array.GetSize());
}

void SplitBufferLines(CStringArray& array, const void* block, int length, BOOL trim)
{
    array.RemoveAll();
    if (!block || length <= 0) return;
    const char* bytes = static_cast<const char*>(block);
    const char* end = bytes + length;
    const char* lineFirst = bytes;
    for (const char* p = bytes; p < end; ++p) {
        if (*p == '\n') {
            array.Add(MakePart(lineFirst, p, trim));
            lineFirst = p + 1;
        }
    }
    if (lineFirst < end) array.Add(MakePart(lineFirst, end, trim));
}

CString JoinLines(const CStringArray& array)
{
    const INT_PTR count = array.GetSize();
    if (count == 0) return CString();
    // Room for count - 1 line feeds plus all characters: "ab" and "c" need 1 + 3 = 4 bytes.
    size_t total = size_t(count - 1);
    for (const CString& line : array)
        total += size_t(line.GetLength());
    CString result;
    char* out = result.GetBufferSetLength(int(total));
    for (INT_PTR i = 0; i < count; ++i) {
        if (i > 0) *out++ = '\n';
        const CString& line = array[i];
        std::memcpy(out, line.GetString(), size_t(line.GetLength()));
        out += line.GetLength();
    }
    return result;
}

CStringArray& RemoveEmptyStrings(CStringArray& array)
{
    // Runs backwards, so that a removal shifts only elements already looked at.
    for (INT_PTR i = array.GetSize(); i-- > 0;)
        if (array[i].IsEmpty()) array.RemoveAt(i);
    return array;
}

void TrimAllStrings(CStringArray& array)
{
    for (CString& element : array)
        TrimText(element);
}

void TrimRightAll(CStringArray& array)
{
    for (CString& element : array)
        TrimRightText(element);
}
