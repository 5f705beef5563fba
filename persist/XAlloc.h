#pragma once
// Allocation that never hands a failure back to its caller: when the heap cannot supply a block,
// the framework's memory exception is raised instead. Blocks are released with free().

#include "platform/base/Types.h"

#include <cstddef>

// A new block of the size; size 0 gives null and raises nothing.
void* XMalloc(size_t size);
// As XMalloc, the block filled with zero bytes.
void* XCalloc(size_t size);
// Size 0 frees the block (when there is one) and gives null. Otherwise the block (null: a new one)
// is resized, its contents kept up to the smaller size; on failure the old block stays as it was.
void* XRealloc(void* block, size_t size);
// A new block of `size` bytes holding the first `count` bytes of the source, or all `size` bytes
// when count is -1. A count above the size is taken as the size.
void* DuplicateMemory(const void* source, size_t size, int count = -1);
