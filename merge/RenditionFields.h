#pragma once
// The fields the text renditions share in their stored texts: measurements in the user's unit, case
// conversion letters and flag words, each read strictly so that a bad number rejects the whole text.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/FixedDecimal.h"

// A measurement of so many inches, kept with the measurement's usual decimals.
CFixedDecimal InchesOf(double inches);
// Written in the "MeasurementUnits" preference, with its unit text, and read back in any unit.
CString WriteStoredMeasurement(const CFixedDecimal& value);
BOOL ReadStoredMeasurement(LPCTSTR text, CFixedDecimal& value);
// One of "n", "u", "l", "s", "t", "o" in any case; anything else fails and keeps the code.
BOOL ReadStoredCaseCode(LPCTSTR text, int& caseConversion);
// A digits-only flag word of which only the bits of `allowed` may be set.
BOOL ReadStoredFlags(LPCTSTR text, DWORD allowed, DWORD& flags);
// The value, or the text for no value when it is empty, in the case conversion.
CString ValueOrNotGiven(LPCTSTR value, const CString& notGiven, int caseConversion);
// A measurement in device pixels: inches × resolution × zoom numerator / zoom denominator.
double MeasurementToPixels(const CFixedDecimal& value, int pixelsPerInch, int zoomNum, int zoomDen);
