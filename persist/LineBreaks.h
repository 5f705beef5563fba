#pragma once
// Line breaks between edit controls (CR LF) and stored texts (LF alone); splitting texts into lines,
// wrapping them to a width and joining string arrays.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CTextBuilder;

// The result may be the same string as the text; a null or empty text empties the result.
// A CR before every LF, whatever precedes it (CR LF becomes CR CR LF).
void AddCarriageReturns(CString& result, LPCTSTR text);
// Every CR that stands right before an LF removed; other CRs stay.
void RemoveCarriageReturns(CString& result, LPCTSTR text);
void AssignWithoutCarriageReturns(CTextBuilder& builder, LPCTSTR text);

// The elements joined with CR LF.
void JoinLinesCrLf(CString& result, const CStringArray& array);
// Splits at every CR LF; a lone CR or LF stays in its line. For a non-empty text the piece after
// the last break is always a line, even when empty.
void SplitCrLfLines(CStringArray& array, LPCTSTR text);
// Splits at CR LF when the text holds one, else at LF. Empty lines at the end are dropped; empty
// lines inside stay.
void SplitLinesAtCrLf(LPCTSTR text, CStringArray& array);
// The CR LF lines of the text, each longer than the width broken between words; a word longer than
// the width stands alone on its line. A width of 0 or less only splits.
void WordWrapLines(CStringArray& array, LPCTSTR text, int width);

// Elements first to last (last below 0: the last element) joined with the separator (null: joined
// directly); empty when last is below first.
void JoinStringRange(CString& result, const CStringArray& array, LPCTSTR separator, int first = 0,
                     int last = -1);
// The lines of the text, trimmed, joined with the separator (null: ", "); a line already ending in
// the separator's first character loses it: "Rose Cottage," LF "Hill Lane" gives
// "Rose Cottage, Hill Lane".
void JoinLinesWithSeparator(CString& result, LPCTSTR text, LPCTSTR separator = nullptr);
int TotalTextLength(const CStringArray& array);
