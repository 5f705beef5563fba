#pragma once
// The element stores a word dictionary keeps its tables in: fixed-size items laid out in blocks,
// stored as an item vector (tag 0xFD01: the block geometry, then the items, under a check value).
// In memory the items lie in one run; the block geometry is kept because the stored form and the
// placing of appended runs (never across a block end) depend on it.

#include "platform/base/Types.h"

#include <vector>

class CArchive;

class CWordTableStore
{
public:
    // Appending stops short of this many items: word positions and numbers are 16-bit.
    static constexpr UINT kItemLimit = 65000;
    static constexpr UINT kDefaultBlockSize = 4096;

    explicit CWordTableStore(UINT itemSize) : m_nItemSize(itemSize) {}

    UINT GetItemSize() const { return m_nItemSize; }
    UINT GetBlockSize() const { return m_nBlockSize; }
    UINT GetCount() const { return m_nCount; }
    BYTE* ItemAt(UINT index) { return m_items.data() + size_t(index) * m_nItemSize; }
    const BYTE* ItemAt(UINT index) const { return m_items.data() + size_t(index) * m_nItemSize; }
    const BYTE* GetData() const { return m_items.data(); }
    size_t GetByteCount() const { return m_items.size(); }

    // Appends n zero items that lie together in one block: when the last block has fewer than n
    // free places, they are filled with zero items first. The first new item, or null when the
    // store would reach kItemLimit items (nothing changes then).
    BYTE* AppendItems(UINT n);
    // Appends one item and moves the items from `index` on up by one; the item at `index`, or null.
    BYTE* InsertItem(UINT index);
    // No items; item size and block size are kept.
    void Clear();

    // Loading empties the store first and raises "Corrupt file (item vector expected)" (8051, 1) for
    // another tag, (unsupported item vector format) (8094, 2) for another format and "Corrupt file
    // (invalid item vector data)" (8014) for a geometry that does not hold together (3), a check
    // value that differs (5) or data that ends early (6).
    void Serialize(CArchive& ar);

    // Scrambles the items of every block in place with a key stream of the two key values;
    // scrambling again with the same keys restores them.
    void Scramble(DWORD key1, DWORD key2);

private:
    UINT ItemsPerBlock() const { return m_nItemSize ? m_nBlockSize / m_nItemSize : 0; }

    UINT m_nItemSize;
    UINT m_nBlockSize = kDefaultBlockSize;
    UINT m_nCount = 0;
    std::vector<BYTE> m_items;
};
