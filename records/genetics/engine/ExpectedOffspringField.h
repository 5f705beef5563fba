#pragma once
// The "ExpectedOffspring" field of matings and trial matings: the offspring the genetics engine
// predicts for the record's father and mother, listed as genotypes, phenotypes, carried traits or
// genotypes with their phenotypes.

#include "platform/base/String.h"

class CRegister;
class CStringArray;

class CExpectedOffspringField
{
public:
    // The field's own numbering of what it lists; the report of the prediction numbers genotypes and
    // genotypes with phenotypes the other way round (GetExpectedOffspringReportMode).
    enum EMode
    {
        kGenotypes = 1,
        kPhenotypes = 2,
        kPhenotypesWithCarriedTraits = 3,
        kGenotypesWithPhenotypes = 4,
        kCarriedTraits = 5,
    };
    static constexpr int kDefaultFormat = 2;

    // Whether the key is "ExpectedOffspring" (any letter case); reads the mode and the format from the
    // parameters, each outside its range (or not a number) taken as its default.
    BOOL GetReportKey(LPCTSTR key, const CStringArray& parameters);
    // The prediction for the parents' record numbers (not allocated: not given), or "unavailable - "
    // and the engine's reason.
    CString WriteReport(CRegister& animals, int father, int mother) const;

    int m_mode = kPhenotypes;
    int m_format = kDefaultFormat;
};

// Puts the field in the chain of the pair reports, before the writer installed earlier.
void InstallExpectedOffspringField();
