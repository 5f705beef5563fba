/*
 * Splits a comma list into words to count them or look a text up, doing so afresh on each call and
 * keeping nothing between calls.
 */
#include "merge/FlagValueLists.h"

#include "text/Split.h"
#include "text/TextTransform.h"

namespace {
void SplitWords(const CString& list, CStringArray& words)
{
    SplitStringAt(list, words, ',');
}
} // namespace

BOOL HasFlagWords(const CString& list)
{
    CStringArray words;
    SplitWords(list, words);
    return words.GetSize() > 0;
}

BOOL MatchesFlagWord(const CString& list, const CString& text)
{
    CStringArray words;
    SplitWords(list, words);
    return FindString(words, text, FALSE) >= 0;
}
