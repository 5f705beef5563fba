#pragma once
// The six ways of changing the case of a text, with the one-letter codes under which configuration
// texts store them and the names under which menus offer them.

#include "platform/base/String.h"
#include "platform/base/Types.h"

typedef int CaseConversionKind;

enum
{
    CaseConversionNone = 0,
    CaseConversionUpper = 1,
    CaseConversionLower = 2,
    CaseConversionSentence = 3,
    CaseConversionTitle = 4,
    CaseConversionToggle = 5,
};

// "n", "u", "l", "s", "t" or "o"; any kind outside 0-5 gives "n".
LPCTSTR CaseConversionCode(CaseConversionKind kind);
// Matches the whole text, in any case, against the six code letters. FALSE, kind untouched, for a
// null, empty or unknown text.
BOOL ParseCaseConversionCode(LPCTSTR text, CaseConversionKind& kind);
// The menu name; the empty text for none and any kind outside 1-5.
LPCTSTR CaseConversionName(CaseConversionKind kind);
// The converted text; none and unknown kinds give the text unchanged. Sentence case raises only the
// first character of the whole text.
CString ApplyCaseConversion(LPCTSTR text, CaseConversionKind kind);
