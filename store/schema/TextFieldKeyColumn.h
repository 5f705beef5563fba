#pragma once
// CKeyColumn: the sort keys of one text field while an index is rebuilt, all in one byte area. Keys are
// stored with a one-byte length while every key is shorter than 256 bytes; the first longer key turns
// every stored key to a four-byte length. Offsets into the area are 16-bit until the area passes
// 65,535 bytes. Common databases thus sort names with about three bytes per record beyond the texts.

#include "store/schema/FieldType.h"

#include <cstddef>
#include <memory>
#include <vector>

class CKeyColumn : public CSortKeyBuffer
{
public:
    // The area starts with this many bytes; offset 0 is never a key, so that it marks "no key".
    static constexpr DWORD kFirstCapacity = 1024;
    static constexpr DWORD kMaxShortOffset = 65535;
    static constexpr DWORD kMinGrowStep = 16384;
    static constexpr DWORD kMaxGrowStep = 1048576;

    explicit CKeyColumn(int count) : CSortKeyBuffer(count) {}

    // Stores the key of `entry` (0 to count - 1); the rebuild stores entries in increasing order. The
    // memory exception when the area cannot grow.
    void StoreKey(int entry, const char* key, DWORD length);
    // The key of `entry`, zero-terminated, with its length; null for an entry without a key.
    const char* GetKey(int entry, DWORD& length) const;
    // The text comparison under `flags`, negated when descending; an empty or missing key sorts after
    // every other key in both directions.
    int CompareKeys(int i, int j, int flags, BOOL ascending) const;
    // Puts `positions` in the order of CompareKeys under the same flags and direction; positions with
    // equal keys in increasing order.
    void SortPositions(int* positions, size_t count, int flags, BOOL ascending) const;
    // Gives back the area's unused end.
    void Compact();

    BOOL HasShortLengths() const { return m_bShortLengths; }
    BOOL HasWideOffsets() const { return !m_wideOffsets.empty(); }
    DWORD GetUsedSize() const { return m_nUsed; }
    DWORD GetCapacity() const { return m_nCapacity; }
    int GetLastEntry() const { return m_nLastEntry; }

private:
    DWORD GetOffset(int entry) const;
    void SetOffset(int entry, DWORD offset);
    void WidenOffsets();
    void Reserve(DWORD wanted);
    // Every stored key gets a four-byte length: the keys move up, from the highest offset down.
    void ConvertToLongLengths();

    struct CAreaFree
    {
        void operator()(BYTE* area) const;
    };
    // Allocated by malloc, so that growing may move the pages instead of copying the keys.
    std::unique_ptr<BYTE, CAreaFree> m_pArea;
    DWORD m_nCapacity = 0;
    DWORD m_nUsed = 0;
    std::vector<WORD> m_shortOffsets;
    std::vector<DWORD> m_wideOffsets;
    BOOL m_bShortLengths = TRUE;
    int m_nStored = 0;
    int m_nLastEntry = -1;
};
