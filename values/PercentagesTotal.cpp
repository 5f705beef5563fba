/*
 * Refuses at the first value outside 1 to 100 and compares the sum with 100 only after all have
 * passed, so a range complaint comes before one about the total.
 */
#include "values/PercentagesTotal.h"

namespace {

CFixedDecimal Whole(int n)
{
    CFixedDecimal value;
    value.FromDouble(n);
    return value;
}

} // namespace

CString CheckPercentagesTotal(int count, const CFixedDecimal* values, const CFixedDecimal* extra,
                              LPCTSTR singular, LPCTSTR plural)
{
    const CFixedDecimal lowest = Whole(1);
    const CFixedDecimal highest = Whole(100);
    const int total = count + (extra ? 1 : 0);
    CFixedDecimal sum; // 5 decimals
    CString message;
    for (int i = 0; i < total; ++i) {
        // The extra value is read last, at index `count`; `total` reaches that index only when the
        // pointer is given.
        const CFixedDecimal& value = i < count ? values[i] : *extra;
        if (value.Compare(lowest) < 0 || value.Compare(highest) > 0) {
            message.Format("All %s should be positive amounts between 1 and 100", plural);
            return message;
        }
        sum.Add(value);
    }
    // There is no tolerance: 33.33 three times makes 99.99 and is refused.
    if (sum.Compare(highest) != 0)
        message.Format("The %s given here must add up to 100.\n(each %s is expressed as a percentage of the "
                       "total %s available)",
                       plural, singular, singular);
    return message;
}
