#pragma once
// The lengths of printing (print margins, printer gaps, the sizes of label sheets) as their
// configurations keep them: inches with 8 decimals.

#include "values/FixedDecimal.h"

inline constexpr int kPrintLengthDecimals = 8;

CFixedDecimal PrintLength(double inches);
