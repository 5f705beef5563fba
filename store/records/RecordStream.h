#pragma once
// CRecordStream: a vector of fixed-size items kept in separately allocated blocks, so that a long list
// (tens of thousands of record numbers) never needs one large allocation and grows without copying
// what it holds. Its stored form is the item vector (tag 0xFD01). The typed forms hold 1-, 2-, 4- and
// 8-byte items; the dword vector (CRecordStream3) is the common list of record numbers.

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CArchive;

class CRecordStream : public CObject
{
public:
    static constexpr UINT kDefaultBlockSize = 4096;
    // AppendItems stops short of this many items.
    static constexpr UINT kAppendLimit = 65000;
    // Limits of a stored vector, checked before anything is allocated for it: no vector of the
    // program holds more items than a register has record numbers, items are at most 8 bytes, and
    // blocks are a few kilobytes.
    static constexpr DWORD kMaxStoredItems = 1048576;
    static constexpr DWORD kMaxStoredItemSize = 8;
    static constexpr DWORD kMaxStoredBlockSize = 1048576;
    // Record numbers run from 0 to this.
    static constexpr DWORD kMaxRecordNumber = 0xFFFFF;

    CRecordStream() = default;
    ~CRecordStream() override;
    CRecordStream(const CRecordStream&) = delete;
    // Frees the blocks held, then copies the other's geometry and blocks; nothing for itself.
    CRecordStream& operator=(const CRecordStream& other);

    UINT GetItemsPerBlock() const { return m_nItemsPerBlock; }
    UINT GetItemSize() const { return m_nItemSize; }
    UINT GetCount() const { return m_nCount; }
    UINT GetBlockSize() const { return m_nBlockSize; }
    UINT GetLastBlockIndex() const { return m_nLastBlock; }
    UINT GetItemsInLastBlock() const { return m_nInLastBlock; }
    UINT GetBlockCount() const { return m_nBlockCount; }

    // The address of item i (below the count); items are read and written in place.
    BYTE* ItemAt(UINT i)
    {
        return m_blocks[i / m_nItemsPerBlock].get() + (i % m_nItemsPerBlock) * m_nItemSize;
    }
    const BYTE* ItemAt(UINT i) const
    {
        return m_blocks[i / m_nItemsPerBlock].get() + (i % m_nItemsPerBlock) * m_nItemSize;
    }

    // The empty state: no blocks, no items, item size 0, block size 4096. Frees nothing.
    void Reset();
    // Calls the release hook for each block and frees the blocks and the block table.
    void FreeBuffers();
    // Makes the vector hold exactly `count` items of `itemSize` bytes in blocks of `blockSize`
    // bytes (at least one item each). Items kept keep their values; with zeroFill set, new items
    // are zero (blocks are always allocated zeroed, so only the free tail of a block that was in
    // use depends on it). A different item or block size lays every item out anew, keeping the
    // first bytes of each.
    void SetGeometry(UINT itemSize, UINT count, UINT blockSize, BOOL zeroFill);

    // Appends n items that lie together in one block: when the last block has fewer free places
    // than n, they are filled with zero items first. Copies n items from `source` when given. The
    // first new item; null for n of 0, for more items than a block holds, for an untyped vector,
    // and when the count would reach kAppendLimit (nothing changes then).
    BYTE* AppendItems(UINT n, const void* source = nullptr);
    // Moves the items from `index` to count - 2 up by one place; the caller has grown the count by
    // one and writes the item at `index` afterwards.
    void OpenGap(UINT index);
    // Moves the items from index + 1 to count - 1 down by one place; the caller shrinks the count
    // by one afterwards.
    void CloseGap(UINT index);
    // Takes the other's geometry and a copy of each of its blocks; the vector holds no blocks.
    void CopyFrom(const CRecordStream& other);

    // For a vector of record numbers (4-byte items): TRUE when no number is held twice. FALSE at
    // the first number met a second time, with *index at that later item; FALSE too at the first
    // item that is no record number (above kMaxRecordNumber), which only damage puts there. *index
    // is -1 otherwise. A vector of other items is not searched (TRUE).
    BOOL FindDuplicate(int* index = nullptr) const;

    // XORs the items of every block with a key stream made from the two keys and the block's
    // position; scrambling again with the same keys restores them. Fillers past the count are left
    // as they are.
    void ScrambleBlocks(DWORD key1, DWORD key2);

    // Stored form: tag 0xFD01, format 0, then in a check region a reserved word 0, the seven
    // geometry values and the items block by block, then the check value. Loading empties the
    // vector first and raises "Corrupt file (item vector expected)" (8051, 1) for another tag,
    // "(unsupported item vector format)" (8094, 2) for another format and "(invalid item vector
    // data)" (8014) for a geometry that does not hold together or passes the limits above (3), a
    // check value that differs (5) or items that end early (6). A failed load leaves the vector
    // empty with its item size and block size.
    void Serialize(CArchive& ar) override;
    // Tells a save's counting pass how many item bytes the vector stores.
    virtual void CountBytes(CArchive& ar);
    void CountStoredBytes(CArchive& ar) override { CountBytes(ar); }
    // Writes `count` items of the block, or reads them into it (8014, 6 when they end early).
    virtual void ExchangeItems(CArchive& ar, BYTE* block, UINT count, UINT itemSize);

protected:
    // Called for each block as the blocks are freed, with the number of items it holds; nothing
    // here.
    virtual void OnReleaseBlock(BYTE* block, UINT count, UINT itemSize) {}

private:
    using CBlock = std::unique_ptr<BYTE[]>;

    UINT BlockBytes() const { return m_nItemsPerBlock * m_nItemSize; }
    UINT ItemsInBlock(UINT block) const { return block == m_nLastBlock ? m_nInLastBlock : m_nItemsPerBlock; }
    void ReleaseBlocks(std::vector<CBlock>& blocks, UINT lastBlock, UINT inLastBlock, UINT perBlock,
                       UINT itemSize);
    void Resize(UINT count, BOOL zeroFill);
    void Relayout(UINT itemSize, UINT count, UINT blockSize);
    void LoadFrom(CArchive& ar);

    UINT m_nItemsPerBlock = 0;
    UINT m_nItemSize = 0;
    UINT m_nCount = 0;
    UINT m_nBlockSize = kDefaultBlockSize;
    UINT m_nLastBlock = 0;
    UINT m_nInLastBlock = 0;
    UINT m_nBlockCount = 0;
    std::vector<CBlock> m_blocks;
};

// A vector of items of any size.
class CRecordStream2 : public CRecordStream
{
public:
    explicit CRecordStream2(UINT itemSize);
};

// The typed vectors check, after loading, that the stored items have their size: another size
// raises their own error (sub-code 1) and leaves the vector empty with its own item size.
class CByteRecordStream : public CRecordStream2
{
public:
    CByteRecordStream();
    void Serialize(CArchive& ar) override;
};

class CWordRecordStream : public CRecordStream2
{
public:
    CWordRecordStream();
    void Serialize(CArchive& ar) override;
};

// The list of record numbers.
class CRecordStream3 : public CRecordStream2
{
public:
    CRecordStream3();
    void Serialize(CArchive& ar) override;
    DWORD GetAt(UINT i) const;
    void SetAt(UINT i, DWORD value);
    // Stores the value at `position` (0 to the count), moving the numbers from there up by one; a new
    // block is made when the last one is full. FALSE for a position past the count.
    BOOL InsertAt(UINT position, DWORD value);
    // Moves the numbers after `position` down by one and drops the last place. FALSE for a position
    // that holds no number.
    BOOL RemoveAt(UINT position);
    // The first position holding the value, or -1.
    int Find(DWORD value) const;
    // Calls visit(position, number) for every number in order, a block at a time: a pass over a whole
    // index otherwise looks its block up for every number.
    template <class Visit> void ForEach(Visit visit) const
    {
        const UINT count = GetCount();
        const UINT perBlock = GetItemsPerBlock();
        for (UINT first = 0; first < count; first += perBlock) {
            const BYTE* item = ItemAt(first);
            const UINT end = first + (count - first < perBlock ? count - first : perBlock);
            for (UINT i = first; i < end; ++i, item += 4)
                visit(i, DWORD(item[0]) | DWORD(item[1]) << 8 | DWORD(item[2]) << 16 | DWORD(item[3]) << 24);
        }
    }
    // Holds exactly these numbers, in this order, in blocks of the vector's block size.
    void Assign(const std::vector<int>& numbers);
    // The stored form of an index's entries: tag 0xFD09, format 0, then the vector. Reading refuses
    // another tag (8041, 1), another format (8084, 2) and a number above `maxValue` (8000, 3); a failed
    // read leaves the vector empty. Vectors of record numbers keep the default; a vector that stores
    // record number + 1 (0 meaning none) passes kMaxRecordNumber + 1, so that the last record number
    // reads back.
    void SerializeEntryNumbers(CArchive& ar, DWORD maxValue = kMaxRecordNumber);
};

class CDoubleRecordStream : public CRecordStream2
{
public:
    CDoubleRecordStream();
    void Serialize(CArchive& ar) override;
};
