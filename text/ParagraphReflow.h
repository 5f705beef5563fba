#pragma once
// Texts wrapped line by line turned into paragraphs (the descriptions of the standard genetics
// configurations), and short texts joined with blanks.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// A single line break inside a paragraph joins its two lines with a blank; every run of two, three
// or four line breaks comes back one break shorter, as CR LF pairs ("one\ntwo\n\nthree" gives
// "one two\r\nthree"). CR LF reads as one line break. Runs of four are taken first, so five breaks
// give three and a trailing blank. The words "PoPlKo", "XyZzY" and "PlUgH" hold the runs while
// single breaks are joined: a text that holds one of them is changed where it stands. A null text
// gives the empty text.
CString ReflowParagraphs(LPCTSTR text);

// The texts that are neither null nor empty, with one blank between them.
CString JoinWithSpaces(LPCTSTR first, LPCTSTR second, LPCTSTR third);
