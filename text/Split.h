#pragma once
// Small lists kept inside single texts (comma-separated values, blank-separated words, lines) turned
// into string arrays and back.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// Flags of SplitString.
enum
{
    SplitKeepEmpty = 1, // keep empty parts
    SplitTrim = 2,      // trim the whole text and every part; ignored when a blank is a delimiter
};

// Appends the parts of the text to the array (which is not emptied first) and returns how many were
// appended. A delimiter between the opening and closing characters does not split, and the
// characters stay in the part: "a, b(c,d), e" gives "a", "b(c,d)" and "e". With a maximum count m
// above 0, the m-th delimiter and the rest of the text stay in the last part, so there are at most
// m parts. A text ending in a delimiter has an empty last part.
int SplitString(LPCTSTR text, CStringArray& array, LPCTSTR delimiters, int flags = SplitTrim,
                int maxCount = -1, char open = '(', char close = ')');
int SplitStringAt(LPCTSTR text, CStringArray& array, char delimiter, int flags = SplitTrim, int maxCount = -1,
                  char open = '(', char close = ')');

// Empties the array and appends the lines; a line ends at LF, CR LF or a lone CR. The text after the
// last line end is always a line, even when empty. Returns the array's count.
int SplitLines(CStringArray& array, LPCTSTR text);
// Empties the array and appends the lines of a block of bytes: only LF ends a line, a CR stays in it.
// A final line without LF is appended when it holds at least one byte.
void SplitBufferLines(CStringArray& array, const void* block, int length, BOOL trim);
// The elements with a line feed between neighbours.
CString JoinLines(const CStringArray& array);

CStringArray& RemoveEmptyStrings(CStringArray& array);
void TrimAllStrings(CStringArray& array);
void TrimRightAll(CStringArray& array);
