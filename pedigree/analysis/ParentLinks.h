#pragma once
// CParentLinks: every animal's mother, father and inbreeding lock by record number, so that a walk
// over ancestors never unpacks a record. A parent is stored as its record number + 1, 0 meaning none;
// a number at or beyond the stored count has no parents and no lock.

#include "persist/BitArray.h"
#include "store/records/RecordStream.h"

#include <cstdint>
#include <vector>

class CArchive;

class CParentLinks
{
public:
    // The record number that names no animal.
    static constexpr int kNone = 1048576;

    CParentLinks();
    CParentLinks(const CParentLinks&) = delete;
    CParentLinks& operator=(const CParentLinks&) = delete;

    int GetMother(int r) const { return Lookup(m_motherOf, r); }
    int GetFather(int r) const { return Lookup(m_fatherOf, r); }
    BOOL IsLocked(int r) const { return r >= 0 && m_locks.GetBit(DWORD(r)); }
    // The entries held (the larger of the two parent streams).
    UINT GetCount() const;
    // Changes with every change of an entry, so that values computed from the links know when they
    // are out of date; writing an entry's own values again is no change.
    std::uint64_t GetRevision() const { return m_nRevision; }

    // Grows the streams and the lock bits to at least `count` entries, the new ones empty.
    void Grow(UINT count);
    // Sets record r's entry, growing the table to hold it.
    void SetEntry(int r, int mother, int father, BOOL locked);
    void SetMother(int r, int mother);
    void SetFather(int r, int father);
    // Empties r's own entry (nothing beyond the count).
    void ClearEntry(int r);
    // `count` empty entries.
    void Reset(UINT count);
    void CopyFrom(const CParentLinks& other);

    // The mothers and the fathers, each as a stream of entry numbers, then the lock bits. Reading
    // accepts values up to the last record number + 1; the caller empties the table after a failure.
    void Serialize(CArchive& ar);

private:
    static int Lookup(const std::vector<int>& parents, int r)
    {
        return r < 0 || size_t(r) >= parents.size() ? kNone : parents[size_t(r)];
    }
    static DWORD ToStored(int parent) { return parent < 0 || parent >= kNone ? 0 : DWORD(parent) + 1; }
    static int FromStored(DWORD value) { return value == 0 ? kNone : int(value - 1); }
    static void SetParent(CRecordStream3& stream, std::vector<int>& parents, int r, int parent);
    void ReadParentsFromStreams();

    // The streams are the stored form; the walks read every parent from the plain copies beside them,
    // which a lookup reaches without the streams' block arithmetic.
    CRecordStream3 m_mothers;
    CRecordStream3 m_fathers;
    std::vector<int> m_motherOf;
    std::vector<int> m_fatherOf;
    CBitArray m_locks;
    std::uint64_t m_nRevision = 0;
};
