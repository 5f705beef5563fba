#include "store/records/RecordStream.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <algorithm>

namespace {

constexpr WORD kItemVectorTag = 0xFD01;
constexpr WORD kItemVectorFormat = 0;

struct CStoredGeometry
{
    DWORD perBlock, itemSize, count, blockSize, lastBlock, inLastBlock, blockCount;
};

// The stored rules of the geometry, and what this reader needs besides them: the fill of the last
// block and the block count follow from the count, so that exactly the counted items are read; and
// nothing passes the limits of a vector of the program, so that no damaged number decides an
// allocation or divides by zero.
bool IsStoredGeometryValid(const CStoredGeometry& g)
{
    if (g.itemSize > CRecordStream::kMaxStoredItemSize || g.blockSize > CRecordStream::kMaxStoredBlockSize ||
        g.count > CRecordStream::kMaxStoredItems)
        return false;
    if (g.count == 0) {
        return g.lastBlock == 0 && g.inLastBlock == 0 && g.blockCount == 0 &&
               (g.itemSize == 0 ||
                (g.blockSize != 0 && g.perBlock != 0 && g.blockSize / g.itemSize == g.perBlock));
    }
    return g.itemSize != 0 && g.blockSize != 0 && g.perBlock != 0 && g.blockSize / g.itemSize == g.perBlock &&
           g.count / g.perBlock == g.lastBlock && g.count % g.perBlock == g.inLastBlock &&
           g.blockCount == g.lastBlock + (g.inLastBlock ? 1 : 0);
}

} // namespace

void CRecordStream::CountBytes(CArchive& ar)
{
    const ULONGLONG bytes = ULONGLONG(m_nItemSize) * m_nCount;
    ar.CountBytes(int(std::min<ULONGLONG>(bytes, INT_MAX)));
}

void CRecordStream::ExchangeItems(CArchive& ar, BYTE* block, UINT count, UINT itemSize)
{
    const UINT bytes = count * itemSize;
    if (ar.IsStoring())
        ar.Write(block, bytes);
    else if (ar.Read(block, bytes) != bytes)
        ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 6);
}

void CRecordStream::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kItemVectorTag << kItemVectorFormat;
        ar.BeginCheckRegion();
        ar << WORD(0) << DWORD(m_nItemsPerBlock) << DWORD(m_nItemSize) << DWORD(m_nCount)
           << DWORD(m_nBlockSize) << DWORD(m_nLastBlock) << DWORD(m_nInLastBlock) << DWORD(m_nBlockCount);
        for (UINT block = 0; block < m_nBlockCount; ++block)
            ExchangeItems(ar, m_blocks[block].get(), ItemsInBlock(block), m_nItemSize);
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }
    SetGeometry(m_nItemSize, 0, m_nBlockSize, TRUE);
    LoadFrom(ar);
}

void CRecordStream::LoadFrom(CArchive& ar)
{
    WORD tag, format, reserved;
    ar >> tag;
    if (tag != kItemVectorTag) ThrowFileFormatError(IDS_FILE_ITEM_VECTOR_EXPECTED, 1);
    ar >> format;
    if (format != kItemVectorFormat) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ITEM_VECTOR_FORMAT, 2);
    ar.BeginCheckRegion();
    CStoredGeometry g;
    ar >> reserved >> g.perBlock >> g.itemSize >> g.count >> g.blockSize >> g.lastBlock >> g.inLastBlock >>
        g.blockCount;
    if (!IsStoredGeometryValid(g)) ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 3);

    // Every block is made at its full size whatever the reserved word says (every writer stores 0),
    // since growing expects full blocks. Blocks are made as their items arrive, so that a file that
    // claims more than it holds costs no more than one block.
    std::vector<CBlock> blocks;
    try {
        for (UINT block = 0; block < g.blockCount; ++block) {
            blocks.push_back(std::make_unique<BYTE[]>(size_t(g.perBlock) * g.itemSize));
            ExchangeItems(ar, blocks.back().get(), block == g.lastBlock ? g.inLastBlock : g.perBlock,
                          g.itemSize);
        }
        if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
            ThrowFileFormatError(IDS_FILE_INVALID_ITEM_VECTOR_DATA, 5);
    } catch (...) {
        ReleaseBlocks(blocks, g.lastBlock, g.inLastBlock, g.perBlock, g.itemSize);
        throw;
    }

    m_blocks = std::move(blocks);
    m_nItemsPerBlock = g.itemSize ? g.perBlock : 0;
    m_nItemSize = g.itemSize;
    m_nCount = g.count;
    m_nBlockSize = g.blockSize;
    m_nLastBlock = g.lastBlock;
    m_nInLastBlock = g.inLastBlock;
    m_nBlockCount = g.blockCount;
}
