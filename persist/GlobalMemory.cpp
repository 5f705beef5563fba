#include "persist/GlobalMemory.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

struct CBlockHeader
{
    size_t m_nSize;
    int m_nLocks;
};

// The bytes follow the header, aligned as malloc aligns.
constexpr size_t kBlockHeaderSize = (sizeof(CBlockHeader) + alignof(std::max_align_t) - 1) /
                                    alignof(std::max_align_t) * alignof(std::max_align_t);

CBlockHeader* Header(HGLOBAL block)
{
    return reinterpret_cast<CBlockHeader*>(block);
}

} // namespace

HGLOBAL GlobalAlloc(UINT flags, size_t bytes)
{
    if (bytes > size_t(-1) - kBlockHeaderSize) return nullptr;
    void* memory = (flags & GMEM_ZEROINIT) ? std::calloc(1, kBlockHeaderSize + bytes)
                                           : std::malloc(kBlockHeaderSize + bytes);
    if (!memory) return nullptr;
    CBlockHeader* header = new (memory) CBlockHeader{bytes, 0};
    return reinterpret_cast<HGLOBAL>(header);
}

void* GlobalLock(HGLOBAL block)
{
    if (!block) return nullptr;
    ++Header(block)->m_nLocks;
    return reinterpret_cast<BYTE*>(block) + kBlockHeaderSize;
}

BOOL GlobalUnlock(HGLOBAL block)
{
    if (!block || Header(block)->m_nLocks <= 0) return FALSE;
    return --Header(block)->m_nLocks > 0;
}

size_t GlobalSize(HGLOBAL block)
{
    return block ? Header(block)->m_nSize : 0;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    std::free(block);
    return nullptr;
}
