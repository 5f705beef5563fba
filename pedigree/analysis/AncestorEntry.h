#pragma once
// CAncestorEntry: one ancestor of a report's subject: how often it occurs on the father's and the
// mother's side at each depth (depth 0 being a parent), its share of the subject's blood, the share of
// that which can be sex-linked, and its contribution to the subject's homozygosity. Occurrences are
// added as counts of paths, so an ancestor reached through billions of paths costs no more than one
// reached once.

#include "platform/base/Types.h"
#include "platform/base/String.h"

#include <algorithm>
#include <vector>

class CAncestorEntry
{
public:
    static constexpr int kNone = 1048576;

    CAncestorEntry() = default;
    CAncestorEntry(int record, const CString& name, BOOL locked)
        : m_nRecord(record), m_strName(name), m_bLocked(locked)
    {
    }

    // `count` paths reach the ancestor at the depth on the side (0 mother's, 1 father's), `sexLinked`
    // of them able to pass sex-linked material.
    void AddOccurrences(int side, int depth, ULONGLONG count, ULONGLONG sexLinked);
    void SetHomozygosity(double value) { m_homozygosity = value; }

    int GetRecord() const { return m_nRecord; }
    const CString& GetName() const { return m_strName; }
    BOOL IsInbreedingLocked() const { return m_bLocked; }
    // The paths reaching the ancestor at the depth on the side; 0 beyond the farthest.
    ULONGLONG GetCount(int side, int depth) const;
    ULONGLONG GetSexLinkedCount(int side, int depth) const;
    ULONGLONG GetOccurrences() const { return m_nOccurrences; }
    // Depths; closest 10000 and farthest -1 for a side without occurrences.
    int GetClosest(int side) const { return m_closest[side]; }
    int GetFarthest(int side) const { return m_farthest[side]; }
    int GetClosest() const { return std::min(m_closest[0], m_closest[1]); }
    int GetFarthest() const { return std::max(m_farthest[0], m_farthest[1]); }
    // Fractions of 1.
    double GetBlood() const { return m_blood; }
    double GetSexLink() const { return m_sexLink; }
    double GetHomozygosity() const { return m_homozygosity; }

private:
    int m_nRecord = kNone;
    CString m_strName;
    BOOL m_bLocked = FALSE;
    std::vector<ULONGLONG> m_counts[2];
    std::vector<ULONGLONG> m_sexLinkedCounts[2];
    int m_closest[2] = {10000, 10000};
    int m_farthest[2] = {-1, -1};
    ULONGLONG m_nOccurrences = 0;
    double m_blood = 0.0;
    double m_sexLink = 0.0;
    double m_homozygosity = 0.0;
};

// The sort orders of the reports; every tie falls back to the name (accents folded, case kept) and
// then to the record number, so a report is the same every time.
enum EAncestorSort
{
    kSortAncestorsByName = 0,
    kSortAncestorsByClosest = 1,
    kSortAncestorsByHomozygosity = 2,
    kSortAncestorsByBlood = 3,
    kSortAncestorsByOccurrences = 4,
    kSortAncestorsBySexLink = 5,
};

// Negative when a sorts before b.
int CompareAncestorEntries(const CAncestorEntry& a, const CAncestorEntry& b, int sortCode);
void SortAncestorEntries(std::vector<CAncestorEntry>& entries, int sortCode);
