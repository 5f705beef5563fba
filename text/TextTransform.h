#pragma once
// Small transformations of texts: capitalised words, letters only, blanks and characters removed,
// a trailing character toggled, a text found in a string array, an elapsed time.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The first letter of each word in upper case, every other letter in lower case. Words are
// separated by " ;.:\n\r\t-/?&'`"; an apostrophe or backtick inside a word starts no new word:
// "o'neill-smith" gives "O'neill-Smith". A null text gives the empty text.
CString CapitaliseWords(LPCTSTR text);
// The letters of the text, in order.
CString KeepLettersOnly(LPCTSTR text);
// Removes the character when the text ends with it, else appends it.
void ToggleTrailingChar(CString& text, char ch);
// Drops every blank that follows a blank; tabs and line breaks are kept, a single blank at either end
// stays.
void CollapseBlanks(CString& text);
void RemoveCharacter(CString& text, char ch);
// The index of the first element equal to the text (ignoring case unless exact), or -1; -1 for a
// null text.
int FindString(const CStringArray& array, LPCTSTR text, BOOL exact);
// "1.23s" for 1234 milliseconds: whole seconds and truncated hundredths.
CString FormatElapsedSeconds(DWORD milliseconds);
