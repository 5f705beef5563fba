/*
 * Compares and matches texts through the folded comparison functions, adding null handling, a
 * fixed place for empty texts and a choice of prefix, suffix or substring. CompareTextEx turns its
 * prefix flags into a character count and passes the work to CompareTextN; MatchTextEx answers
 * only yes or no.
 */
#include "persist/TextCompare.h"

#include "text/Fold.h"

#include <algorithm>
#include <cstring>

namespace {

int Measure(LPCTSTR text, int length)
{
    return length < 0 ? int(std::strlen(text)) : length;
}

// The order of an empty text against a non-empty one.
int EmptyFirst(int flags)
{
    return flags & COMPARE_EMPTYLAST ? 1 : -1;
}

} // namespace

int CompareTextEx(LPCTSTR a, LPCTSTR b, int flags, int lengthA, int lengthB)
{
    if (!a) a = "";
    if (!b) b = "";
    lengthA = Measure(a, lengthA);
    lengthB = Measure(b, lengthB);

    if (flags & (COMPARE_PREFIXA | COMPARE_PREFIXB)) {
        int n;
        // The count is the length of the text named as prefix, or the shorter length when both
        // are. Example: "Cav" against "Cavy" with COMPARE_PREFIXA compares 3 characters and gives
        // 0. An empty prefix gives a count of 0, which CompareTextN reports as equal.
        if ((flags & COMPARE_PREFIXA) && (flags & COMPARE_PREFIXB))
            n = std::min(lengthA, lengthB);
        else
            n = flags & COMPARE_PREFIXA ? lengthA : lengthB;
        return CompareTextN(a, b, n, flags, lengthA, lengthB);
    }

    if (lengthA == 0 && lengthB == 0) return 0;
    if (lengthA == 0) return EmptyFirst(flags);
    // Negated because the empty text is now b: with COMPARE_EMPTYLAST, "" against "x" gives 1 and
    // "x" against "" gives -1.
    if (lengthB == 0) return -EmptyFirst(flags);
    const bool noCase = flags & COMPARE_NOCASE;
    if (flags & COMPARE_FROMEND)
        return noCase ? CompareFoldedEndNoCase(a, b, lengthA, lengthB)
                      : CompareFoldedEnd(a, b, lengthA, lengthB);
    return noCase ? CompareFoldedNoCase(a, b) : CompareFolded(a, b);
}

int CompareTextN(LPCTSTR a, LPCTSTR b, int n, int flags, int lengthA, int lengthB)
{
    if (!a) a = "";
    if (!b) b = "";
    lengthA = Measure(a, lengthA);
    lengthB = Measure(b, lengthB);

    // Emptiness is judged after the limit n, so an n of 0 or less makes both texts empty and the
    // result 0.
    const bool emptyA = std::min(lengthA, n) <= 0;
    const bool emptyB = std::min(lengthB, n) <= 0;
    if (emptyA && emptyB) return 0;
    if (emptyA) return EmptyFirst(flags);
    if (emptyB) return -EmptyFirst(flags);
    const bool noCase = flags & COMPARE_NOCASE;
    if (flags & COMPARE_FROMEND) {
        return noCase ? CompareFoldedEndNoCaseN(a, b, n, lengthA, lengthB)
                      : CompareFoldedEndN(a, b, n, lengthA, lengthB);
    }
    return noCase ? CompareFoldedNoCaseN(a, b, n) : CompareFoldedN(a, b, n);
}

BOOL MatchTextEx(LPCTSTR text, LPCTSTR pattern, int mode, int textLength, int patternLength)
{
    if (!text) text = "";
    if (!pattern) pattern = "";
    textLength = Measure(text, textLength);
    patternLength = Measure(pattern, patternLength);

    // An empty pattern matches only an empty text in every mode, prefix and substring included.
    if (patternLength == 0) return textLength == 0;
    if (textLength < patternLength) return FALSE;
    const bool noCase = mode & MATCH_NOCASE;
    switch (mode & 3) {
    case MATCH_WHOLE:
        return (noCase ? CompareFoldedNoCase(text, pattern) : CompareFolded(text, pattern)) == 0;
    case MATCH_PREFIX:
        return (noCase ? CompareFoldedNoCaseN(text, pattern, patternLength)
                       : CompareFoldedN(text, pattern, patternLength)) == 0;
    case MATCH_SUFFIX: {
        // Cannot point before the text, since shorter texts have already returned. For "cavy.dat"
        // and ".dat" it is text + 4.
        const LPCTSTR tail = text + (textLength - patternLength);
        return (noCase ? CompareFoldedNoCaseN(tail, pattern, patternLength)
                       : CompareFoldedN(tail, pattern, patternLength)) == 0;
    }
    default:
        return (noCase ? FindFoldedNoCase(text, pattern) : FindFolded(text, pattern)) != nullptr;
    }
}
