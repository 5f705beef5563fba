/*
 * Groups numbers by text key in two stages. A number whose key is already in the sorted groups is
 * appended there after a binary search; any other waits in a pending batch until a merge turns the
 * batch into groups. The vector m_all owns the groups while m_sorted holds plain pointers to them,
 * so both must be filled and emptied together. One comparison function serves the search, the sort
 * and the merge, and must not change while groups are held. Numbers still pending are not in the
 * sorted groups, so a flush has to come before these are read.
 */
#include "persist/KeyedNumberGroups.h"

#include "persist/TextCompare.h"

#include <algorithm>

void CKeyedNumberList::Clear()
{
    m_strKey.Empty();
    m_numbers.clear();
}

void CKeyedNumberList::CopyFrom(const CKeyedNumberList& other)
{
    m_strKey = other.m_strKey;
    m_numbers = other.m_numbers;
}

int CompareKeysIgnoringCase(LPCTSTR a, LPCTSTR b)
{
    return CompareTextEx(a, b, COMPARE_NOCASE | COMPARE_EMPTYLAST);
}

int FindKeyedList(const CKeyedNumberList& probe, const std::vector<CKeyedNumberList*>& sorted,
                  KeyedListCompare compare)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), probe.m_strKey,
                                        [compare](const CKeyedNumberList* list, const CString& key) {
                                            return compare(list->m_strKey, key) < 0;
                                        });
    const int position = int(found - sorted.begin());
    if (found != sorted.end() && compare((*found)->m_strKey, probe.m_strKey) == 0) return position;
    // A miss at insertion position 0 gives -1 and one at 3 gives -4, so it can't be confused with
    // a hit at index 0.
    return -position - 1;
}

void ResetKeyedGroups(CKeyedGroups& groups)
{
    groups.m_sorted.clear();
    groups.m_pending.clear();
    groups.m_all.clear();
}

void AddKeyedNumber(LPCTSTR key, DWORD number, CKeyedGroups& groups)
{
    auto probe = std::make_unique<CKeyedNumberList>();
    probe->m_strKey = key ? key : "";
    const int found = FindKeyedList(*probe, groups.m_sorted, groups.m_compare);
    if (found >= 0) {
        groups.m_sorted[size_t(found)]->m_numbers.push_back(number);
        return;
    }
    probe->m_numbers.push_back(number);
    groups.m_pending.push_back(std::move(probe));
    if (groups.m_pending.size() > kKeyedMergeBatch) MergeKeyedGroups(groups);
}

void FlushKeyedGroups(CKeyedGroups& groups)
{
    if (!groups.m_pending.empty()) MergeKeyedGroups(groups);
}

void MergeKeyedGroups(CKeyedGroups& groups)
{
    const KeyedListCompare compare = groups.m_compare;
    // Stable, so that items with equal keys stay in the order they were added; the merged numbers
    // depend on it.
    std::stable_sort(
        groups.m_pending.begin(), groups.m_pending.end(),
        [compare](const std::unique_ptr<CKeyedNumberList>& a, const std::unique_ptr<CKeyedNumberList>& b) {
            return compare(a->m_strKey, b->m_strKey) < 0;
        });
    const size_t merged = groups.m_sorted.size();
    for (size_t n = 0; n < groups.m_pending.size();) {
        std::unique_ptr<CKeyedNumberList>& group = groups.m_pending[n];
        // Each pending item holds exactly one number, so taking the front of every follower in the
        // run loses nothing.
        size_t next = n + 1;
        for (; next < groups.m_pending.size() &&
               compare(group->m_strKey, groups.m_pending[next]->m_strKey) == 0;
             ++next)
            group->m_numbers.push_back(groups.m_pending[next]->m_numbers.front());
        // The plain pointer is taken before the move on the next line, which leaves this pending
        // slot null.
        groups.m_sorted.push_back(group.get());
        groups.m_all.push_back(std::move(group));
        n = next;
    }
    groups.m_pending.clear();
    // The new groups are in order among themselves and the old ones among theirs: one merge sorts all.
    std::inplace_merge(groups.m_sorted.begin(), groups.m_sorted.begin() + std::ptrdiff_t(merged),
                       groups.m_sorted.end(),
                       [compare](const CKeyedNumberList* a, const CKeyedNumberList* b) {
                           return compare(a->m_strKey, b->m_strKey) < 0;
                       });
}
