#pragma once
// Comma texts: a whole list of texts packed into one text without escape characters, each entry
// delimited by its length in a short header ("a3,2:2,1,abcdx" is [ab] [cd] [x]). Settings values,
// configuration items and stored form templates keep their lists this way, nested lists included.
// Also the strict decimal numbers of those texts and the plain number lists ("3,10,20,30").

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The most entries a comma text may decode to. A header of a few bytes can describe any number of
// entries ("a9999999,9999999:0," or a repeated run), so the count is checked before anything is
// allocated; real lists stay far below this.
inline constexpr int kMaxCommaTextEntries = 1000000;
// The most bytes of entry text a comma text may decode to. A repeated run is written once but copied
// into every entry it stands for, so a short text can ask for gigabytes; the largest real lists
// (stored form templates) are a few megabytes.
inline constexpr long long kMaxCommaTextBytes = 64 * 1024 * 1024;

// Form "r" (each run of equal entries once) when the list has fewer runs than half its entries,
// else form "a" (every entry written out). Never fails.
CString EncodeStringList(const CStringArray& list);
// Empties the list, then fills it from the text: TRUE, or FALSE with the list empty. One exception
// kept from the stored format's rules: a form "r" text whose runs are well formed but add up to a
// count other than its own gives FALSE with the expanded entries in the list.
BOOL DecodeStringList(LPCTSTR text, CStringArray& list);

// Decimal digits, "-" first for a negative value. With a width above 0, zeros between the sign and
// the digits make the text that long (a longer number is not cut); a width of 40 or more gives the
// empty text.
CString IntToText(int value, int width = -1);
CString UnsignedToText(DWORD value, int width = -1);

// Leading white space is skipped, one "-" may come before the digits, and white space after the
// digits ends the number (the rest is ignored). White space alone, or with a lone "-", reads 0.
// There is no overflow check: the number wraps modulo 2^32, as stored texts were always read.
// FALSE, with the output untouched, for an absent or empty text or any other character.
BOOL TextToInt(LPCTSTR text, int& value);
// The same without a sign: a "-" is an invalid character.
BOOL TextToUnsigned(LPCTSTR text, DWORD& value);

// The count, then "," and each value: "3,10,20,30"; the empty list is "0".
CString EncodeIntList(const CDWordArray& list);
// Empty tokens between commas are skipped; tokens after the count's values are ignored. TRUE with
// the list filled, or FALSE with it empty.
BOOL DecodeIntList(LPCTSTR text, CDWordArray& list);
