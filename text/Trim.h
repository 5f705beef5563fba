#pragma once
// Trimming white space in place, on strings and on writable buffers; removing one line end; inserting
// one text into another. White space is the blank and the codes 9 to 13: the no-break space (160)
// and every other code above 127 stay.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The string operations return the new length.
int TrimText(CString& text);
int TrimLeftText(CString& text);
int TrimRightText(CString& text);

// The buffer operations work in place on the first `length` characters (negative: measure), write
// the terminating zero and return the new length; a null buffer gives 0.
int TrimBuffer(LPTSTR buffer, int length = -1);
int TrimLeftBuffer(LPTSTR buffer, int length = -1);
int TrimRightBuffer(LPTSTR buffer, int length = -1);
// Removes one final "\n" or "\r\n"; a final "\r" alone stays.
int StripLineEnd(LPTSTR buffer, int length = -1);

// Inserts the text before the character at the position (clamped to the string) and returns the
// new length; a null or empty text changes nothing.
int InsertText(CString& text, int position, LPCTSTR insert);
