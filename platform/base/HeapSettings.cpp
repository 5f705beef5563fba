#include "platform/base/HeapSettings.h"

#include <malloc.h>

namespace {

// The largest mapping threshold the allocator would raise itself to on a 64-bit system, and twice it
// for the memory kept at the top of the heap, as its own adjustment keeps.
constexpr int kMappedBlockBytes = 32 << 20;
constexpr int kKeptFreeBytes = 2 * kMappedBlockBytes;

} // namespace

void ConfigureProcessHeap()
{
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
}
