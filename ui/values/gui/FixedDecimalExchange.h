#pragma once
// Dialog data exchange of percentages and measurements (fixed decimals) with edit boxes, and their range
// checks. Measurements are held in inches and shown and typed in the "MeasurementUnits" preference.

#include "platform/gui/DataExchange.h"
#include "values/FixedDecimal.h"

// A text that is no number is reported and fails the exchange; without this flag it is quietly
// replaced by the value as it was.
inline constexpr int DDX_FIXED_REPORT_INVALID = 1;
// Measurements only: zero and negative values are refused.
inline constexpr int DDX_FIXED_POSITIVE = 4;
// Measurements only: negative values are refused.
inline constexpr int DDX_FIXED_NON_NEGATIVE = 8;
// Measurements only: shown rounded as FormatShownMeasurement does; a text left as it was shown keeps the
// value with all its decimals.
inline constexpr int DDX_FIXED_SHOWN_ROUNDED = 16;

// Saving reads the edit's text into the value; in both directions the edit then shows the value
// ("17.5%").
void DDX_Percentage(CDataExchange* pDX, int nIDC, CFixedDecimal& value, int flags = 0);
// Saving: a value outside minimum..maximum is reported with both limits and fails the exchange.
void DDV_PercentageRange(CDataExchange* pDX, const CFixedDecimal& value, const CFixedDecimal& minimum,
                         const CFixedDecimal& maximum);

// As DDX_Percentage, with the unit read after the number and shown after it ("25.4 mm").
void DDX_Measurement(CDataExchange* pDX, int nIDC, CFixedDecimal& value, int flags = 0);
void DDV_MeasurementRange(CDataExchange* pDX, const CFixedDecimal& value, const CFixedDecimal& minimum,
                          const CFixedDecimal& maximum);
