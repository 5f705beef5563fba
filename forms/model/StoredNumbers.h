#pragma once
// The numbers of form template texts: lengths in the user's measurement unit with the unit's name,
// and percentages. Every reader refuses what the value cannot hold rather than wrap.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/FixedDecimal.h"

// The length in the "MeasurementUnits" preference with its unit ("25.4 mm"); a preference outside
// the four units writes inches.
CString FormatStoredMeasurement(const CFixedDecimal& inches);
// A length with its unit, or in the preference's unit when none is named, into a value of
// kMeasurementDecimals; FALSE, with the value kept, for a text that is no number or a length too large
// to be written back in every unit (about 59.6 million inches).
BOOL ParseStoredMeasurement(LPCTSTR text, CFixedDecimal& inches);
// The leading number of the text ("12.5%") into a value of kPercentDecimals, as the text forms of
// percentages read; FALSE, with the value kept, for a text that is no number or too large.
BOOL ParseStoredPercent(LPCTSTR text, CFixedDecimal& percent);

// Flags count as on or off; numbers compare whatever their numbers of decimals.
inline bool FlagsAgree(int a, int b)
{
    return (a != 0) == (b != 0);
}

inline bool NumbersEqual(const CFixedDecimal& a, const CFixedDecimal& b)
{
    return a.Compare(b) == 0;
}
