#pragma once
// The index-based sort and binary search behind every sorted list of the program. Both reach the
// elements only through callbacks on a context (the container), so any container can be sorted
// in place without being copied, and neither allocates.

#include "platform/base/Types.h"

// Negative, 0 or positive as element i sorts before, with or after element j.
typedef int (*SortCompareFunc)(void* context, int i, int j, DWORD_PTR value);
// Exchanges elements i and j; also called with i equal to j.
typedef void (*SortSwapFunc)(void* context, int i, int j);
// Negative, 0 or positive as the key sorts before, with or after element `index`.
typedef int (*SearchCompareFunc)(void* context, const void* key, int index, DWORD_PTR value);

// Sorts elements 0 to count-1 ascending; not stable. `value` is passed to every compare call.
void QuickSort(void* context, int count, SortCompareFunc compare, SortSwapFunc swap, DWORD_PTR value);

// The index of the first element equal to the key, else -(insertion position)-1.
int BinarySearch(const void* key, void* context, int count, SearchCompareFunc compare, DWORD_PTR value);
