/*
 * Accumulates path counts into an ancestor entry and puts entries in report order. AddOccurrences
 * updates the counts by side and depth together with the running totals, so the shares can be read
 * without another pass over the depths. The sort compares the chosen key first, then the name,
 * then the record number.
 */
#include "pedigree/analysis/AncestorEntry.h"

#include "text/Fold.h"

#include <cmath>

// The depth must not be negative, as it is used as an index unchecked.
void CAncestorEntry::AddOccurrences(int side, int depth, ULONGLONG count, ULONGLONG sexLinked)
{
    side = side ? 1 : 0;
    // Both vectors grow together and keep equal lengths; depths skipped over hold 0.
    if (m_counts[side].size() <= size_t(depth)) {
        m_counts[side].resize(size_t(depth) + 1, 0);
        m_sexLinkedCounts[side].resize(size_t(depth) + 1, 0);
    }
    m_counts[side][size_t(depth)] += count;
    m_sexLinkedCounts[side][size_t(depth)] += sexLinked;
    m_closest[side] = std::min(m_closest[side], depth);
    m_farthest[side] = std::max(m_farthest[side], depth);
    m_nOccurrences += count;
    // A parent passes on one half, a grandparent one quarter; exact in a double to depth 1000.
    const double share = std::ldexp(1.0, -(depth + 1));
    // Three paths at depth 1 add 3 * 0.25 = 0.75.
    m_blood += double(count) * share;
    m_sexLink += double(sexLinked) * share;
}

ULONGLONG CAncestorEntry::GetCount(int side, int depth) const
{
    const auto& counts = m_counts[side ? 1 : 0];
    // The sign is tested before the cast, which would turn a negative depth into a huge index.
    return depth >= 0 && size_t(depth) < counts.size() ? counts[size_t(depth)] : 0;
}

ULONGLONG CAncestorEntry::GetSexLinkedCount(int side, int depth) const
{
    const auto& counts = m_sexLinkedCounts[side ? 1 : 0];
    return depth >= 0 && size_t(depth) < counts.size() ? counts[size_t(depth)] : 0;
}

namespace {

template <class T> int CompareAscending(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Swapped arguments put the larger value first: blood 0.5 against 0.25 compares 0.25 with 0.5 and
// gives -1, so a leads.
int CompareKey(const CAncestorEntry& a, const CAncestorEntry& b, int sortCode)
{
    switch (sortCode) {
    case kSortAncestorsByClosest:
        return CompareAscending(a.GetClosest(), b.GetClosest());
    case kSortAncestorsByHomozygosity:
        return CompareAscending(b.GetHomozygosity(), a.GetHomozygosity());
    case kSortAncestorsByBlood:
        return CompareAscending(b.GetBlood(), a.GetBlood());
    case kSortAncestorsByOccurrences:
        return CompareAscending(b.GetOccurrences(), a.GetOccurrences());
    case kSortAncestorsBySexLink:
        return CompareAscending(b.GetSexLink(), a.GetSexLink());
    // Sorting by name lands here too, as does an unknown code: a tie on the key leaves the order
    // to the name.
    default:
        return 0;
    }
}

} // namespace

int CompareAncestorEntries(const CAncestorEntry& a, const CAncestorEntry& b, int sortCode)
{
    if (const int byKey = CompareKey(a, b, sortCode)) return byKey;
    if (const int byName = CompareFolded(a.GetName(), b.GetName())) return byName < 0 ? -1 : 1;
    return CompareAscending(a.GetRecord(), b.GetRecord());
}

void SortAncestorEntries(std::vector<CAncestorEntry>& entries, int sortCode)
{
    // std::sort does not keep the order of equal elements, so the record number has to settle the
    // last ties.
    std::sort(entries.begin(), entries.end(), [sortCode](const CAncestorEntry& a, const CAncestorEntry& b) {
        return CompareAncestorEntries(a, b, sortCode) < 0;
    });
}
