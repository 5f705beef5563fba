/*
 * Wraps the C heap functions so that running out of memory raises an exception, while size 0 gives
 * null before the heap is asked.
 */
#include "persist/XAlloc.h"

#include "platform/base/Exception.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

void* XMalloc(size_t size)
{
    if (size == 0) return nullptr;
    void* block = std::malloc(size);
    if (!block) AfxThrowMemoryException();
    return block;
}

void* XCalloc(size_t size)
{
    if (size == 0) return nullptr;
    void* block = std::calloc(1, size);
    if (!block) AfxThrowMemoryException();
    return block;
}

void* XRealloc(void* block, size_t size)
{
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    // A failed realloc leaves `block` valid, so the caller still owns it when the exception is
    // raised.
    void* resized = std::realloc(block, size);
    if (!resized) AfxThrowMemoryException();
    return resized;
}

void* DuplicateMemory(const void* source, size_t size, int count)
{
    void* block = XMalloc(size);
    // Size 10 with count 4 copies 4 bytes and leaves the other 6 uninitialised.
    const size_t copied = count < 0 ? size : std::min(size, size_t(count));
    if (copied > 0) std::memcpy(block, source, copied);
    return block;
}
