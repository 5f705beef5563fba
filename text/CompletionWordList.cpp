/*
 * Keeps a sorted list of words and finds, adds and learns entries in it. Lookup and AddWord both
 * search by halving under the folded comparison, so the list must stay in that order, which
 * AddWord ensures by inserting where its search ends. LearnWords cuts a text into pieces and
 * leaves it to AddWord to drop short and known ones.
 */
#include "text/CompletionWordList.h"

#include "text/Fold.h"
#include "text/Split.h"

#include <cstring>

namespace {

const char kWordChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";

// Every printable ASCII character that is no word character, then the control characters 1 to 31.
const CString& LearningSeparators()
{
    // Built once, on first use. Codes above 126 are not included, so an accented letter does not
    // split a word although IsWordChar refuses it.
    static const CString separators = [] {
        CString text;
        for (int ch = 32; ch <= 126; ++ch) {
            if (!CCompletionWordList::IsWordChar(ch)) text += char(ch);
        }
        for (int ch = 1; ch <= 31; ++ch)
            text += char(ch);
        return text;
    }();
    return separators;
}

} // namespace

BOOL CCompletionWordList::IsWordChar(int ch)
{
    // Zero has to be excluded first, because strchr would find the terminator of the list.
    return ch > 0 && ch < 256 && std::strchr(kWordChars, ch) != nullptr;
}

BOOL CCompletionWordList::Lookup(LPCTSTR word, CString& completion) const
{
    if (!word || int(std::strlen(word)) < kMinLookupLength || m_words.GetSize() == 0) return FALSE;
    const int length = int(std::strlen(word));
    // The first entry whose first `length` characters are not below the word.
    int low = 0;
    int high = int(m_words.GetSize());
    // Equal beginnings move the upper bound down, so the search ends at the first match: "hous" in
    // apple, household, houses stops at index 1.
    while (low < high) {
        const int middle = (low + high) / 2;
        if (CompareFoldedNoCaseN(m_words[middle], word, length) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low >= int(m_words.GetSize()) || CompareFoldedNoCaseN(m_words[low], word, length) != 0) return FALSE;
    completion = m_words[low];
    // The completion is set even when the entry is no longer than the word and the result is
    // FALSE.
    return completion.GetLength() > length;
}

BOOL CCompletionWordList::AddWord(LPCTSTR word)
{
    if (!word || int(std::strlen(word)) < kMinWordLength) return FALSE;
    int low = 0;
    int high = int(m_words.GetSize());
    while (low < high) {
        const int middle = (low + high) / 2;
        const int order = CompareFoldedNoCase(m_words[middle], word);
        if (order == 0) return FALSE;
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    // The search ended at the first greater entry, so inserting here keeps the order.
    m_words.InsertAt(low, CString(word));
    return TRUE;
}

BOOL CCompletionWordList::LearnWords(LPCTSTR text)
{
    if (!text) return FALSE;
    CStringArray words;
    SplitString(text, words, LearningSeparators(), SplitTrim);
    BOOL added = FALSE;
    for (int i = 0; i < int(words.GetSize()); ++i) {
        if (AddWord(words[i])) added = TRUE;
    }
    return added;
}
