#pragma once
// Ready-made sorts, searches and de-duplication for the framework's string and 32-bit value
// arrays, built on QuickSort and BinarySearch. A null array is left alone wherever one is taken.
//
// "Case-sensitive" orders strings by their bytes in the code page; otherwise case is ignored by
// the code page's letter case (accented letters included). The "Folded" variants compare through
// CompareFolded (case-sensitive) or CompareFoldedNoCase.

#include "platform/base/Array.h"
#include "platform/base/String.h"

void SortStringArray(CStringArray* array, BOOL caseSensitive);
void SortStringArrayFolded(CStringArray* array, BOOL caseSensitive);
// Equal lengths keep no particular order.
void SortStringArrayByLength(CStringArray* array);
void SortStringArrayByLengthDesc(CStringArray* array);
// Ascending as unsigned values.
void SortDWordArray(CDWordArray* array);

// BinarySearch results on arrays sorted the same way: the first equal index, else
// -(insertion position)-1. A null key searches for the empty text.
int FindSortedString(const CStringArray* array, LPCTSTR key, BOOL caseSensitive);
int FindSortedStringFolded(const CStringArray* array, LPCTSTR key, BOOL caseSensitive);
int FindSortedDWord(const CDWordArray* array, DWORD value);

// TRUE when b (sorted ascending) has at least as many elements as a and holds every element of a.
BOOL IsSortedSubset(const CDWordArray* a, const CDWordArray* b);

// Of every run of equal neighbours only the first stays.
void RemoveAdjacentDuplicates(CStringArray* array, BOOL caseSensitive);
void RemoveAdjacentDuplicatesFolded(CStringArray* array, BOOL caseSensitive);
void RemoveAdjacentDuplicates(CDWordArray* array);

// Every later element equal to an earlier one is removed; the order of the rest is kept. The cost
// grows with the square of the count, which suits the short lists these serve.
void RemoveDuplicateStrings(CStringArray* array, BOOL caseSensitive);
void RemoveDuplicateStringsFolded(CStringArray* array, BOOL caseSensitive);
void RemoveDuplicateDWords(CDWordArray* array);

// Element i becomes start + i * step for every element the array already has; returns the count.
int FillSequence(CDWordArray* array, int start, int step);

// The first index holding the value, else -1.
int FindInDWordArray(const CDWordArray* array, DWORD value);
int FindInIntList(const int* values, int count, int value);

// The greatest string length, 0 for an empty array.
int MaxStringLength(const CStringArray* array);
