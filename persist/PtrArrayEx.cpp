/*
 * Exchanges two slots of a pointer array passed as an untyped pointer.
 */
#include "persist/PtrArrayEx.h"

#include <utility>

void SwapArrayItems(void* array, int i, int j)
{
    CPtrArrayEx& items = *static_cast<CPtrArrayEx*>(array);
    std::swap(items[i], items[j]);
}
