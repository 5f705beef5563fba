#pragma once
// Coefficients as the percentages every inbreeding figure shows.

#include "platform/base/String.h"

// x × 100 with exactly `decimals` decimals (1 to 5) and "%". Halves round away from zero, and a value
// within a thousandth of the last printed unit of a half counts as a half: the methods reach the same
// coefficient a hair either side of it, and one animal's figure must not print differently by method
// or by platform.
CString FormatPercent(double x, int decimals);
// With the decimals of the preference "InbreedingPrecision".
CString FormatPercent(double x);
