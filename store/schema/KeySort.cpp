#include "store/schema/KeySort.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace {

// Sorts by runs of columns: columns whose buffers give order keys are packed, as many as fit, with the
// position into one 64-bit number per position and sorted as plain numbers, with no call per
// comparison; a column without order keys is sorted by its item's SortPositions. Runs of positions equal in
// what was sorted go on to the next columns.
class CKeySorter
{
public:
    CKeySorter(std::span<const CKeySortColumn> columns, std::span<const int> positions)
        : m_columns(columns), m_packed(std::make_unique_for_overwrite<ULONGLONG[]>(positions.size()))
    {
        unsigned largest = 0;
        for (int position : positions)
            largest = std::max(largest, unsigned(position));
        m_nPositionBits = std::bit_width(largest);
    }

    void Sort(size_t column, int* first, size_t count)
    {
        if (column == m_columns.size() || count < 2) return;
        int keyBits = 0;
        size_t next = column;
        while (next < m_columns.size()) {
            const int bits = m_columns[next].m_pKeys->GetOrderKeyBits();
            if (bits == 0 || keyBits + bits + m_nPositionBits > 64) break;
            keyBits += bits;
            ++next;
        }
        if (next == column)
            SortByCompareKeys(column, first, count);
        else
            SortByOrderKeys(column, next, first, count);
    }

private:
    void SortByOrderKeys(size_t column, size_t next, int* first, size_t count)
    {
        ULONGLONG* packed = m_packed.get();
        std::fill(packed, packed + count, 0);
        for (size_t c = column; c < next; ++c) {
            const CKeySortColumn& sortColumn = m_columns[c];
            sortColumn.m_pKeys->AppendOrderKeys(first, int(count), sortColumn.m_pItem->m_bAscending, packed);
        }
        for (size_t n = 0; n < count; ++n)
            packed[n] = packed[n] << m_nPositionBits | ULONGLONG(first[n]);
        std::sort(packed, packed + count);
        const ULONGLONG positionMask = (1ULL << m_nPositionBits) - 1;
        for (size_t n = 0; n < count; ++n)
            first[n] = int(packed[n] & positionMask);
        if (next == m_columns.size()) return;
        // A run's sort below packs into the front of the array, never beyond the run's length, so the
        // keys from the run's end on are still here when the scan reaches them.
        size_t run = 0;
        for (size_t n = 1; n <= count; ++n) {
            if (n == count || packed[n - 1] >> m_nPositionBits != packed[n] >> m_nPositionBits) {
                Sort(next, first + run, n - run);
                run = n;
            }
        }
    }

    void SortByCompareKeys(size_t column, int* first, size_t count)
    {
        const CFieldItem& item = *m_columns[column].m_pItem;
        const CSortKeyBuffer& keys = *m_columns[column].m_pKeys;
        item.SortPositions(keys, first, count);
        if (column + 1 == m_columns.size()) return;
        size_t run = 0;
        for (size_t n = 1; n <= count; ++n) {
            if (n == count || item.CompareKeys(keys, first[n - 1], first[n]) != 0) {
                Sort(column + 1, first + run, n - run);
                run = n;
            }
        }
    }

    std::span<const CKeySortColumn> m_columns;
    // Wide enough for the largest position.
    int m_nPositionBits;
    std::unique_ptr<ULONGLONG[]> m_packed;
};

} // namespace

void SortByKeys(std::span<const CKeySortColumn> columns, std::span<int> positions)
{
    CKeySorter sorter(columns, positions);
    sorter.Sort(0, positions.data(), positions.size());
}
