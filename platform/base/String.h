#pragma once
// CString: the byte string of the program, in the Windows-1252 code page.
// Conversion to UTF-8 or UTF-16 happens only at the edges (file names, Qt, Expat, the terminal).

#include "platform/base/Types.h"

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(LPCTSTR text) : m_str(text ? text : "") {}
    CString(LPCTSTR text, int length) : m_str(text ? text : "", text && length > 0 ? size_t(length) : 0) {}
    explicit CString(char ch, int repeat = 1) : m_str(repeat > 0 ? size_t(repeat) : 0, ch) {}
    explicit CString(std::string text) : m_str(std::move(text)) {}
    explicit CString(std::string_view text) : m_str(text) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text);
    CString& operator=(char ch);

    // Edges: file names, Qt texts and the terminal speak UTF-8.
    static CString FromUtf8(std::string_view utf8);
    // FALSE, with *text untouched, when the UTF-8 is malformed or holds a character the code page
    // lacks or a zero: for names, where a stand-in character would name something else, and a zero
    // would cut the name short.
    static bool TryFromUtf8(std::string_view utf8, CString* text);
    std::string ToUtf8() const;

    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int index) const { return m_str[size_t(index)]; }
    char operator[](int index) const { return m_str[size_t(index)]; }
    void SetAt(int index, char ch) { m_str[size_t(index)] = ch; }
    operator LPCTSTR() const { return m_str.c_str(); }
    LPCTSTR GetString() const { return m_str.c_str(); }
    const std::string& Str() const { return m_str; }
    std::string_view View() const { return m_str; }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(char ch);
    void Append(LPCTSTR text, int length);

    // Byte order of the code page (unsigned) over every byte of both texts; a zero byte inside a
    // text is a byte like any other, so that two different texts never compare equal and make
    // one key of a map. A C string argument is the text up to its zero. Every comparison
    // operator below gives the same order. CompareNoCase folds ASCII letters only.
    // Differs from Windows: the framework there compares only up to the first zero byte.
    int Compare(const CString& text) const;
    int Compare(LPCTSTR text) const;
    int CompareNoCase(const CString& text) const;
    int CompareNoCase(LPCTSTR text) const;
    int Collate(const CString& text) const { return Compare(text); }
    int Collate(LPCTSTR text) const { return Compare(text); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR chars) const;
    CString SpanExcluding(LPCTSTR chars) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    int Replace(char oldCh, char newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    // White space is the blank and the codes 9 to 13.
    void TrimLeft();
    void TrimRight();
    void TrimLeft(char ch);
    void TrimRight(char ch);
    void TrimLeft(LPCTSTR chars);
    void TrimRight(LPCTSTR chars);
    void Trim()
    {
        TrimRight();
        TrimLeft();
    }

    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR chars) const;

    // printf semantics; a CString argument is passed as (LPCTSTR).
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    // Loads a string resource with its term placeholders substituted; FALSE when it does not exist.
    BOOL LoadString(UINT id);

    // Direct access for code that fills a buffer; ReleaseBuffer(-1) takes the length up to the first zero.
    LPTSTR GetBuffer(int minLength = 0);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

private:
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// One order for every comparison: the other operators (and the reversed forms) are the language's
// rewrites of these four, so that equality and ordering can never disagree.
inline bool operator==(const CString& a, const CString& b)
{
    return a.Str() == b.Str();
}
inline bool operator==(const CString& a, LPCTSTR b)
{
    return a.View() == std::string_view(b ? b : "");
}
inline std::strong_ordering operator<=>(const CString& a, const CString& b)
{
    return a.Compare(b) <=> 0;
}
inline std::strong_ordering operator<=>(const CString& a, LPCTSTR b)
{
    return a.Compare(b) <=> 0;
}

template <> struct std::hash<CString>
{
    size_t operator()(const CString& s) const noexcept { return std::hash<std::string>()(s.Str()); }
};

// Loads string resource `id` into `buffer` (at most size - 1 characters and a zero) with its term
// placeholders substituted; returns the characters in the buffer, 0 when the resource does not exist.
int AfxLoadString(UINT id, LPTSTR buffer, UINT bufferSize);
// String resource `id` as CString::LoadString loads it; empty when it does not exist.
CString LoadedString(UINT id);

// The term table lives above this layer: it registers the function that substitutes loaded texts.
typedef CString (*LoadedTextSubstituter)(const CString& text);
void SetLoadedTextSubstituter(LoadedTextSubstituter substituter);
LoadedTextSubstituter GetLoadedTextSubstituter();
