#pragma once
// The pointer array that the system's lists of objects are built on.

#include "platform/base/Array.h"

class CPtrArrayEx : public CObArray
{
public:
    // Empty, growing by 32 slots at a time.
    CPtrArrayEx() { SetSize(0, 32); }
    virtual ~CPtrArrayEx() = default;

    // A list that keeps its elements ordered supplies both; the plain array does not sort and finds nothing.
    virtual void Sort() {}
    virtual int FindSorted(const void* key) const { return -1; }
};

// The swap callback of QuickSort for pointer arrays: `array` is a CPtrArrayEx, and slots i and j exchange.
void SwapArrayItems(void* array, int i, int j);
