/*
 * Implements the byte string on top of std::string, with lengths and positions as int and -1 for a
 * search that finds nothing. Apart from formats, null text arguments are accepted: they count as
 * empty or leave the string as it is. Positions and counts out of range are mostly clamped rather
 * than refused. Case folding and white space are decided here byte by byte, independent of the
 * locale, and conversion to and from UTF-8 is left to the code page functions.
 */
#include "platform/base/String.h"

#include "platform/base/Codepage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool IsStringWhite(unsigned char c)
{
    return c == ' ' || (c >= 9 && c <= 13);
}

// Bytes above 0x7F pass through unchanged, so accented letters keep their case in MakeLower and
// still differ by case in CompareNoCase.
char LowerAsciiByte(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}
char UpperAsciiByte(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

int CompareSign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// Every byte of both texts, ASCII letters folded to lower case.
int CompareFoldingAscii(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Unsigned, so that accented letters sort after ASCII as they do in Compare. Folding to
        // lower case also fixes the place of the characters between Z and a: '_' (95) sorts before
        // every letter.
        const int ca = static_cast<unsigned char>(LowerAsciiByte(a[i]));
        const int cb = static_cast<unsigned char>(LowerAsciiByte(b[i]));
        if (ca != cb) return CompareSign(ca - cb);
    }
    // With an equal common part the shorter text comes first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

} // namespace

CString& CString::operator=(LPCTSTR text)
{
    m_str = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    // A zero character gives a string of length 1 holding that zero, not an empty one.
    m_str.assign(1, ch);
    return *this;
}

CString CString::FromUtf8(std::string_view utf8)
{
    return CString(Utf8ToCp1252(utf8));
}

bool CString::TryFromUtf8(std::string_view utf8, CString* text)
{
    // Converted into a local first, so that *text is untouched on failure.
    std::string converted;
    if (!TryUtf8ToCp1252(utf8, &converted)) return false;
    text->m_str = std::move(converted);
    return true;
}

std::string CString::ToUtf8() const
{
    return Cp1252ToUtf8(m_str);
}

CString& CString::operator+=(const CString& text)
{
    m_str += text.m_str;
    return *this;
}

CString& CString::operator+=(LPCTSTR text)
{
    if (text) m_str += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_str += ch;
    return *this;
}

void CString::Append(LPCTSTR text, int length)
{
    // Copies exactly `length` bytes, zeros included, so `text` must hold that many.
    if (text && length > 0) m_str.append(text, size_t(length));
}

int CString::Compare(const CString& text) const
{
    // std::string compares its characters as unsigned bytes, as memcmp does.
    return CompareSign(m_str.compare(text.m_str));
}

int CString::Compare(LPCTSTR text) const
{
    return CompareSign(View().compare(text ? text : ""));
}

int CString::CompareNoCase(const CString& text) const
{
    return CompareFoldingAscii(m_str, text.m_str);
}

int CString::CompareNoCase(LPCTSTR text) const
{
    return CompareFoldingAscii(m_str, text ? text : "");
}

CString CString::Mid(int first) const
{
    // The whole length is more than can remain after `first`; the other overload cuts it down.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    if (first >= GetLength() || count <= 0) return CString();
    // Compared with what remains, since first + count could overflow. Mid(3, 10) of "Hello" gives
    // "lo"; a negative `first` becomes 0 without shortening `count`, so Mid(-2, 3) gives "Hel".
    return CString(m_str.substr(size_t(first), size_t(std::min(count, GetLength() - first))));
}

CString CString::Left(int count) const
{
    return count <= 0 ? CString() : CString(m_str.substr(0, size_t(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_str.substr(m_str.size() - size_t(count)));
}

CString CString::SpanIncluding(LPCTSTR chars) const
{
    // Works on the C string, so the span ends at the first zero byte at the latest.
    return Left(int(std::strspn(m_str.c_str(), chars ? chars : "")));
}

CString CString::SpanExcluding(LPCTSTR chars) const
{
    return Left(int(std::strcspn(m_str.c_str(), chars ? chars : "")));
}

void CString::MakeUpper()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), UpperAsciiByte);
}

void CString::MakeLower()
{
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), LowerAsciiByte);
}

void CString::MakeReverse()
{
    std::reverse(m_str.begin(), m_str.end());
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_str) {
        if (c == oldCh) {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    const size_t oldLength = oldText ? std::strlen(oldText) : 0;
    // An empty search text would match at every position without moving on, and the loop below
    // would not end.
    if (oldLength == 0) return 0;
    const std::string_view with(newText ? newText : "");
    // Built aside while m_str stays unchanged, so both arguments may point into this string. The
    // search continues behind each match in the old text and does not look at inserted text:
    // replacing "aa" by "a" in "aaa" gives "aa" and a count of 1.
    std::string result;
    int count = 0;
    size_t from = 0;
    for (size_t at; (at = m_str.find(oldText, from, oldLength)) != std::string::npos; from = at + oldLength) {
        result.append(m_str, from, at - from);
        result += with;
        ++count;
    }
    if (count) {
        result.append(m_str, from);
        m_str.swap(result);
    }
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = m_str.size();
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return int(before - m_str.size());
}

int CString::Insert(int index, char ch)
{
    // An index below 0 inserts at the front, one past the end appends.
    m_str.insert(size_t(std::clamp(index, 0, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    if (text) m_str.insert(size_t(std::clamp(index, 0, GetLength())), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_str.erase(size_t(index), size_t(std::min(count, GetLength() - index)));
    return GetLength();
}

void CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_str.size() && IsStringWhite(static_cast<unsigned char>(m_str[i])))
        ++i;
    m_str.erase(0, i);
}

void CString::TrimRight()
{
    size_t n = m_str.size();
    while (n > 0 && IsStringWhite(static_cast<unsigned char>(m_str[n - 1])))
        --n;
    m_str.resize(n);
}

void CString::TrimLeft(char ch)
{
    // When every character is `ch` the search returns npos, which min turns into the full length,
    // so everything is erased.
    m_str.erase(0, std::min(m_str.find_first_not_of(ch), m_str.size()));
}

void CString::TrimRight(char ch)
{
    const size_t last = m_str.find_last_not_of(ch);
    m_str.resize(last == std::string::npos ? 0 : last + 1);
}

void CString::TrimLeft(LPCTSTR chars)
{
    // With no characters given, the first position already fails to match and nothing is trimmed.
    m_str.erase(0, std::min(m_str.find_first_not_of(chars ? chars : ""), m_str.size()));
}

void CString::TrimRight(LPCTSTR chars)
{
    const size_t last = m_str.find_last_not_of(chars ? chars : "");
    m_str.resize(last == std::string::npos ? 0 : last + 1);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    const size_t at = m_str.find(ch, size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::Find(LPCTSTR text, int start) const
{
    // Unlike the search for a character, a start at the very end is allowed, because an empty text
    // is found there: Find("", 3) in "abc" returns 3.
    if (start < 0 || start > GetLength() || !text) return -1;
    const size_t at = m_str.find(text, size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = m_str.rfind(ch);
    return at == std::string::npos ? -1 : int(at);
}

int CString::FindOneOf(LPCTSTR chars) const
{
    const size_t at = m_str.find_first_of(chars ? chars : "");
    return at == std::string::npos ? -1 : int(at);
}

void CString::Format(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// Tries a stack buffer first and formats again on the heap only when the result needs it: 255
// characters still fit with their zero, 256 do not. The old text is replaced after formatting, so
// an argument may point into this string.
void CString::FormatV(LPCTSTR format, va_list args)
{
    char small[256];
    va_list copy;
    // The first vsnprintf uses up the list it is given, so it gets a copy and `args` stays fresh
    // for a second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0) {
        m_str.clear();
    } else if (size_t(length) < sizeof small) {
        m_str.assign(small, size_t(length));
    } else {
        // vsnprintf also writes a closing zero; the extra byte makes room for it and is cut off
        // again below.
        std::string out(size_t(length) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), format, args);
        out.resize(size_t(length));
        m_str.swap(out);
    }
}

void CString::AppendFormat(LPCTSTR format, ...)
{
    // Formatted apart, so that arguments may point into this string, and a failed format appends
    // nothing.
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    m_str += more.m_str;
}

// Growing fills up with zero bytes and counts them in the length until ReleaseBuffer: "abc" has
// length 10 after GetBuffer(10), and 5 once "hello" with its zero is written and released. The
// pointer is good only until the string changes again.
LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength()) m_str.resize(size_t(minLength));
    return m_str.data();
}

LPTSTR CString::GetBufferSetLength(int length)
{
    m_str.resize(size_t(std::max(length, 0)));
    return m_str.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // If the caller filled the buffer without a zero, the string's own terminator ends the count.
    if (newLength < 0) newLength = int(std::strlen(m_str.c_str()));
    // Only ever shortens; a length beyond the buffer leaves it as it is.
    m_str.resize(size_t(std::min(newLength, GetLength())));
}

CString operator+(const CString& a, const CString& b)
{
    // Joins the std::string forms, so that zero bytes inside either text are kept.
    return CString(a.Str() + b.Str());
}
CString operator+(const CString& a, LPCTSTR b)
{
    return CString(a.Str() + (b ? b : ""));
}
CString operator+(LPCTSTR a, const CString& b)
{
    return CString((a ? a : "") + b.Str());
}
CString operator+(const CString& a, char b)
{
    return CString(a.Str() + b);
}
CString operator+(char a, const CString& b)
{
    return CString(a + b.Str());
}
