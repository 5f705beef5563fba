/*
 * Keeps fixed-size items in one contiguous byte vector, while appending and the file format treat
 * them as lying in blocks of ItemsPerBlock items. Serialize writes the block layout beside the
 * items and, on loading, accepts it only when its figures agree with each other and the check word
 * matches.
 */
#include "ui/controls/WordTableStore.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr WORD kTag = 0xFD01;
constexpr WORD kFormat = 0;

// Items are read in pieces of this size, so that memory grows only with data that is really there,
// whatever count a damaged file claims.
constexpr size_t kReadPiece = 65536;

} // namespace

// A run that does not fit in the rest of a partly filled block starts at the next one, and the
// skipped items stay zeroed but counted. With 10 per block and 7 items, adding 5 gives a count of
// 15 and returns item 10; adding 2 gives 9 and returns item 7. Growing may move the storage, so
// pointers obtained earlier become invalid.
BYTE* CWordTableStore::AppendItems(UINT n)
{
    const UINT perBlock = ItemsPerBlock();
    if (n == 0 || perBlock == 0) return nullptr;
    const UINT inLastBlock = m_nCount % perBlock;
    const UINT free = inLastBlock ? perBlock - inLastBlock : 0;
    // Summed in 64 bits, so that a large n cannot wrap past the limit test.
    const unsigned long long grown = (unsigned long long)m_nCount + n + (free < n ? free : 0);
    if (grown >= kItemLimit) return nullptr;
    m_nCount = UINT(grown);
    m_items.resize(size_t(m_nCount) * m_nItemSize, 0);
    return ItemAt(m_nCount - n);
}

BYTE* CWordTableStore::InsertItem(UINT index)
{
    // A single item never skips a block's rest, so the count grows by exactly one.
    if (index > m_nCount || !AppendItems(1)) return nullptr;
    BYTE* at = ItemAt(index);
    // Inserting at 2 among 5 items moves items 2 to 4 up by one; the ranges overlap, hence
    // memmove.
    std::memmove(at + m_nItemSize, at, size_t(m_nCount - 1 - index) * m_nItemSize);
    std::memset(at, 0, m_nItemSize);
    return at;
}

void CWordTableStore::Clear()
{
    m_nCount = 0;
    m_items.clear();
}

void CWordTableStore::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const UINT perBlock = ItemsPerBlock();
        const UINT lastBlock = perBlock ? m_nCount / perBlock : 0;
        const UINT inLastBlock = perBlock ? m_nCount % perBlock : 0;
        ar << kTag << kFormat;
        ar.BeginCheckRegion();
        // With 10 per block, 25 items give last block 2, fill 5 and 3 blocks; 20 items give 2, 0
        // and 2.
        ar << WORD(0) << DWORD(perBlock) << DWORD(m_nItemSize) << DWORD(m_nCount) << DWORD(m_nBlockSize)
           << DWORD(lastBlock) << DWORD(inLastBlock) << DWORD(lastBlock + (inLastBlock ? 1 : 0));
        // The blocks follow one another, each full but the one at the last block index, so their
        // items are the run of all items in order.
        ar.Write(m_items.data(), UINT(m_items.size()));
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }

    Clear();
    WORD tag, format, reserved;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_ITEM_VECTOR_EXPECTED, 1);
    ar >> format;
    if (format != kFormat) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ITEM_VECTOR_FORMAT, 2);
    ar.BeginCheckRegion();
    DWORD perBlock, itemSize, count, blockSize, lastBlock, inLastBlock, blockCount;
    ar >> reserved >> perBlock >> itemSize >> count >> blockSize >> lastBlock >> inLastBlock >> blockCount;

    bool valid;
    if (count == 0) {
        // An empty table may have an item size of 0, which must not reach the division.
        valid = lastBlock == 0 && inLastBlock == 0 && blockCount == 0 &&
                (itemSize == 0 || (blockSize != 0 && blockSize / itemSize == perBlock));
    } else {
        // Besides the stored rules, the last block's fill and the block count must follow from the
        // count, so that the items read are exactly the items counted.
        valid = itemSize != 0 && blockSize != 0 && perBlock != 0 && blockSize / itemSize == perBlock &&
                count / perBlock == lastBlock && count % perBlock == inLastBlock &&
                blockCount == lastBlock + (inLastBlock ? 1 : 0);
    }
    if (!valid) ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 3);

    // Read into a local vector and moved to the member only after the check word matches; a failed
    // load leaves the table empty, as Clear has already run.
    std::vector<BYTE> items;
    const unsigned long long total = (unsigned long long)count * itemSize;
    while (items.size() < total) {
        const size_t piece = size_t(std::min<unsigned long long>(kReadPiece, total - items.size()));
        const size_t at = items.size();
        items.resize(at + piece);
        if (ar.Read(items.data() + at, UINT(piece)) != piece)
            ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 6);
    }
    const WORD check = ar.EndCheckRegion();
    WORD stored;
    ar >> stored;
    if (stored != check) ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 5);

    m_nItemSize = itemSize;
    // An empty table stored with both sizes 0 keeps the present block size.
    if (itemSize != 0 || blockSize != 0) m_nBlockSize = blockSize;
    m_nCount = count;
    m_items = std::move(items);
}

// XORs each byte with a sequence that depends only on the keys and the block number, so a second
// call with the same keys and layout restores the bytes.
void CWordTableStore::Scramble(DWORD key1, DWORD key2)
{
    const size_t blockBytes = size_t(ItemsPerBlock()) * m_nItemSize;
    // With a step of 0 the loop below would not advance.
    if (blockBytes == 0) return;
    for (size_t start = 0, block = 0; start < m_items.size(); start += blockBytes, ++block) {
        DWORD state = key1 ^ DWORD(block * 0x9E3779B9u);
        const size_t end = std::min(m_items.size(), start + blockBytes);
        for (size_t i = start; i < end; ++i) {
            state = state * 1664525u + (key2 | 1u);
            m_items[i] ^= BYTE(state >> 24);
        }
    }
}
