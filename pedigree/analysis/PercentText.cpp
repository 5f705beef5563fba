/*
 * Turns a coefficient into percentage text by rounding it to a whole number of last-decimal units
 * and splitting that with integer division.
 */
#include "pedigree/analysis/PercentText.h"

#include "persist/PreferenceValues.h"

#include <algorithm>
#include <cmath>

CString FormatPercent(double x, int decimals)
{
    decimals = std::clamp(decimals, 1, 5);
    long long unit = 1;
    for (int d = 0; d < decimals; ++d)
        unit *= 10;
    const double scaled = std::fabs(x) * 100 * double(unit);
    const double whole = std::floor(scaled);
    // 0.12345 at two decimals scales to about 1234.5, which becomes 1235 and prints as 12.35%.
    const double units = std::fabs(scaled - whole - 0.5) < 0.001 ? whole + 1 : std::floor(scaled + 0.5);
    const long long n = (long long)units;
    CString text;
    text.Format("%s%lld.%0*lld%%", x < 0 && n != 0 ? "-" : "", n / unit, decimals, n % unit);
    return text;
}

CString FormatPercent(double x)
{
    return FormatPercent(x, InbreedingPrecision);
}
