#pragma once
// One gene of a genotype: the pair of alleles an animal carries for a gene, or a polygene's value or
// range. Entries hold indices into a section's gene and symbol tables, never names, and are copied as
// plain 32-byte records in the innermost loops of mating prediction.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Allele codes beside the symbol numbers of a section; real alleles are numbered below them.
inline constexpr UINT kAbsentAllele = 0xFFFD;  // "!": the chromosome is absent in this slot
inline constexpr UINT kUnknownAllele = 0xFFFE; // "?" (written "-"): present but not known
inline constexpr UINT kAnyAllele = 0xFFFF;     // "-" in patterns: any allele

inline bool IsRealAllele(UINT code)
{
    return code != 0 && code < kAbsentAllele;
}

// Sex codes of the whole engine.
enum
{
    kSexFemale = 0,
    kSexMale = 1,
    kSexUnknown = 2,
};

// Half a unit of the last of `places` decimals (0.5 x 10^-places); places below 0 count as 0 and
// places above 9 as 9, so no caller indexes outside the table.
double DecimalTolerance(int places);
inline bool IsWithinTolerance(double a, double b, int places)
{
    return (a > b ? a - b : b - a) < DecimalTolerance(places);
}
// Below (above) the other number by at least the tolerance.
inline bool IsDefinitelyBelow(double a, double b, int places)
{
    return b - a >= DecimalTolerance(places);
}
inline bool IsDefinitelyAbove(double a, double b, int places)
{
    return a - b >= DecimalTolerance(places);
}

struct CGeneEntry
{
    enum
    {
        FlagSet = 1,
        FlagValue = 2, // polygene single value
        FlagRange = 4, // polygene range
        PlacesShift = 4,
    };

    UINT m_nGene = 0;
    UINT m_nMaternal = 0;
    UINT m_nPaternal = 0;
    UINT m_nFlags = 0;
    double m_dValue = 0.0; // value, or the low bound of a range
    double m_dHigh = 0.0;  // high bound of a range

    bool IsPolygene() const { return (m_nFlags & (FlagValue | FlagRange)) != 0; }
    bool IsRange() const { return (m_nFlags & FlagRange) != 0; }
    int GetPlaces() const { return int(m_nFlags >> PlacesShift); }
    // A single value is its own midpoint.
    double GetMidpoint() const { return IsRange() ? (m_dValue + m_dHigh) / 2 : m_dValue; }

    void SetPolygene(UINT gene, int places);
    void SetValue(double value);
    void SetRange(double low, double high);

    BOOL IsEqual(const CGeneEntry& other) const;
};

static_assert(sizeof(CGeneEntry) == 32, "genotype entries are copied as 32-byte records");
