/*
 * Converts amounts between their packed form and signed hundredths, and computes VAT on the
 * hundredths. Results pass through AmountFromHundredths, which refuses what the packed form cannot
 * hold.
 */
#include "records/accounting/AccountingMoney.h"

namespace {

constexpr std::int64_t kMaxHundredths = std::int64_t(CCurrencyAmount::kMaxWholeUnits) * 100 + 99;
constexpr DWORD kSignBit = 0x80000000u;
constexpr int kHundredthsShift = 24;
// Wide enough for any amount times any rate with its decimals.
using Wide = unsigned __int128;

} // namespace

std::int64_t AmountHundredths(const CCurrencyAmount& amount)
{
    if (!amount.m_bHasValue) return 0;
    // A stored fraction of 100 hundredths is the next whole unit.
    const std::int64_t magnitude = std::int64_t(amount.GetWholeUnits()) * 100 + amount.GetHundredths();
    return amount.IsNegative() ? -magnitude : magnitude;
}

BOOL AmountFromHundredths(std::int64_t hundredths, CCurrencyAmount& amount)
{
    const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
    if (magnitude > kMaxHundredths) return FALSE;
    // Whole units fill the low 24 bits, hundredths the seven above, the sign the top bit: -123.45
    // packs 123, 45 and the sign.
    DWORD packed = DWORD(magnitude / 100) | (DWORD(magnitude % 100) << kHundredthsShift);
    if (hundredths < 0) packed |= kSignBit;
    amount.m_nValue = packed;
    amount.m_bHasValue = TRUE;
    return TRUE;
}

BOOL ComputeVatAmount(const CCurrencyAmount& net, const CFixedDecimal& rate, CCurrencyAmount& vat)
{
    const std::int64_t netHundredths = AmountHundredths(net);
    const Wide magnitude = Wide(netHundredths < 0 ? -netHundredths : netHundredths);
    Wide scale = 1;
    for (int i = 0; i < rate.m_nDecimals; ++i)
        scale *= 10;
    const Wide scaledRate = rate.m_nWhole * scale + rate.m_nFraction;
    // magnitude x rate / 100 in hundredths, half a hundredth rounded up.
    const Wide divisor = 100 * scale;
    // Adding half the divisor rounds halves away from zero: 0.20 at 17.5 percent is (20 x 175 x 2
    // + 1000) / 2000 = 4 hundredths.
    const Wide rounded = (magnitude * scaledRate * 2 + divisor) / (2 * divisor);
    // Tested before narrowing, as the wide value may not fit 64 bits.
    if (rounded > Wide(kMaxHundredths)) return FALSE;
    const bool negative = (netHundredths < 0) != bool(rate.m_bNegative);
    const std::int64_t result = std::int64_t(rounded);
    return AmountFromHundredths(negative ? -result : result, vat);
}
