#pragma once
// The genotype texts breeders write ("Ee X? size=12.5"): read into a genotype against one genes
// section with every check, and written back (CGenotype::ToText, CGeneEntry::ToText).

#include "records/genetics/engine/Genotype.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"

class CGeneticsConfigParser;

// Flags of CheckAllelePairs.
enum
{
    AllelePairsAnyAllele = 1, // "-" means any allele (patterns)
    AllelePairsRanges = 2,    // polygene ranges are permitted; otherwise a range symbol is its midpoint
    AllelePairsLenient = 4,   // repairable problems become warnings
};

// Flags of CGeneEntry::ReadAllelePair.
enum
{
    AllelePairAnyAllele = 1,
    AllelePairLenient = 2,
};

// Reads the text into the genotype for an individual of the sex (0 female, 1 male, 2 unknown); the
// error text is empty on success. Warnings (lenient mode) go to the list when one is given; the sex
// the text implies goes to *deducedSex (the given sex when nothing is implied).
CString CheckAllelePairs(const CGeneticsConfigParser& section, const CString& text, CGenotype& genotype,
                         int sex, int flags, CStringArray* warnings = nullptr, int* deducedSex = nullptr);
