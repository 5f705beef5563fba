#pragma once
// Tidying edits of whole texts: line breaks, toggled case, a finished sentence, runs of white space.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Removes leading and trailing line feeds and shortens every run of three or more line feeds to
// two, so that at most one empty line separates two lines. Carriage returns are kept.
void TidyLineBreaks(CString& text);
// A-Z become small letters and a-z capitals; every other byte, accented letters included, stays.
void ToggleCase(CString& text);
// Trims the text, raises a first letter a-z to its capital when the first word is a plain word (not
// a file name such as "ro.cav" or a path) and, unless the text ends in ".", "!" or "?", appends ". "
// (a full stop and a blank). An empty text stays empty.
void FinishSentence(CString& text);
// Each run of white space becomes one blank, at the ends too. Returns the text; a null text is
// returned as it is.
LPTSTR CollapseSpaces(LPTSTR text);
CString& CollapseSpaces(CString& text);
