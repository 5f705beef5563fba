#include "store/records/RecordStream.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks are made zeroed, so no item ever reads memory that was not written.
std::unique_ptr<BYTE[]> NewStreamBlock(UINT bytes)
{
    return std::make_unique<BYTE[]>(bytes);
}

DWORD StreamItemAsDword(const BYTE* item)
{
    return DWORD(item[0]) | DWORD(item[1]) << 8 | DWORD(item[2]) << 16 | DWORD(item[3]) << 24;
}

} // namespace

CRecordStream::~CRecordStream()
{
    FreeBuffers();
}

CRecordStream& CRecordStream::operator=(const CRecordStream& other)
{
    if (this == &other) return *this;
    FreeBuffers();
    CopyFrom(other);
    return *this;
}

void CRecordStream::Reset()
{
    m_blocks.clear();
    m_nItemsPerBlock = 0;
    m_nItemSize = 0;
    m_nCount = 0;
    m_nBlockSize = kDefaultBlockSize;
    m_nLastBlock = 0;
    m_nInLastBlock = 0;
    m_nBlockCount = 0;
}

void CRecordStream::ReleaseBlocks(std::vector<CBlock>& blocks, UINT lastBlock, UINT inLastBlock,
                                  UINT perBlock, UINT itemSize)
{
    for (size_t b = 0; b < blocks.size(); ++b) {
        if (blocks[b]) OnReleaseBlock(blocks[b].get(), b == lastBlock ? inLastBlock : perBlock, itemSize);
        blocks[b].reset();
    }
    blocks.clear();
}

void CRecordStream::FreeBuffers()
{
    ReleaseBlocks(m_blocks, m_nLastBlock, m_nInLastBlock, m_nItemsPerBlock, m_nItemSize);
}

void CRecordStream::SetGeometry(UINT itemSize, UINT count, UINT blockSize, BOOL zeroFill)
{
    if (itemSize == m_nItemSize && count == m_nCount && blockSize == m_nBlockSize) return;
    if (itemSize == 0) {
        FreeBuffers();
        Reset();
        m_nCount = count;
        m_nBlockSize = blockSize;
        return;
    }
    const UINT size = std::max(blockSize, itemSize);
    if (itemSize == m_nItemSize && size == m_nBlockSize)
        Resize(count, zeroFill);
    else
        Relayout(itemSize, count, size);
}

void CRecordStream::Resize(UINT count, BOOL zeroFill)
{
    const UINT perBlock = m_nItemsPerBlock;
    const UINT lastBlock = count / perBlock;
    const UINT inLastBlock = count % perBlock;
    const UINT blockCount = lastBlock + (inLastBlock ? 1 : 0);

    if (count == 0) {
        FreeBuffers();
    } else if (count < m_nCount) {
        // The release hook is for whole vectors; blocks cut off here are only freed.
        m_blocks.resize(blockCount);
    } else if (blockCount > m_nBlockCount) {
        if (zeroFill && m_nInLastBlock != 0)
            std::memset(ItemAt(m_nCount), 0, size_t(perBlock - m_nInLastBlock) * m_nItemSize);
        while (m_blocks.size() < blockCount)
            m_blocks.push_back(NewStreamBlock(BlockBytes()));
    } else if (zeroFill) {
        const UINT end = inLastBlock ? inLastBlock : perBlock;
        BYTE* block = m_blocks[blockCount - 1].get();
        std::memset(block + size_t(m_nInLastBlock) * m_nItemSize, 0,
                    size_t(end - m_nInLastBlock) * m_nItemSize);
    }
    m_nCount = count;
    m_nLastBlock = lastBlock;
    m_nInLastBlock = inLastBlock;
    m_nBlockCount = blockCount;
}

void CRecordStream::Relayout(UINT itemSize, UINT count, UINT blockSize)
{
    const UINT perBlock = blockSize / itemSize;
    const UINT blockBytes = perBlock * itemSize;
    const UINT keep = std::min(itemSize, m_nItemSize);
    std::vector<CBlock> blocks;
    blocks.reserve(count / perBlock + 1);

    // Walking up, each new block is made at its first item and each old block is freed once its
    // last item has been copied, so that at most one block of each kind is extra at a time.
    const UINT total = std::max(count, m_nCount);
    for (UINT i = 0; i < total; ++i) {
        if (i < count) {
            const UINT block = i / perBlock;
            if (block == blocks.size()) blocks.push_back(NewStreamBlock(blockBytes));
            if (i < m_nCount && keep != 0)
                std::memcpy(blocks[block].get() + (i % perBlock) * itemSize, ItemAt(i), keep);
        }
        if (i < m_nCount && m_nItemSize != 0 && (i + 1 == m_nCount || (i + 1) % m_nItemsPerBlock == 0)) {
            const UINT old = i / m_nItemsPerBlock;
            OnReleaseBlock(m_blocks[old].get(), ItemsInBlock(old), m_nItemSize);
            m_blocks[old].reset();
        }
    }
    m_blocks = std::move(blocks);
    m_nItemSize = itemSize;
    m_nBlockSize = blockSize;
    m_nItemsPerBlock = perBlock;
    m_nCount = count;
    m_nLastBlock = count / perBlock;
    m_nInLastBlock = count % perBlock;
    m_nBlockCount = m_nLastBlock + (m_nInLastBlock ? 1 : 0);
}

BYTE* CRecordStream::AppendItems(UINT n, const void* source)
{
    // Items handed out together must lie in one block, or the caller's copy would run past it.
    if (n == 0 || m_nItemSize == 0 || n > m_nItemsPerBlock) return nullptr;
    const UINT free = m_nInLastBlock ? m_nItemsPerBlock - m_nInLastBlock : 0;
    const ULONGLONG count = ULONGLONG(m_nCount) + n + (free < n ? free : 0);
    if (count >= kAppendLimit) return nullptr;
    SetGeometry(m_nItemSize, UINT(count), m_nBlockSize, TRUE);
    BYTE* first = ItemAt(m_nCount - n);
    if (source) std::memcpy(first, source, size_t(n) * m_nItemSize);
    return first;
}

void CRecordStream::OpenGap(UINT index)
{
    if (m_nCount < 2 || index >= m_nCount - 1) return;
    const UINT size = m_nItemSize;
    const UINT perBlock = m_nItemsPerBlock;
    const UINT last = m_nCount - 1;
    const UINT firstBlock = index / perBlock;
    // From the last block down: each block's items move up within it, then the item that left the
    // block below comes in at its start.
    for (UINT block = last / perBlock;; --block) {
        BYTE* data = m_blocks[block].get();
        const UINT low = block == firstBlock ? index % perBlock : 0;
        const UINT high = block == last / perBlock ? last % perBlock : perBlock - 1;
        if (high > low)
            std::memmove(data + size_t(low + 1) * size, data + size_t(low) * size, size_t(high - low) * size);
        if (block == firstBlock) break;
        std::memcpy(data, m_blocks[block - 1].get() + size_t(perBlock - 1) * size, size);
    }
}

void CRecordStream::CloseGap(UINT index)
{
    if (index + 1 >= m_nCount) return;
    const UINT size = m_nItemSize;
    const UINT perBlock = m_nItemsPerBlock;
    const UINT last = m_nCount - 1;
    const UINT lastBlock = last / perBlock;
    for (UINT block = index / perBlock;; ++block) {
        BYTE* data = m_blocks[block].get();
        const UINT low = block == index / perBlock ? index % perBlock : 0;
        const UINT high = block == lastBlock ? last % perBlock : perBlock - 1;
        if (high > low)
            std::memmove(data + size_t(low) * size, data + size_t(low + 1) * size, size_t(high - low) * size);
        if (block == lastBlock) break;
        std::memcpy(data + size_t(perBlock - 1) * size, m_blocks[block + 1].get(), size);
    }
}

void CRecordStream::CopyFrom(const CRecordStream& other)
{
    m_nItemsPerBlock = other.m_nItemsPerBlock;
    m_nItemSize = other.m_nItemSize;
    m_nCount = other.m_nCount;
    m_nBlockSize = other.m_nBlockSize;
    m_nLastBlock = other.m_nLastBlock;
    m_nInLastBlock = other.m_nInLastBlock;
    m_nBlockCount = other.m_nBlockCount;
    m_blocks.clear();
    for (const CBlock& block : other.m_blocks) {
        m_blocks.push_back(NewStreamBlock(other.BlockBytes()));
        std::memcpy(m_blocks.back().get(), block.get(), other.BlockBytes());
    }
}

BOOL CRecordStream::FindDuplicate(int* index) const
{
    if (index) *index = -1;
    if (m_nItemSize != 4) return TRUE;
    DWORD largest = 0;
    for (UINT i = 0; i < m_nCount; ++i) {
        const DWORD value = StreamItemAsDword(ItemAt(i));
        if (value > kMaxRecordNumber) {
            // A damaged list: no bit set is made for it.
            if (index) *index = int(i);
            return FALSE;
        }
        largest = std::max(largest, value);
    }
    std::vector<BYTE> seen((largest + 8) / 8);
    for (UINT i = 0; i < m_nCount; ++i) {
        const DWORD value = StreamItemAsDword(ItemAt(i));
        BYTE& byte = seen[value / 8];
        const BYTE bit = BYTE(1u << (value % 8));
        if (byte & bit) {
            if (index) *index = int(i);
            return FALSE;
        }
        byte |= bit;
    }
    return TRUE;
}

void CRecordStream::ScrambleBlocks(DWORD key1, DWORD key2)
{
    for (UINT block = 0; block < m_nBlockCount; ++block) {
        BYTE* data = m_blocks[block].get();
        const size_t bytes = size_t(ItemsInBlock(block)) * m_nItemSize;
        DWORD state = key1 ^ DWORD(block * 0x9E3779B9u);
        for (size_t i = 0; i < bytes; ++i) {
            state = state * 1664525u + (key2 | 1u);
            data[i] ^= BYTE(state >> 24);
        }
    }
}
