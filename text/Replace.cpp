/*
 * Builds rewritten copies of texts, or edits a CString in place. ReplaceAll is the centre: it
 * sends a one-byte find text to ReplaceCharWithText, overwrites a copy when both texts are equally
 * long, and otherwise counts the matches before filling a result of exact size. It seeks matches
 * in the source and not in the output, which is why inserted text is not scanned again;
 * ReplaceRepeated searches its own output instead.
 */
#include "text/Replace.h"

#include "text/TextBuffer.h"

#include <cstring>

namespace {

// The next match of find (k bytes, k >= 2) that starts at or before `last`, or null. The first byte
// is found with memchr, which keeps long texts with few matches fast.
const char* NextMatch(const char* from, const char* last, const char* find, size_t k)
{
    const char first = find[0];
    while (from <= last) {
        const char* at = static_cast<const char*>(std::memchr(from, first, size_t(last - from) + 1));
        if (!at) return nullptr;
        // With `last` as the bound, the k bytes at a hit lie inside the text.
        if (std::memcmp(at + 1, find + 1, k - 1) == 0) return at;
        from = at + 1;
    }
    return nullptr;
}

} // namespace

CString ReplaceAll(LPCTSTR text, LPCTSTR find, LPCTSTR replacement, int length)
{
    if (!text) return CString();
    if (!find || !*find)
        return length < 0 ? CString(text) : CString(text, int(strnlen(text, size_t(length))));
    if (!replacement) replacement = "";
    const size_t k = std::strlen(find);
    if (k == 1) return ReplaceCharWithText(text, find[0], replacement, length);

    // A given length is used as it stands, so that many bytes must be readable at `text`.
    const size_t n = length < 0 ? std::strlen(text) : size_t(length);
    const size_t r = std::strlen(replacement);
    if (n < k) return CString(text, int(n));
    // The test above keeps this from pointing before the text.
    const char* last = text + (n - k);

    if (r == k) {
        CString result(text, int(n));
        char* out = result.GetBuffer(int(n));
        for (const char* at = text; (at = NextMatch(at, last, find, k)) != nullptr; at += k)
            std::memcpy(out + (at - text), replacement, r);
        result.ReleaseBuffer(int(n));
        return result;
    }

    // First pass: the exact length of the result, so that it is allocated once.
    size_t matches = 0;
    for (const char* at = text; (at = NextMatch(at, last, find, k)) != nullptr; at += k)
        ++matches;
    if (matches == 0) return CString(text, int(n));

    CString result;
    // Matches do not overlap, so the subtraction stays at or above 0: 10 bytes with two matches of
    // 3 replaced by 1 give 10 - 6 + 2 = 6.
    char* out = result.GetBufferSetLength(int(n - matches * k + matches * r));
    const char* from = text;
    for (const char* at = text; (at = NextMatch(at, last, find, k)) != nullptr; at += k) {
        std::memcpy(out, from, size_t(at - from));
        out += at - from;
        std::memcpy(out, replacement, r);
        out += r;
        from = at + k;
    }
    std::memcpy(out, from, size_t(text + n - from));
    return result;
}

CString ReplaceAll(const CString& text, LPCTSTR find, LPCTSTR replacement)
{
    return ReplaceAll(text.GetString(), find, replacement, text.GetLength());
}

CString ReplaceCharWithText(LPCTSTR text, char ch, LPCTSTR replacement, int length)
{
    if (!text) return CString();
    if (!replacement) replacement = "";
    const size_t r = std::strlen(replacement);
    const size_t n = length < 0 ? std::strlen(text) : size_t(length);
    if (r == 1) {
        CString result(text, int(n));
        result.Replace(ch, replacement[0]);
        return result;
    }
    // The hits are not counted beforehand here, so the pieces between them are gathered in a
    // builder.
    CTextBuilder builder;
    const char* from = text;
    const char* end = text + n;
    for (const char* at;
         from < end && (at = static_cast<const char*>(std::memchr(from, ch, size_t(end - from))));
         from = at + 1) {
        builder.Append(from, UINT(at - from));
        builder.Append(replacement, UINT(r));
    }
    builder.Append(from, UINT(end - from));
    return CString(builder.GetText(), int(builder.GetLength()));
}

CString ReplaceTextWithChar(LPCTSTR text, LPCTSTR find, char ch, int length)
{
    // A zero `ch` makes the replacement empty, so the matches are deleted.
    const char replacement[2] = {ch, '\0'};
    return ReplaceAll(text, find, replacement, length);
}

int ReplaceRepeated(CString& text, LPCTSTR find, LPCTSTR replacement)
{
    if (!find || !*find) return 0;
    if (!replacement) replacement = "";
    if (std::strstr(replacement, find)) return 0;
    const int k = int(std::strlen(find));
    int count = 0;
    // Text that closes up around a replacement is found too: "aabb" with "ab" by "" goes to "ab"
    // and then to "", count 2.
    for (int at; (at = text.Find(find)) >= 0; ++count)
        text = text.Left(at) + replacement + text.Mid(at + k);
    return count;
}

void RemoveChars(CString& text, LPCTSTR set)
{
    if (!set || !*set) return;
    // Indexed by unsigned byte, since a plain char above 127 could be a negative index.
    bool remove[256] = {};
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(set); *p; ++p)
        remove[*p] = true;
    const int length = text.GetLength();
    char* buffer = text.GetBuffer(length);
    int kept = 0;
    // `kept` never passes `i`, so no byte is overwritten before it is read.
    for (int i = 0; i < length; ++i)
        if (!remove[(unsigned char)buffer[i]]) buffer[kept++] = buffer[i];
    text.ReleaseBuffer(kept);
}

int CountChar(LPCTSTR text, char ch)
{
    if (!text) return 0;
    int count = 0;
    for (; *text; ++text)
        count += *text == ch;
    return count;
}
