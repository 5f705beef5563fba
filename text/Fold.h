#pragma once
// Comparison and search of Windows-1252 texts without regard to accents (and, in the no-case
// variants, to case), plain-letter conversion and single-character folding. Every comparison that
// ignores accents or case goes through these tables, never through the system locale.
//
// The rest of the family is included here so that one include serves the callers: trimming
// (text/Trim.h) and the code-page conversions of the interchange files (text/Latin9.h).

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/Latin9.h"
#include "text/Trim.h"

class CTextBuilder;

// Orders a before b by their folded codes: -1, 0 or 1. A text that is a prefix of the other sorts
// first. Accented letters compare as their base letter, case kept (E is below e).
int CompareFolded(LPCTSTR a, LPCTSTR b);
// As CompareFolded with case ignored as well: é, É, e and E are equal.
int CompareFoldedNoCase(LPCTSTR a, LPCTSTR b);
// The first eight folded codes of a text as one number, the first in the highest byte, 0 from the
// terminator on. Where two texts' numbers differ they order as CompareFolded (CompareFoldedNoCase with
// noCase) orders the texts, so a sort compares the numbers first and the texts only when they are equal.
ULONGLONG FoldedPrefix(LPCTSTR text, BOOL noCase);

// At most n positions take part. The result is the difference of the folded codes where the walk
// stopped, not reduced to -1/0/1; a count of 0 gives 0.
int CompareFoldedN(LPCTSTR a, LPCTSTR b, int n);
int CompareFoldedNoCaseN(LPCTSTR a, LPCTSTR b, int n);

// Compares from the ends of the texts (surnames, suffixes): -1, 0 or 1. A negative length is
// measured. With equal endings the longer text is the greater. A null text counts as empty.
int CompareFoldedEnd(LPCTSTR a, LPCTSTR b, int lengthA = -1, int lengthB = -1);
int CompareFoldedEndNoCase(LPCTSTR a, LPCTSTR b, int lengthA = -1, int lengthB = -1);
// Only the last n characters of each text take part; a count of 0 or less gives 0.
int CompareFoldedEndN(LPCTSTR a, LPCTSTR b, int n, int lengthA = -1, int lengthB = -1);
int CompareFoldedEndNoCaseN(LPCTSTR a, LPCTSTR b, int n, int lengthA = -1, int lengthB = -1);

// The first place in the text where the pattern matches after folding, or null. An empty pattern
// matches at the start of the text; a null text has no match.
LPCTSTR FindFolded(LPCTSTR text, LPCTSTR pattern);
LPCTSTR FindFoldedNoCase(LPCTSTR text, LPCTSTR pattern);
// The first case-insensitive match by the code page's own case rules (accents kept, capitals
// included), or null. A null text gives null; a null or empty pattern gives the text's start.
LPCTSTR FindNoCase(LPCTSTR text, LPCTSTR pattern);

// The code's letter without its accent, case kept; the code is taken as an unsigned byte.
BYTE FoldChar(int code);
// TRUE for a lower-case letter: a to z, and every code above 127 that has a distinct capital in
// the upper-case table of this family (224-254 including 247, 255, 156 and 154; not 158).
BOOL IsLowerLetter(int code);

// Plain letters for exports and import matching: every character folded to its base letter and,
// when expand is set, Æ æ Ð ð Þ þ ß written as two letters ("Ae", "th", "ss"...). The buffer must
// have room for the grown text: at most twice its length plus the terminator.
void MakePlainBuffer(LPTSTR buffer, BOOL expand);
// The same with expansion, growing the builder or the string as needed.
void MakePlainBuilder(CTextBuilder& builder);
void MakePlainText(CString& text);
