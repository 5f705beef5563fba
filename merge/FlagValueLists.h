#pragma once
// The comma lists of words that a flag kind compares a text with: "N,No,False,F" means false. Parts
// are trimmed and empty ones dropped; a comma inside round brackets does not split, so "(No,never)" is
// one word, brackets included.

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr const char* kDefaultFalseValues = "N,No,False,F";
inline constexpr const char* kDefaultTrueValues = "Y,Yes,True,T";

// Whether the list has at least one word.
BOOL HasFlagWords(const CString& list);
// Whether the text equals one of the list's words, ignoring case.
BOOL MatchesFlagWord(const CString& list, const CString& text);
