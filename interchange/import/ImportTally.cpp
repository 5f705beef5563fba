/*
 * Adds up the counts of a run and merges one tally into another.
 */
#include "interchange/import/ImportTally.h"

int CImportTally::GetSkipped() const
{
    int skipped = 0;
    for (const int count : m_skipped)
        skipped += count;
    return skipped;
}

int CImportTally::GetAccounted() const
{
    // Leaves out the link counts and m_nRestSkippedFrom, which is a record number and not a count.
    return m_nAdded + m_nUpdated + m_nUnchanged + m_nSetAside + GetSkipped();
}

CImportTally& CImportTally::operator+=(const CImportTally& other)
{
    m_nAdded += other.m_nAdded;
    m_nUpdated += other.m_nUpdated;
    m_nUnchanged += other.m_nUnchanged;
    m_nSetAside += other.m_nSetAside;
    for (int reason = 0; reason < kSkipReasonCount; ++reason)
        m_skipped[reason] += other.m_skipped[reason];
    // The first nonzero start is kept: 0 merged with 40 gives 40, and a later 12 does not replace
    // it.
    if (m_nRestSkippedFrom == 0) m_nRestSkippedFrom = other.m_nRestSkippedFrom;
    m_nLinkAdded += other.m_nLinkAdded;
    m_nLinkUpdated += other.m_nLinkUpdated;
    return *this;
}
