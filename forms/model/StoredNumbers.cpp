#include "forms/model/StoredNumbers.h"

#include "forms/model/FrameStyle.h"
#include "persist/PreferenceValues.h"

#include <cmath>

namespace {

// The largest length every unit can write and read back: the fixed decimal holds whole parts below
// 2^32, and a length in points is 72 times as large as in inches.
constexpr double kMaxStoredInches = 4294967295.0 / 72.0;

int StoredMeasurementUnits()
{
    return MeasurementUnits >= 0 && MeasurementUnits <= 3 ? MeasurementUnits : 0;
}

} // namespace

CString FormatStoredMeasurement(const CFixedDecimal& inches)
{
    return inches.FormatMeasurement(StoredMeasurementUnits());
}

BOOL ParseStoredMeasurement(LPCTSTR text, CFixedDecimal& inches)
{
    CFixedDecimal value = MakeMeasurement(0);
    if (!value.ParseMeasurement(text, StoredMeasurementUnits())) return FALSE;
    if (!(std::fabs(value.ToDouble()) < kMaxStoredInches)) return FALSE;
    inches = value;
    return TRUE;
}

BOOL ParseStoredPercent(LPCTSTR text, CFixedDecimal& percent)
{
    CFixedDecimal value = MakePercent(0);
    if (!value.Parse(text)) return FALSE;
    percent = value;
    return TRUE;
}
