/*
 * Keeps results in 1009 buckets picked by hash and scanned in order; comparing whole keys keeps
 * apart entries that share a bucket, such as two differing only in optimisation.
 */
#include "pedigree/analysis/RelationshipKey.h"

const CInbreedingResult* CRelationshipResultTable::Find(const CRelationshipKey& key) const
{
    for (const auto& [k, result] : m_buckets[BucketOf(key)])
        if (k == key) return &result;
    return nullptr;
}

CInbreedingResult& CRelationshipResultTable::operator[](const CRelationshipKey& key)
{
    CBucket& bucket = m_buckets[BucketOf(key)];
    for (auto& [k, result] : bucket)
        if (k == key) return result;
    ++m_nCount;
    // Growing the bucket may move its entries, so a reference or pointer obtained earlier from
    // this bucket must not be used afterwards.
    return bucket.emplace_back(key, CInbreedingResult()).second;
}

void CRelationshipResultTable::RemoveAll()
{
    for (CBucket& bucket : m_buckets)
        CBucket().swap(bucket);
    m_nCount = 0;
}
