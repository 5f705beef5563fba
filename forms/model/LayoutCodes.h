#pragma once
// The one-letter texts of the pedigree layout codes 0 to 13, under which pedigree details boxes,
// generated form elements and the form wizards store what a form shows of its subject.

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr int kLayoutCodeCount = 14;

// The letter of a code; any other code gives the empty text.
CString LayoutCodeToLetter(int code);
// TRUE and the code for a text of exactly one of the fourteen letters (case matters); FALSE with the
// code untouched otherwise.
BOOL LetterToLayoutCode(LPCTSTR text, int& code);

// The content kind of a generated element, stored by the same letters.
inline CString KindCode(int kind)
{
    return LayoutCodeToLetter(kind);
}
inline BOOL ParseKindCode(LPCTSTR text, int& kind)
{
    return LetterToLayoutCode(text, kind);
}
