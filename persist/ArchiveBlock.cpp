#include "persist/ArchiveBlock.h"

#include <algorithm>

namespace {

// The first step of a block read from a file; each further step doubles what has arrived.
constexpr size_t kFirstReadStep = 64 * 1024;

} // namespace

CMallocBlock AllocateBlock(size_t count)
{
    CMallocBlock block(static_cast<BYTE*>(std::malloc(std::max<size_t>(count, 1))));
    if (!block) AfxThrowMemoryException();
    return block;
}

void ReallocateBlock(CMallocBlock& block, size_t count)
{
    BYTE* grown = static_cast<BYTE*>(std::realloc(block.get(), std::max<size_t>(count, 1)));
    if (!grown) AfxThrowMemoryException();
    (void)block.release();
    block.reset(grown);
}

CMallocBlock ReadArchiveBlock(CArchive& ar, DWORD count, DWORD& read)
{
    read = 0;
    CMallocBlock block;
    size_t allocated = 0;
    while (read < count) {
        allocated = std::min<size_t>(count, std::max(kFirstReadStep, allocated * 2));
        ReallocateBlock(block, allocated);
        const UINT wanted = UINT(allocated - read);
        const UINT got = ar.Read(block.get() + read, wanted);
        read += got;
        if (got < wanted) break;
    }
    return block;
}
