#pragma once
// CFieldConversion: what a field reference's "cnv=" argument asks of the value's text: a change of
// case (codes 0 to 5) and the joining of a multi-line value (an address) into one line.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFieldConversion
{
public:
    // The text after "cnv=": parts separated by ";" outside parentheses, the case code 0 to 5, then
    // optionally the one-line flag (0/F/N, 1/T/Y or 2/I/U, any case). FALSE for any other first or
    // second part, which leave no conversion; further parts are ignored. No parts at all is no
    // conversion.
    BOOL Parse(LPCTSTR text);
    // The case first, then with the one-line flag the lines trimmed, each stripped of one "," that
    // ends it and trimmed again, and joined with ", ".
    void Apply(CString& text) const;

    int m_nCase = 0;
    int m_nOneLine = 0;
};
