#include "forms/model/StoredNumbers.h"

#include "forms/model/FrameStyle.h"
#include "persist/PreferenceValues.h"

namespace {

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
