#pragma once
// The small language that describes the layout of an address, a telephone number or a pasted text
// pedigree: literal texts and named fields, line by line. A definition is parsed once; a text is then
// matched against it and every named field receives the part of the text it matched. Every failure is
// a message text; an empty text means success.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CFormatElement
{
public:
    // The characters a named item takes: digits ("#"), letters ("A"), either ("?"), anything ("*").
    enum ECharClass
    {
        kDigits,
        kLetters,
        kLettersOrDigits,
        kAnyCharacter,
    };

    // Parses one item from the front of `rest` and removes what it took.
    CString ParseDefinition(CString& rest);
    // Matches the item against the front of `text` and removes what it took; `next` is the item after
    // it on the same definition line, or null.
    BOOL Match(CString& text, const CFormatElement* next);
    CString CheckLength() const;
    BOOL IsNamed() const { return !m_strName.IsEmpty(); }

    CString m_strLiteral;
    int m_nCharClass = kAnyCharacter;
    CString m_strName;
    // Free text of a named item that the language gives no meaning.
    CString m_strParameter;
    int m_nMinLength = 0; // 0: no minimum
    int m_nMaxLength = 0; // 0: no maximum
    int m_nLine = 0;
    CString m_strValue;
};

class CFormatParser
{
public:
    // Builds the items of a definition; after a message the items must not be used.
    CString Parse(LPCTSTR definition);
    // Fills the items' values from the text; `quoted` strips the ">" marks of a quoted reply and skips
    // lines before the first that fits.
    CString MatchText(LPCTSTR text, BOOL quoted);
    // The first item from `from` on whose name equals (or, with `prefix`, begins with) the name, any
    // letter case; `negate` inverts the test. -1 for none.
    int FindElement(LPCTSTR name, int from, BOOL prefix, BOOL negate) const;
    CString GetValue(int index) const;
    int GetCount() const { return int(m_elements.size()); }
    const CFormatElement& GetElement(int index) const { return m_elements[size_t(index)]; }

private:
    std::vector<CFormatElement> m_elements;
};

// A requested item name: "!" in front asks for every item but those named, "*" behind for every item
// whose name begins with it. FALSE when no name is left.
BOOL ParseFieldNameSpec(LPCTSTR spec, CString& name, BOOL& negate, BOOL& prefix);

// The lines of a text: cut at every carriage return and line feed pair when it holds one, else at every
// line feed; empty lines at the end dropped.
void SplitFormatLines(const CString& text, std::vector<CString>& lines);
