#include "persist/CommaText.h"

#include "text/AnsiChars.h"
#include "text/TextBuffer.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// The one scanner behind TextToInt and TextToUnsigned, on a text given by its length.
bool ScanNumber(std::string_view text, bool allowMinus, DWORD& magnitude, bool& negative)
{
    if (text.empty()) return false;
    if (text.size() == 1 && IsAnsiDigit(text[0])) {
        magnitude = DWORD(text[0] - '0');
        negative = false;
        return true;
    }
    bool minus = false;
    bool digits = false;
    DWORD number = 0;
    for (const char ch : text) {
        if (IsAnsiSpace(ch)) {
            if (digits) break;
            if (minus) return false;
        } else if (ch == '-' && allowMinus) {
            if (minus || digits) return false;
            minus = true;
        } else if (IsAnsiDigit(ch)) {
            number = number * 10 + DWORD(ch - '0');
            digits = true;
        } else {
            return false;
        }
    }
    magnitude = number;
    negative = minus;
    return true;
}

// Stored texts wrap on overflow, as they always did; distinct from the checked parsers of the text
// library, whose names the unity build would otherwise let overload these.
bool ParseWrappingInt(std::string_view text, int& value)
{
    DWORD magnitude;
    bool negative;
    if (!ScanNumber(text, true, magnitude, negative)) return false;
    value = int(negative ? DWORD(0) - magnitude : magnitude);
    return true;
}

bool ParseWrappingUnsigned(std::string_view text, DWORD& value)
{
    DWORD magnitude;
    bool negative;
    if (!ScanNumber(text, false, magnitude, negative)) return false;
    value = magnitude;
    return true;
}

CString DigitsToText(bool negative, DWORD magnitude, int width)
{
    if (width >= 40) return CString();
    char digits[12];
    int count = 0;
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    CString text;
    if (negative) text += '-';
    for (int length = count + (negative ? 1 : 0); length < width; ++length)
        text += '0';
    while (count > 0)
        text += digits[--count];
    return text;
}

// One length group of a header: `count` entries (or one run repeated `count` times) of `length` bytes.
struct CLengthGroup
{
    int m_nCount;
    int m_nLength;
};

// The groups of a header: the first hundred in place, so that short lists need no heap block.
class CGroupTable
{
public:
    void Add(CLengthGroup group)
    {
        if (m_nInline < m_inline.size())
            m_inline[m_nInline++] = group;
        else
            m_more.push_back(group);
    }
    size_t GetCount() const { return m_nInline + m_more.size(); }
    const CLengthGroup& operator[](size_t i) const
    {
        return i < m_nInline ? m_inline[i] : m_more[i - m_nInline];
    }

private:
    std::array<CLengthGroup, 100> m_inline;
    size_t m_nInline = 0;
    std::vector<CLengthGroup> m_more;
};

// Reads the group that starts at `pos`: "K:L," or "L,". FALSE where the header ends (no comma, no
// digit first, a count written with ":" that is not above 1, a length that is not a number of 0
// or more); on success `pos` is after its comma.
bool ReadGroup(std::string_view text, size_t& pos, CLengthGroup& group)
{
    const size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos || comma == pos || !IsAnsiDigit(text[pos])) return false;
    const std::string_view field = text.substr(pos, comma - pos);
    size_t digitsEnd = 0;
    while (digitsEnd < field.size() && IsAnsiDigit(field[digitsEnd]))
        ++digitsEnd;
    int count = 1;
    size_t lengthStart = 0;
    if (digitsEnd < field.size() && field[digitsEnd] == ':') {
        if (!ParseWrappingInt(field.substr(0, digitsEnd), count) || count <= 1) return false;
        lengthStart = digitsEnd + 1;
    }
    int length;
    if (!ParseWrappingInt(field.substr(lengthStart), length) || length < 0) return false;
    group.m_nCount = count;
    group.m_nLength = length;
    pos = comma + 1;
    return true;
}

// Form "a": groups until n lengths are known, then exactly that much body.
bool DecodeAllForm(std::string_view text, size_t pos, int n, CStringArray& list)
{
    if (n > kMaxCommaTextEntries) return false;
    CGroupTable groups;
    long long known = 0;
    long long bodyLength = 0;
    CLengthGroup group;
    while (known < n && ReadGroup(text, pos, group)) {
        if (group.m_nCount > n - known) return false;
        groups.Add(group);
        known += group.m_nCount;
        bodyLength += (long long)group.m_nCount * group.m_nLength;
    }
    if (known != n || (long long)(text.size() - pos) != bodyLength) return false;
    list.SetSize(n);
    INT_PTR entry = 0;
    for (size_t g = 0; g < groups.GetCount(); ++g) {
        for (int k = 0; k < groups[g].m_nCount; ++k) {
            list[entry++] = CString(text.substr(pos, size_t(groups[g].m_nLength)));
            pos += size_t(groups[g].m_nLength);
        }
    }
    return true;
}

// Form "r": the run count, m groups, the m run texts; each run text added as often as its group says.
bool DecodeRunForm(std::string_view text, size_t pos, int n, CStringArray& list)
{
    const size_t comma = text.find(',', pos);
    int runs;
    if (comma == std::string_view::npos || !ParseWrappingInt(text.substr(pos, comma - pos), runs) || runs < 1)
        return false;
    pos = comma + 1;
    CGroupTable groups;
    long long bodyLength = 0;
    long long entries = 0;
    long long decodedBytes = 0;
    CLengthGroup group;
    while (groups.GetCount() < size_t(runs) && ReadGroup(text, pos, group)) {
        groups.Add(group);
        bodyLength += group.m_nLength;
        entries += group.m_nCount;
        decodedBytes += (long long)group.m_nCount * group.m_nLength;
        // Repeat counts come from the text: never expand beyond what any real list holds. Checked
        // for each group, so that the sums stay far from overflowing.
        if (entries > kMaxCommaTextEntries || decodedBytes > kMaxCommaTextBytes) return false;
    }
    if (groups.GetCount() != size_t(runs) || (long long)(text.size() - pos) != bodyLength) return false;
    list.SetSize(INT_PTR(entries));
    INT_PTR entry = 0;
    for (size_t g = 0; g < groups.GetCount(); ++g) {
        const CString run(text.substr(pos, size_t(groups[g].m_nLength)));
        pos += size_t(groups[g].m_nLength);
        for (int k = 0; k < groups[g].m_nCount; ++k)
            list[entry++] = run;
    }
    return entries == n;
}

void AppendNumber(CTextBuilder& out, int value)
{
    out.Append(IntToText(value));
}

void AppendGroup(CTextBuilder& out, int count, int length)
{
    if (count > 1) {
        AppendNumber(out, count);
        out.Append(':');
    }
    AppendNumber(out, length);
    out.Append(',');
}

} // namespace

CString EncodeStringList(const CStringArray& list)
{
    const INT_PTR n = list.GetSize();
    INT_PTR runs = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        if (i == 0 || list[i] != list[i - 1]) ++runs;
    }
    CTextBuilder out;
    if (runs < n / 2) {
        out.Append('r');
        AppendNumber(out, int(n));
        out.Append(',');
        AppendNumber(out, int(runs));
        out.Append(',');
        for (INT_PTR i = 0; i < n;) {
            INT_PTR end = i + 1;
            while (end < n && list[end] == list[i])
                ++end;
            AppendGroup(out, int(end - i), list[i].GetLength());
            i = end;
        }
        for (INT_PTR i = 0; i < n; ++i) {
            if (i == 0 || list[i] != list[i - 1]) out.Append(list[i].GetString(), UINT(list[i].GetLength()));
        }
    } else {
        out.Append('a');
        AppendNumber(out, int(n));
        out.Append(',');
        for (INT_PTR i = 0; i < n;) {
            INT_PTR end = i + 1;
            while (end < n && list[end].GetLength() == list[i].GetLength())
                ++end;
            AppendGroup(out, int(end - i), list[i].GetLength());
            i = end;
        }
        for (INT_PTR i = 0; i < n; ++i)
            out.Append(list[i].GetString(), UINT(list[i].GetLength()));
    }
    return CString(out.GetText(), int(out.GetLength()));
}

BOOL DecodeStringList(LPCTSTR text, CStringArray& list)
{
    list.RemoveAll();
    if (!text || (text[0] != 'a' && text[0] != 'r')) return FALSE;
    const std::string_view view(text);
    const size_t comma = view.find(',', 1);
    int n;
    if (comma == std::string_view::npos || !ParseWrappingInt(view.substr(1, comma - 1), n) || n < 0)
        return FALSE;
    if (n == 0) return TRUE;
    const bool ok =
        text[0] == 'a' ? DecodeAllForm(view, comma + 1, n, list) : DecodeRunForm(view, comma + 1, n, list);
    if (!ok && text[0] == 'a') list.RemoveAll();
    return ok;
}

CString IntToText(int value, int width)
{
    return DigitsToText(value < 0, value < 0 ? DWORD(0) - DWORD(value) : DWORD(value), width);
}

CString UnsignedToText(DWORD value, int width)
{
    return DigitsToText(false, value, width);
}

BOOL TextToInt(LPCTSTR text, int& value)
{
    return text && ParseWrappingInt(text, value);
}

BOOL TextToUnsigned(LPCTSTR text, DWORD& value)
{
    return text && ParseWrappingUnsigned(text, value);
}

CString EncodeIntList(const CDWordArray& list)
{
    CShortTextBuffer out;
    out.Append(IntToText(int(list.GetSize())));
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        out.Append(',');
        out.Append(UnsignedToText(list[i]));
    }
    return CString(out.GetText(), int(out.GetLength()));
}

BOOL DecodeIntList(LPCTSTR text, CDWordArray& list)
{
    list.RemoveAll();
    std::vector<std::string_view> tokens;
    if (text) {
        const std::string_view view(text);
        for (size_t start = 0; start <= view.size();) {
            size_t comma = view.find(',', start);
            if (comma == std::string_view::npos) comma = view.size();
            if (comma > start) tokens.push_back(view.substr(start, comma - start));
            start = comma + 1;
        }
    }
    int n;
    // The count comes from the text: the values must be there before the list is sized for them.
    if (tokens.empty() || !ParseWrappingInt(tokens[0], n) || n < 0 || size_t(n) > tokens.size() - 1)
        return FALSE;
    CDWordArray values;
    values.SetSize(n);
    for (int i = 0; i < n; ++i) {
        if (!ParseWrappingUnsigned(tokens[size_t(i) + 1], values[i])) return FALSE;
    }
    list.Copy(values);
    return TRUE;
}
