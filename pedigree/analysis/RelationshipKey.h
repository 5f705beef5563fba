#pragma once
// The key of a relationship computation and the table of results kept under it. A key names the
// subject (or no record for a prospective mating), its mother and father sides, the generations asked
// for (before clamping) and the optimisation setting; results stay until the parent links change.

#include "pedigree/analysis/InbreedingResult.h"

#include <array>
#include <utility>
#include <vector>

struct CRelationshipKey
{
    static constexpr int kNoRecord = 1048576;

    int m_nSubject = kNoRecord;
    int m_nMother = kNoRecord;
    int m_nFather = kNoRecord;
    int m_nGenerations = 0;
    int m_nOptimisation = 1;

    bool operator==(const CRelationshipKey&) const = default;
    // The optimisation takes no part: keys differing only in it share a bucket.
    UINT Hash() const
    {
        return UINT(m_nMother) << 4 ^ UINT(m_nSubject) << 8 ^ UINT(m_nFather) ^ UINT(m_nGenerations) << 24;
    }
};

class CRelationshipResultTable
{
public:
    static constexpr UINT kBuckets = 1009;

    CRelationshipResultTable() = default;

    static UINT BucketOf(const CRelationshipKey& key) { return key.Hash() % kBuckets; }
    // The result kept under the key, or null.
    const CInbreedingResult* Find(const CRelationshipKey& key) const;
    // The entry of the key, made with an empty result when missing.
    CInbreedingResult& operator[](const CRelationshipKey& key);
    void RemoveAll();
    int GetCount() const { return m_nCount; }

private:
    using CBucket = std::vector<std::pair<CRelationshipKey, CInbreedingResult>>;
    std::array<CBucket, kBuckets> m_buckets;
    int m_nCount = 0;
};
