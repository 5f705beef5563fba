#pragma once
// Ordering and matching of texts with options, for the sort callbacks of named maps and lists and
// the record list views. Accents are always ignored (the folded comparisons); case on request.

#include "platform/base/Types.h"

enum : int
{
    // Case is ignored as well as accents.
    COMPARE_NOCASE = 1,
    // An empty text sorts after a non-empty one instead of before it.
    COMPARE_EMPTYLAST = 2,
    // Only as many characters as text a has take part; with COMPARE_PREFIXB, the shorter length.
    COMPARE_PREFIXA = 4,
    // Only as many characters as text b has take part.
    COMPARE_PREFIXB = 8,
    // The texts are compared from their ends.
    COMPARE_FROMEND = 16,
};

// Negative, 0 or positive. A null text counts as empty; a length of -1 is measured.
int CompareTextEx(LPCTSTR a, LPCTSTR b, int flags, int lengthA = -1, int lengthB = -1);
// As CompareTextEx over at most n characters of each text; a text empty within them counts as empty.
// Without COMPARE_FROMEND the result is the difference of the folded codes where the walk stopped.
int CompareTextN(LPCTSTR a, LPCTSTR b, int n, int flags, int lengthA = -1, int lengthB = -1);

enum : int
{
    MATCH_WHOLE = 0,
    MATCH_PREFIX = 1,
    MATCH_SUFFIX = 2,
    MATCH_ANYWHERE = 3,
    // Added to one of the four above.
    MATCH_NOCASE = 4,
};

// Whether the pattern matches the text wholly, as a prefix, as a suffix or anywhere (accents ignored).
// An empty pattern matches only an empty text; a null text or pattern counts as empty.
BOOL MatchTextEx(LPCTSTR text, LPCTSTR pattern, int mode, int textLength = -1, int patternLength = -1);
