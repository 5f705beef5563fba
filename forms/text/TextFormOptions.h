#pragma once
// The options every text form carries: the printed title, the line length the produced text is
// wrapped at and the file type its text is first offered to be saved as.

#include "platform/base/String.h"

class CTextFormOptions
{
public:
    static constexpr int kDefaultLineLength = 80;
    // The dialogs take 0 (no wrapping) to this many characters.
    static constexpr int kMaxLineLength = 1024;

    CTextFormOptions() = default;
    CTextFormOptions(const CTextFormOptions&) = default;
    CTextFormOptions& operator=(const CTextFormOptions&) = default;
    virtual ~CTextFormOptions() = default;

    void Reset() { *this = CTextFormOptions(); }
    // The list "a", title, line length, file type code: "a4,1,0,2,1,a80t" for the defaults.
    CString WriteText() const;
    // The defaults first, then the text; FALSE (the options partly read) unless it is a list of
    // exactly four entries starting "a" with a line length of 0 or more and a known file type code.
    BOOL ReadText(LPCTSTR text);

    bool operator==(const CTextFormOptions& other) const
    {
        return m_strTitle == other.m_strTitle && m_nMaxLineLength == other.m_nMaxLineLength &&
               m_nFileType == other.m_nFileType;
    }

    // Markup, like the body.
    CString m_strTitle;
    // 0 switches wrapping off.
    int m_nMaxLineLength = kDefaultLineLength;
    int m_nFileType = 16;
};
