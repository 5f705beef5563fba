#pragma once
// CTextStyle: a typeface, a size in points and style flags with a colour, as a database's text styles
// keep them under a name. Forms, reports, pedigrees, labels and brace codes name a style, or give its
// description ("Arial,12,Bold Red") in place of a name.

#include "values/StyleFlags.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"

inline constexpr LPCTSTR kFallbackTextStyle = "Times New Roman,10";

class CTextStyle
{
public:
    // Every text style carries this configured-item number.
    static constexpr int kItemNumber = 52;
    static constexpr int kDefaultSize = 10;

    CTextStyle() { Reset(); }
    bool operator==(const CTextStyle&) const = default;

    // Times New Roman, 10 points, no flags, the automatic colour.
    void Reset();

    // "face,size,flags", the flags in their stored words: "Times New Roman,10,Normal".
    CString GetDescription() const;
    // Reads "face,size" (plain: no flags, automatic colour) or "face,size,flags". FALSE without a comma,
    // with an empty face or a size that is no whole number; what was read before the fault stays.
    BOOL SetDescription(LPCTSTR text);
    // "Arial, 8 pt, Italic": face, size and the flags' display words.
    CString GetDisplayText() const;

    // A text holding "," is read as a description; anything else is a name looked up in the styles,
    // exactly as written. An unknown name or a malformed description sets the fallback style and
    // gives FALSE.
    BOOL Lookup(const CNamedStringMap& styles, LPCTSTR nameOrDescription);

    // Above 6 points and in the automatic colour or one with a red, green or blue below half.
    BOOL IsLargeAndDark() const;

    int m_number = kItemNumber;
    CString m_face;
    int m_size = kDefaultSize;
    CStyleFlags m_style;
};
