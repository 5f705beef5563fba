#pragma once
// Rewriting a text as a whole: every occurrence of a text or a character replaced, a text replaced
// repeatedly until none is left, a set of characters removed, a character counted.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Every occurrence of `find`, left to right and without overlaps, replaced by `replacement`; the
// inserted text is not scanned again. Matching is byte for byte, inside words too. Only the first
// `length` bytes of the text take part (-1: the whole text). An empty find text changes nothing.
CString ReplaceAll(LPCTSTR text, LPCTSTR find, LPCTSTR replacement, int length = -1);
CString ReplaceAll(const CString& text, LPCTSTR find, LPCTSTR replacement);
// Every occurrence of the character replaced by the text (an empty text deletes it).
CString ReplaceCharWithText(LPCTSTR text, char ch, LPCTSTR replacement, int length = -1);
CString ReplaceTextWithChar(LPCTSTR text, LPCTSTR find, char ch, int length = -1);

// Replaces the first occurrence, searching again from the start each time, until none is left;
// returns the number of replacements ("aaaa" with "aa" by "a" gives "a" and 3). A replacement that
// contains the find text would never run out of occurrences: it is refused (0, text unchanged),
// as are a null or empty find text. A null replacement deletes.
int ReplaceRepeated(CString& text, LPCTSTR find, LPCTSTR replacement);

// Deletes every byte that occurs in the set; the others keep their order.
void RemoveChars(CString& text, LPCTSTR set);
// The occurrences of the character; 0 for a null text.
int CountChar(LPCTSTR text, char ch);
