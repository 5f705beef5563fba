#pragma once
// CCompletionWordList: the words an edit offers to complete while the user types, kept sorted and
// free of duplicates under the folded comparison (case and accents ignored), and grown by learning
// the words of what the user typed.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCompletionWordList
{
public:
    // Fewer characters never complete; shorter words are never learnt.
    static constexpr int kMinLookupLength = 4;
    static constexpr int kMinWordLength = 5;

    // The first entry (in list order) that starts with the word; TRUE only when that entry is longer
    // than the word. FALSE for a null word, one of fewer than 4 characters, or an empty list.
    BOOL Lookup(LPCTSTR word, CString& completion) const;
    // Inserts the word at its sorted place; FALSE for a word under 5 characters or one already listed.
    BOOL AddWord(LPCTSTR word);
    // Adds every word of the text (split at the separator characters); TRUE when any was new.
    BOOL LearnWords(LPCTSTR text);
    static BOOL IsWordChar(int ch);

    int GetCount() const { return int(m_words.GetSize()); }
    const CString& GetAt(int index) const { return m_words[index]; }

private:
    CStringArray m_words;
};
