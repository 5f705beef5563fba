/*
 * Holds the count of loaded records down by walking the clusters from the back of the list, first
 * releasing unchanged records and then packing while the count is still above the target.
 */
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"

namespace {

constexpr int kRecordsPerCacheUnit = 1000;

} // namespace

int CRegister::CacheLimitFor(int maxCacheSize, int speedLevel)
{
    // A positive size overrides the speed level: 3 gives 3 * 1000 = 3000, whatever the level.
    if (maxCacheSize > 0) return maxCacheSize * kRecordsPerCacheUnit;
    switch (speedLevel) {
    case 0:
    case 1:
        return 1000;
    case 3:
        return 10000;
    case 4:
        return 20000;
    default:
        return 5000;
    }
}

void CRegister::SetCacheLimit(int limit)
{
    m_nCacheLimit = limit;
    // Trimming starts above the limit but aims at half of it, so a limit of 5000 leaves room for
    // about 2500 loads before the next trim.
    m_nCacheTarget = limit / 2;
}

void CRegister::ReleaseLoadedClusters(BOOL force)
{
    if ((m_bInTransaction && !force) || m_nLoadedCount <= m_nCacheLimit) return;
    TrimUnchanged();
    if (m_nLoadedCount > 0) TrimByPacking();
}

void CRegister::TrimUnchanged()
{
    // The neighbour is taken before a cluster is handled, because a cluster left empty leaves the list.
    for (CCluster* pCluster = m_pBack; pCluster && m_nLoadedCount > m_nCacheTarget;) {
        CCluster* pFrontwards = pCluster->GetPrevious();
        pCluster->ReleaseUnchanged();
        pCluster = pFrontwards;
    }
}

void CRegister::TrimByPacking()
{
    for (CCluster* pCluster = m_pBack; pCluster && m_nLoadedCount > m_nCacheTarget;) {
        CCluster* pFrontwards = pCluster->GetPrevious();
        const int c = int(pCluster->GetBaseNumber()) / CCluster::kSlots;
        pCluster->Pack(m_allocated.GetWord(c));
        pCluster = pFrontwards;
    }
}

BOOL CRegister::PinRecord(int r)
{
    int slot;
    CCluster* pCluster = FindRecordCluster(r, slot);
    if (!pCluster) return FALSE;
    pCluster->Pin(slot);
    return TRUE;
}

void CRegister::UnpinRecord(int r)
{
    // The range test precedes the division because -1 / kSlots would round to 0 and select cluster
    // 0.
    CCluster* pCluster =
        r >= 0 && r <= CRecordSet::kMaxRecordNumber ? GetCluster(r / CCluster::kSlots) : nullptr;
    if (pCluster) pCluster->Unpin(r % CCluster::kSlots);
}
