#pragma once
// Money of accounting records in whole hundredths: VAT, gross amounts and sums are computed on exact
// integers, never through floating point, so that no half cent is counted twice or lost.

#include "values/CurrencyAmount.h"
#include "values/FixedDecimal.h"

#include <cstdint>

// The amount in hundredths, signed; an empty amount is 0.
std::int64_t AmountHundredths(const CCurrencyAmount& amount);
// A present amount of `hundredths`; FALSE, and `amount` unchanged, when it is beyond what an amount
// holds.
BOOL AmountFromHundredths(std::int64_t hundredths, CCurrencyAmount& amount);

// The VAT of `net` at `rate` percent: |net| x rate / 100 rounded half up once to the hundredth, with
// the sign of the net (an empty net counts as 0). FALSE, and `vat` unchanged, when the VAT is beyond
// what an amount holds.
BOOL ComputeVatAmount(const CCurrencyAmount& net, const CFixedDecimal& rate, CCurrencyAmount& vat);
