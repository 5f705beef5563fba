#include "text/QuickSort.h"

namespace {

// Ranges of this size or less are sorted by selection: cheaper than partitioning them.
constexpr int kSelectionLimit = 8;

// The shorter part of every partition is sorted first, so at most log2(count / 9) ranges wait
// here: 27 for the largest int count.
constexpr int kStackSize = 30;

void SelectionSort(void* context, int lo, int hi, SortCompareFunc compare, SortSwapFunc swap, DWORD_PTR value)
{
    for (int end = hi; end > lo; --end) {
        // Only a strictly greater element moves the mark: the earliest of equal maxima goes last.
        int greatest = lo;
        for (int k = lo + 1; k <= end; ++k) {
            if (compare(context, k, greatest, value) > 0) greatest = k;
        }
        swap(context, greatest, end);
    }
}

} // namespace

void QuickSort(void* context, int count, SortCompareFunc compare, SortSwapFunc swap, DWORD_PTR value)
{
    if (count < 2) return;

    int stackLo[kStackSize];
    int stackHi[kStackSize];
    int depth = 0;
    int lo = 0;
    int hi = count - 1;

    for (;;) {
        const int size = hi - lo + 1;
        bool next = false;
        if (size <= kSelectionLimit) {
            SelectionSort(context, lo, hi, compare, swap, value);
        } else {
            // The middle element is the pivot, parked at lo during the partition.
            swap(context, lo + size / 2, lo);
            int low = lo;
            int high = hi + 1;
            for (;;) {
                do
                    ++low;
                while (low <= hi && compare(context, low, lo, value) <= 0);
                do
                    --high;
                while (high > lo && compare(context, high, lo, value) >= 0);
                if (high < low) break;
                swap(context, low, high);
            }
            swap(context, lo, high);

            // Elements between high and low equal the pivot and are already in place.
            const int leftLo = lo, leftHi = high - 1;
            const int rightLo = low, rightHi = hi;
            if (leftHi - leftLo >= rightHi - rightLo) {
                if (leftHi > leftLo) {
                    stackLo[depth] = leftLo;
                    stackHi[depth] = leftHi;
                    ++depth;
                }
                if (rightHi > rightLo) {
                    lo = rightLo;
                    hi = rightHi;
                    next = true;
                }
            } else {
                if (rightHi > rightLo) {
                    stackLo[depth] = rightLo;
                    stackHi[depth] = rightHi;
                    ++depth;
                }
                if (leftHi > leftLo) {
                    lo = leftLo;
                    hi = leftHi;
                    next = true;
                }
            }
        }
        if (next) continue;
        if (depth == 0) break;
        --depth;
        lo = stackLo[depth];
        hi = stackHi[depth];
    }
}

int BinarySearch(const void* key, void* context, int count, SearchCompareFunc compare, DWORD_PTR value)
{
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        const int result = compare(context, key, mid, value);
        if (result == 0) {
            while (mid > 0 && compare(context, key, mid - 1, value) == 0)
                --mid;
            return mid;
        }
        if (result < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -lo - 1;
}
