#pragma once
// The lookup databases' texts with their terms substituted ("~breed~" as the user calls breeds).

#include "text/TermTable.h"

inline CString SubstitutedTerms(LPCTSTR text)
{
    CString out;
    SubstituteTerms(text, out);
    return out;
}
