#pragma once
// CSortedRecordStream: a set of record numbers with fast membership tests that stays cheap to add to.
// A main part is kept sorted once it is large; numbers added meanwhile wait in a pending part until
// the next consolidation merges them. Callers consolidate before they search.

#include "store/records/RecordStream.h"

class CSortedRecordStream
{
public:
    // Main parts of this many numbers or fewer are left unsorted: a scan is as quick as a search.
    static constexpr UINT kMaxUnsortedCount = 128;
    // More pending numbers than this are merged at the next consolidation, forced or not.
    static constexpr UINT kMaxPendingCount = 1500;
    // Main parts larger than this are searched by halving once sorted.
    static constexpr UINT kMaxScannedCount = 16;

    CSortedRecordStream() = default;
    // Numbers held in blocks of `blockBytes` bytes rather than the default's, for a stream that holds a
    // few numbers at a time and is emptied often: each first number makes a block, each last one frees it.
    explicit CSortedRecordStream(UINT blockBytes);
    CSortedRecordStream(const CSortedRecordStream& other);
    CSortedRecordStream& operator=(const CSortedRecordStream& other);

    // Numbers in main and pending together.
    UINT GetCount() const { return m_main.GetCount() + m_pending.GetCount(); }
    BOOL IsSorted() const { return m_bSorted; }
    const CRecordStream3& GetMain() const { return m_main; }
    const CRecordStream3& GetPending() const { return m_pending; }
    // The number at a position: main's numbers first, then pending's.
    DWORD GetAt(UINT position) const;

    // Appends to pending while main is sorted or pending holds numbers, else to main. Numbers held
    // already are added again.
    void Add(DWORD recordNumber);
    // Adds the other's numbers in position order; the count before.
    UINT Append(const CSortedRecordStream& other);
    // A position holding the number (the lowest of equal ones in a sorted main part), or -1.
    int Find(DWORD recordNumber) const;
    // TRUE when the number was found and one place holding it removed.
    BOOL Remove(DWORD recordNumber);
    // Merges pending into main and sorts main when it holds more than kMaxUnsortedCount numbers
    // (else leaves it unsorted). Without force only an unsorted main part or more than
    // kMaxPendingCount pending numbers lead to it.
    void Consolidate(BOOL force);

private:
    CRecordStream3 m_main;
    CRecordStream3 m_pending;
    BOOL m_bSorted = FALSE;
};
