#pragma once
// The options text with which an import layout reads a text column: "case,split,lookup". The case is
// a case conversion code 0 to 5, the split text turns into line breaks in a multi-line field, and the
// lookup names a table file whose translations replace the texts of other fields. The lookup comes
// last because a file name may itself hold commas.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// No conversion, no split, no lookup.
inline constexpr char kDefaultTextImportOptions[] = "0,,";

struct CTextImportOptions
{
    int m_nCase = 0;
    CString m_strSplit;
    CString m_strLookup;

    // Any text reads: a case part that is not a whole number from 0 to 5 reads as 0, missing parts as
    // empty texts.
    void Parse(LPCTSTR options);
    CString Build() const;
    // For the layout's field list: the case conversion's name, then the split of a multi-line field
    // or the lookup of any other field; the empty text for the default.
    CString Describe(BOOL multiLine) const;
    // The text as the import stores it: the case converted, then for a multi-line field every split
    // text a line break (the lines trimmed and joined with CR LF), or for another field the lookup
    // table's translation when the text is one of its keys.
    CString Convert(const CString& text, BOOL multiLine) const;
};
