#pragma once
// One gene of a genotype: the pair of alleles an animal carries for a gene, or a polygene's value or
// range. Entries hold indices into a section's gene and symbol tables, never names, and are copied as
// plain 32-byte records in the innermost loops of mating prediction.

#include "platform/base/String.h"
#include "platform/base/Array.h"
#include "platform/base/Types.h"

class CGeneticsConfigParser;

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

// Flags of CGeneEntry::ToText (and CGenotype::ToText).
enum
{
    GeneTextRangeAsValue = 1,  // a range is written as its midpoint value
    GeneTextNoName = 2,        // the polygene's "name=" prefix is left out
    GeneTextNoRangeSymbol = 4, // a value or range is never replaced by a range symbol
    GeneTextAbsent = 8,        // an absent allele is written "!" (otherwise left out)
    GeneTextUnknownMark = 16,  // an unknown allele is written "?" (otherwise "-")
};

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

    // The genotype text of this entry (GeneText flags); the section gives the names.
    CString ToText(const CGeneticsConfigParser& section, int flags = 0) const;
    // Reads one item of a genotype text as an allele pair. Flags: 1 "-" means any allele, 2 lenient
    // (repairable problems become warnings). The sex the pair implies goes to *impliedSex (2 none).
    CString ReadAllelePair(const CGeneticsConfigParser& section, const CString& item, int sex, int flags,
                           int* impliedSex, CStringArray* warnings);
    // Reads one item as a polygene value, or a range where ranges are permitted.
    CString ReadPolygeneValue(const CGeneticsConfigParser& section, const CString& item,
                              bool rangesPermitted);
};

static_assert(sizeof(CGeneEntry) == 32, "genotype entries are copied as 32-byte records");
