#pragma once
// Numbers grouped by a text key, built in bulk: the web database export's keyword index gathers one
// (keyword, animal) pair for every word of every name. New keys wait in a pending batch and are merged
// into the sorted groups only when the batch grows past kKeyedMergeBatch items or at the flush, so
// that tens of thousands of new keys do not re-sort the groups once each.
//
// Calling order: ResetKeyedGroups, AddKeyedNumber for every pair, FlushKeyedGroups; the sorted groups
// then hold one group per distinct key, in key order.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

// How many pending items may wait before the next new key starts a merge.
inline constexpr size_t kKeyedMergeBatch = 10000;

// A key and the numbers gathered under it.
class CKeyedNumberList
{
public:
    void Clear();
    void CopyFrom(const CKeyedNumberList& other);

    CString m_strKey;
    std::vector<DWORD> m_numbers;
};

// Orders two keys: negative, 0 or positive. Keys that compare 0 share one group.
using KeyedListCompare = int (*)(LPCTSTR a, LPCTSTR b);

// Case and accents ignored, an empty key after every other: the grouping's own order.
int CompareKeysIgnoringCase(LPCTSTR a, LPCTSTR b);

struct CKeyedGroups
{
    explicit CKeyedGroups(KeyedListCompare compare = CompareKeysIgnoringCase) : m_compare(compare) {}

    KeyedListCompare m_compare;
    // Every group, in the order the merges made them; the groups belong to it.
    std::vector<std::unique_ptr<CKeyedNumberList>> m_all;
    // The same groups sorted by key, searched by binary search.
    std::vector<CKeyedNumberList*> m_sorted;
    // New keys with one number each, not yet merged nor searched: a key added again before the next
    // merge gets another pending item.
    std::vector<std::unique_ptr<CKeyedNumberList>> m_pending;
};

// The index of the list with the probe's key in lists sorted by key, or minus the insertion position
// minus one.
int FindKeyedList(const CKeyedNumberList& probe, const std::vector<CKeyedNumberList*>& sorted,
                  KeyedListCompare compare);

// Empties all three.
void ResetKeyedGroups(CKeyedGroups& groups);
// Appends the number to the group of the key (null counts as empty), or makes a pending item of the
// pair; the pending item past kKeyedMergeBatch starts a merge.
void AddKeyedNumber(LPCTSTR key, DWORD number, CKeyedGroups& groups);
// Merges when anything is pending.
void FlushKeyedGroups(CKeyedGroups& groups);
// Each run of pending items with equal keys becomes one new group: the first item keeps its key and
// takes the others' numbers in their order. The sorted groups are then sorted again.
void MergeKeyedGroups(CKeyedGroups& groups);
