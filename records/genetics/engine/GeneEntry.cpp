/*
 * Fills and compares genotype entries. m_nFlags keeps the state bits at the bottom and the number
 * of decimals from bit 4 up. SetPolygene starts the entry afresh, so it comes before SetValue or
 * SetRange, which swap the value and range bits and keep the decimals.
 */
#include "records/genetics/engine/GeneEntry.h"

#include <algorithm>

double DecimalTolerance(int places)
{
    static constexpr double kTolerances[10] = {0.5,      0.05,      0.005,      0.0005,      0.00005,
                                               0.000005, 0.0000005, 0.00000005, 0.000000005, 0.0000000005};
    return kTolerances[std::clamp(places, 0, 9)];
}

void CGeneEntry::SetPolygene(UINT gene, int places)
{
    *this = CGeneEntry();
    m_nGene = gene;
    // Two places give 2 << 4 | 2 | 1 = 35.
    m_nFlags = UINT(std::max(places, 0)) << PlacesShift | FlagValue | FlagSet;
}

void CGeneEntry::SetValue(double value)
{
    m_nFlags = (m_nFlags & ~UINT(FlagRange)) | FlagValue;
    m_dValue = value;
    m_dHigh = 0.0;
}

void CGeneEntry::SetRange(double low, double high)
{
    m_nFlags = (m_nFlags & ~UINT(FlagValue)) | FlagRange;
    m_dValue = low;
    m_dHigh = high;
}

BOOL CGeneEntry::IsEqual(const CGeneEntry& other) const
{
    if (m_nGene != other.m_nGene || m_nMaternal != other.m_nMaternal || m_nPaternal != other.m_nPaternal ||
        m_nFlags != other.m_nFlags)
        return FALSE;
    if (!IsPolygene()) return TRUE;
    // The flags are equal here, so both entries share these places.
    const int places = GetPlaces();
    if (!IsWithinTolerance(m_dValue, other.m_dValue, places)) return FALSE;
    return !IsRange() || IsWithinTolerance(m_dHigh, other.m_dHigh, places);
}
