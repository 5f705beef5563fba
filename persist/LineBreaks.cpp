/*
 * Converts line breaks, splits texts into lines, wraps lines to a width and joins them again. The
 * splitters refill the array they are given, and the wrapping and the separator join both start
 * from such a split. Widths and lengths are counted in bytes of the string, not in displayed
 * columns. Results are built apart from their input and assigned at the end, which lets a caller
 * pass the same string as source and result.
 */
#include "persist/LineBreaks.h"

#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/TextBuffer.h"
#include "text/Trim.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

CString WithoutCarriageReturns(LPCTSTR text)
{
    CString result;
    const int length = int(std::strlen(text));
    // The result is never longer than the text, so one buffer of the full length is enough; the
    // final release cuts it to the bytes kept. Looking one byte ahead is fine at the last
    // character, where the terminating null is read.
    char* out = result.GetBufferSetLength(length);
    int kept = 0;
    for (int i = 0; i < length; ++i)
        if (text[i] != '\r' || text[i + 1] != '\n') out[kept++] = text[i];
    result.ReleaseBuffer(kept);
    return result;
}

// Breaks one over-long line between words. Leading white space stays in front of the first word;
// white space at a break is dropped.
std::vector<CString> WrapLine(const CString& line, int width)
{
    // The runs alternate between white space and words, and put together they give the line back
    // unchanged.
    std::vector<CString> runs;
    for (int i = 0, n = line.GetLength(); i < n;) {
        const bool space = IsAnsiSpace(line[i]);
        int j = i + 1;
        while (j < n && bool(IsAnsiSpace(line[j])) == space)
            ++j;
        runs.push_back(line.Mid(i, j - i));
        i = j;
    }
    std::vector<CString> out;
    if (runs.empty()) return out;
    // Leading white space is glued to the first word: "  ab cd" becomes the runs "  ab", " " and
    // "cd". A line of white space alone gives no pieces at all, which WordWrapLines turns into one
    // empty line.
    if (IsAnsiSpace(runs[0][0])) {
        if (runs.size() == 1) return out;
        runs[1] = runs[0] + runs[1];
        runs.erase(runs.begin());
    }
    CString buffer;
    for (const CString& run : runs) {
        // White space is added without a width check, since it is trimmed off if the line breaks
        // there. With width 10, "alpha beta gamma" grows to "alpha beta " (11 characters); "gamma"
        // would make 16, so "alpha beta" is put out and "gamma" starts the next line.
        if (buffer.IsEmpty() || IsAnsiSpace(run[0])) {
            buffer += run;
        } else if (buffer.GetLength() + run.GetLength() > width) {
            TrimRightText(buffer);
            out.push_back(buffer);
            buffer = run;
        } else {
            buffer += run;
        }
    }
    TrimRightText(buffer);
    if (!buffer.IsEmpty()) out.push_back(buffer);
    return out;
}

} // namespace

void AddCarriageReturns(CString& result, LPCTSTR text)
{
    if (!text || !*text) {
        result.Empty();
        return;
    }
    // Copied a line at a time: exports pass every line of a large file through here.
    const char* end = text + std::strlen(text);
    std::string added;
    added.reserve(size_t(end - text) + 2);
    for (const char* p = text;;) {
        // After a final LF, p equals end: the search covers zero bytes, finds nothing, and the
        // empty rest ends the loop.
        const auto* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!lf) {
            added.append(p, size_t(end - p));
            break;
        }
        added.append(p, size_t(lf - p));
        added += "\r\n";
        p = lf + 1;
    }
    result = CString(std::move(added));
}

void RemoveCarriageReturns(CString& result, LPCTSTR text)
{
    if (!text || !*text) {
        result.Empty();
        return;
    }
    // Most texts hold no CR at all.
    result = std::strchr(text, '\r') ? WithoutCarriageReturns(text) : CString(text);
}

void AssignWithoutCarriageReturns(CTextBuilder& builder, LPCTSTR text)
{
    builder.Assign(text && *text ? WithoutCarriageReturns(text) : CString());
}

void JoinLinesCrLf(CString& result, const CStringArray& array)
{
    JoinStringRange(result, array, "\r\n");
}

void SplitCrLfLines(CStringArray& array, LPCTSTR text)
{
    array.RemoveAll();
    if (!text || !*text) return;
    const char* lineFirst = text;
    // Both p and lineFirst move past the two-byte break. "a" CR LF therefore gives "a" and then an
    // empty last line.
    for (const char* p = text; (p = std::strstr(p, "\r\n")) != nullptr; p += 2) {
        array.Add(CString(lineFirst, int(p - lineFirst)));
        lineFirst = p + 2;
    }
    array.Add(lineFirst);
}

void SplitLinesAtCrLf(LPCTSTR text, CStringArray& array)
{
    array.RemoveAll();
    if (!text) text = "";
    // The break is chosen once for the whole text: a single CR LF anywhere makes every lone LF
    // ordinary content of its line.
    const char* lineBreak = std::strstr(text, "\r\n") ? "\r\n" : "\n";
    const size_t breakLength = std::strlen(lineBreak);
    const char* lineFirst = text;
    for (const char* p = text; (p = std::strstr(p, lineBreak)) != nullptr; p += breakLength) {
        array.Add(CString(lineFirst, int(p - lineFirst)));
        lineFirst = p + breakLength;
    }
    if (*lineFirst) array.Add(lineFirst);
    INT_PTR count = array.GetSize();
    // The tail check above leaves out only the piece after the last break; this loop drops the
    // empty lines before it, so "a" LF LF LF gives just "a".
    while (count > 0 && array[count - 1].IsEmpty())
        --count;
    array.SetSize(count);
}

void WordWrapLines(CStringArray& array, LPCTSTR text, int width)
{
    SplitCrLfLines(array, text);
    if (width <= 0) return;
    // The array grows while it is walked. The index jumps over all pieces of a wrapped line, so a
    // word longer than the width is not wrapped again.
    for (INT_PTR i = 0; i < array.GetSize();) {
        if (array[i].GetLength() <= width) {
            ++i;
            continue;
        }
        const std::vector<CString> wrapped = WrapLine(array[i], width);
        if (wrapped.empty()) {
            array[i].Empty();
            ++i;
            continue;
        }
        array[i] = wrapped[0];
        for (size_t k = 1; k < wrapped.size(); ++k)
            array.InsertAt(i + INT_PTR(k), wrapped[k]);
        i += INT_PTR(wrapped.size());
    }
}

void JoinStringRange(CString& result, const CStringArray& array, LPCTSTR separator, int first, int last)
{
    // An empty array has the upper bound -1, so the default range falls into the empty case below.
    if (last < 0) last = int(array.GetUpperBound());
    if (last < first) {
        result.Empty();
        return;
    }
    if (last == first) {
        result = array[first];
        return;
    }
    CString joined = array[first];
    for (int i = first + 1; i <= last; ++i) {
        joined += separator;
        joined += array[i];
    }
    result = joined;
}

void JoinLinesWithSeparator(CString& result, LPCTSTR text, LPCTSTR separator)
{
    if (!separator) separator = ", ";
    CStringArray lines;
    SplitLinesAtCrLf(text, lines);
    TrimAllStrings(lines);
    bool shortened = false;
    for (CString& line : lines) {
        const int length = line.GetLength();
        // Only the first character of the separator is compared, and at most one is taken off each
        // line.
        if (length > 0 && line[length - 1] == separator[0]) {
            line = line.Left(length - 1);
            shortened = true;
        }
    }
    // Taking the character off can bare a blank before it: "Hill ," becomes "Hill " and needs the
    // second trim.
    if (shortened) TrimAllStrings(lines);
    JoinStringRange(result, lines, separator);
}

int TotalTextLength(const CStringArray& array)
{
    int total = 0;
    for (const CString& element : array)
        total += element.GetLength();
    return total;
}
