/*
 * Sorts, searches and thins out string and number arrays by plugging callbacks into QuickSort and
 * BinarySearch. For strings the public functions turn their case flag into a kind, and that number
 * travels through the sort or search to the comparison, which decides the order. A search is right
 * only on an array sorted by the same kind, and an adjacent pass is sure to find all duplicates
 * only there. The sorted searches report a miss as -(insertion position)-1, the linear ones as
 * plain -1.
 */
#include "text/SortedArrays.h"

#include "text/AnsiChars.h"
#include "text/Fold.h"
#include "text/QuickSort.h"

#include <algorithm>
#include <utility>

namespace {

// Comparison kinds of the string callbacks, passed as the caller's value.
enum StringOrder : DWORD_PTR
{
    kBytes = 0,
    kNoCase = 1,
    kShorterFirst = 2,
    kLongerFirst = 3,
    kFolded = 4,
    kFoldedNoCase = 5,
};

// The length kinds would fall to the byte comparison here; CompareStrings handles them before
// calling.
int CompareByKind(const CString& a, LPCTSTR b, DWORD_PTR kind)
{
    switch (kind) {
    case kNoCase:
        return CompareAnsiNoCase(a, b);
    case kFolded:
        return CompareFolded(a, b);
    case kFoldedNoCase:
        return CompareFoldedNoCase(a, b);
    default:
        return a.Compare(b);
    }
}

int CompareStrings(void* context, int i, int j, DWORD_PTR kind)
{
    const CStringArray& array = *static_cast<const CStringArray*>(context);
    const CString& a = array[i];
    const CString& b = array[j];
    if (kind == kShorterFirst) return a.GetLength() - b.GetLength();
    if (kind == kLongerFirst) return b.GetLength() - a.GetLength();
    return CompareByKind(a, b, kind);
}

// Moves the two strings' contents; no text is copied.
void SwapStrings(void* context, int i, int j)
{
    CStringArray& array = *static_cast<CStringArray*>(context);
    // QuickSort also calls with i equal to j, where there is nothing to move.
    if (i != j) std::swap(array[i], array[j]);
}

int SearchString(void* context, const void* key, int index, DWORD_PTR kind)
{
    const CStringArray& array = *static_cast<const CStringArray*>(context);
    // Compares key to element: the sign is that of the key's position relative to the element.
    return -CompareByKind(array[index], static_cast<LPCTSTR>(key), kind);
}

int CompareDWords(void* context, int i, int j, DWORD_PTR)
{
    const CDWordArray& array = *static_cast<const CDWordArray*>(context);
    // Compared rather than subtracted: the words are unsigned, and 1 - 2 would wrap to a large
    // value.
    return array[i] < array[j] ? -1 : array[i] > array[j] ? 1 : 0;
}

void SwapDWords(void* context, int i, int j)
{
    CDWordArray& array = *static_cast<CDWordArray*>(context);
    std::swap(array[i], array[j]);
}

int SearchDWord(void* context, const void* key, int index, DWORD_PTR)
{
    const CDWordArray& array = *static_cast<const CDWordArray*>(context);
    const DWORD value = *static_cast<const DWORD*>(key);
    return value < array[index] ? -1 : value > array[index] ? 1 : 0;
}

void SortStrings(CStringArray* array, DWORD_PTR kind)
{
    if (array) QuickSort(array, int(array->GetSize()), CompareStrings, SwapStrings, kind);
}

int FindStringOfKind(const CStringArray* array, LPCTSTR key, DWORD_PTR kind)
{
    // -1 also reads as a miss with insertion position 0, the same answer an empty array gives.
    if (!array) return -1;
    // The cast only satisfies the shared callback type; SearchString does not write. A null key is
    // looked up as the empty text.
    return BinarySearch(key ? key : "", const_cast<CStringArray*>(array), int(array->GetSize()), SearchString,
                        kind);
}

DWORD_PTR PlainKind(BOOL caseSensitive)
{
    return caseSensitive ? kBytes : kNoCase;
}
DWORD_PTR FoldedKind(BOOL caseSensitive)
{
    return caseSensitive ? kFolded : kFoldedNoCase;
}

// The index stays put after a removal, so a run shrinks to its first string: "a", "A", "b" without
// case becomes "a", "b".
void RemoveAdjacentStrings(CStringArray* array, DWORD_PTR kind)
{
    if (!array) return;
    INT_PTR i = 0;
    while (i < array->GetSize() - 1) {
        if (CompareByKind(array->GetAt(i + 1), array->GetAt(i), kind) == 0)
            array->RemoveAt(i + 1);
        else
            ++i;
    }
}

// Needs no sorted array and keeps the first of equal strings in its place, but the comparisons
// grow with the square of the count.
void RemoveLaterStrings(CStringArray* array, DWORD_PTR kind)
{
    if (!array) return;
    for (INT_PTR i = 0; i < array->GetSize(); ++i) {
        // Runs from the end, so a removal shifts only strings already compared.
        for (INT_PTR j = array->GetSize() - 1; j > i; --j) {
            if (CompareByKind(array->GetAt(j), array->GetAt(i), kind) == 0) array->RemoveAt(j);
        }
    }
}

} // namespace

void SortStringArray(CStringArray* array, BOOL caseSensitive)
{
    SortStrings(array, PlainKind(caseSensitive));
}

void SortStringArrayFolded(CStringArray* array, BOOL caseSensitive)
{
    SortStrings(array, FoldedKind(caseSensitive));
}

// Strings of equal length end in no promised order, as QuickSort is not stable.
void SortStringArrayByLength(CStringArray* array)
{
    SortStrings(array, kShorterFirst);
}

void SortStringArrayByLengthDesc(CStringArray* array)
{
    SortStrings(array, kLongerFirst);
}

void SortDWordArray(CDWordArray* array)
{
    if (array) QuickSort(array, int(array->GetSize()), CompareDWords, SwapDWords, 0);
}

int FindSortedString(const CStringArray* array, LPCTSTR key, BOOL caseSensitive)
{
    return FindStringOfKind(array, key, PlainKind(caseSensitive));
}

int FindSortedStringFolded(const CStringArray* array, LPCTSTR key, BOOL caseSensitive)
{
    return FindStringOfKind(array, key, FoldedKind(caseSensitive));
}

int FindSortedDWord(const CDWordArray* array, DWORD value)
{
    if (!array) return -1;
    return BinarySearch(&value, const_cast<CDWordArray*>(array), int(array->GetSize()), SearchDWord, 0);
}

// Only `b` must be sorted; `a` may be in any order. An empty or null `a` is a subset even of a
// null `b`.
BOOL IsSortedSubset(const CDWordArray* a, const CDWordArray* b)
{
    const INT_PTR countA = a ? a->GetSize() : 0;
    const INT_PTR countB = b ? b->GetSize() : 0;
    if (countA == 0) return TRUE;
    // Counts include repeats, so {3, 3} is not a subset of {3}.
    if (countB < countA) return FALSE;
    for (INT_PTR i = 0; i < countA; ++i) {
        if (FindSortedDWord(b, a->GetAt(i)) < 0) return FALSE;
    }
    return TRUE;
}

void RemoveAdjacentDuplicates(CStringArray* array, BOOL caseSensitive)
{
    RemoveAdjacentStrings(array, PlainKind(caseSensitive));
}

void RemoveAdjacentDuplicatesFolded(CStringArray* array, BOOL caseSensitive)
{
    RemoveAdjacentStrings(array, FoldedKind(caseSensitive));
}

void RemoveAdjacentDuplicates(CDWordArray* array)
{
    if (!array) return;
    INT_PTR i = 0;
    while (i < array->GetSize() - 1) {
        if (array->GetAt(i + 1) == array->GetAt(i))
            array->RemoveAt(i + 1);
        else
            ++i;
    }
}

void RemoveDuplicateStrings(CStringArray* array, BOOL caseSensitive)
{
    RemoveLaterStrings(array, PlainKind(caseSensitive));
}

void RemoveDuplicateStringsFolded(CStringArray* array, BOOL caseSensitive)
{
    RemoveLaterStrings(array, FoldedKind(caseSensitive));
}

void RemoveDuplicateDWords(CDWordArray* array)
{
    if (!array) return;
    for (INT_PTR i = 0; i < array->GetSize(); ++i) {
        for (INT_PTR j = array->GetSize() - 1; j > i; --j) {
            if (array->GetAt(j) == array->GetAt(i)) array->RemoveAt(j);
        }
    }
}

// Fills the existing elements and does not resize: size 4, start 10 and step -3 give 10, 7, 4, 1.
int FillSequence(CDWordArray* array, int start, int step)
{
    if (!array) return 0;
    const int count = int(array->GetSize());
    // Unsigned arithmetic: the values wrap as 32-bit words instead of overflowing.
    for (int i = 0; i < count; ++i)
        array->SetAt(i, DWORD(start) + DWORD(i) * DWORD(step));
    return count;
}

// Looks at the elements in turn, so the array need not be sorted; of equal values the first index
// is returned.
int FindInDWordArray(const CDWordArray* array, DWORD value)
{
    if (!array) return -1;
    for (INT_PTR i = 0; i < array->GetSize(); ++i) {
        if (array->GetAt(i) == value) return int(i);
    }
    return -1;
}

int FindInIntList(const int* values, int count, int value)
{
    if (!values) return -1;
    for (int i = 0; i < count; ++i) {
        if (values[i] == value) return i;
    }
    return -1;
}

// A null array counts as empty and gives 0.
int MaxStringLength(const CStringArray* array)
{
    int longest = 0;
    if (array) {
        for (const CString& text : *array)
            longest = std::max(longest, text.GetLength());
    }
    return longest;
}
