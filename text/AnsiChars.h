#pragma once
// Letters, case and white space of the Windows-1252 code page: the program's own rules, so that a
// text is upper-cased or tested the same way whatever locale the program runs under.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Codes are taken as unsigned bytes. Case pairs: A-Z, À-Þ (not ×), Š Œ Ž Ÿ and their small
// letters; ß, µ, ª, º and ƒ are letters without a partner.
BYTE AnsiToUpper(int code);
BYTE AnsiToLower(int code);
BOOL IsAnsiLetter(int code);
// A capital: a letter that AnsiToLower changes.
inline BOOL IsAnsiUpper(int code)
{
    return AnsiToLower(code) != (code & 0xFF);
}
// A small letter, the letters without a partner included.
inline BOOL IsAnsiLower(int code)
{
    return IsAnsiLetter(code) && !IsAnsiUpper(code);
}
// The blank and the codes 9 to 13; never a code above 127 (the no-break space included).
inline BOOL IsAnsiSpace(int code)
{
    code &= 0xFF;
    return code == ' ' || (code >= 9 && code <= 13);
}
// The digits 0 to 9; never a code above 127 (the superscript digits included).
inline BOOL IsAnsiDigit(int code)
{
    code &= 0xFF;
    return code >= '0' && code <= '9';
}

void MakeUpperAnsi(CString& text);
void MakeLowerAnsi(CString& text);

// Orders two texts ignoring case (both lower-cased by the rules above): -1, 0 or 1. The N form
// compares at most n characters.
int CompareAnsiNoCase(LPCTSTR a, LPCTSTR b);
int CompareAnsiNoCaseN(LPCTSTR a, LPCTSTR b, int n);
