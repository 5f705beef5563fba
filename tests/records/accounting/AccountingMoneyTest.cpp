/*
 * Checks the arithmetic under accounting amounts: conversion to and from a signed 64-bit count of
 * hundredths, and VAT worked out from a net and a rate. Both calculations return false when the
 * result is too large for an amount. The caller's amount then stays as it was, which the tests
 * show by passing in one that already has a value.
 */
#include "records/accounting/AccountingMoney.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

CCurrencyAmount Hundredths(std::int64_t value)
{
    CCurrencyAmount amount;
    EXPECT_TRUE(AmountFromHundredths(value, amount));
    return amount;
}

CFixedDecimal Rate(LPCTSTR text)
{
    CFixedDecimal rate;
    EXPECT_TRUE(rate.Parse(text));
    return rate;
}

// Halves round away from zero: 5% of 10 is 0.5 hundredths and gives 1, and -10 gives -1. Rounding
// is done in one step, as 15% of 363 is 54.45, which would wrongly reach 55 by way of 54.5.
TEST(AccountingMoney, VatIsRoundedHalfUpOnceWithTheSignOfTheNet)
{
    const struct
    {
        std::int64_t net;
        LPCTSTR rate;
        std::int64_t vat;
    } cases[] = {
        {10000, "17.5", 1750},
        {-4000, "17.5", -700},
        {311, "17.5", 54}, // 0.54425
        {363, "15", 54},   // 0.5445
        {10, "5", 1},      // 0.005 is half up
        {-10, "5", -1},
        {9, "5", 0},
        {0, "17.5", 0},
        {12345, "0", 0},
        {999999999, "100", 999999999},
    };
    for (const auto& c : cases) {
        CCurrencyAmount vat;
        ASSERT_TRUE(ComputeVatAmount(Hundredths(c.net), Rate(c.rate), vat)) << c.net << " at " << c.rate;
        EXPECT_TRUE(vat.m_bHasValue);
        EXPECT_EQ(AmountHundredths(vat), c.vat) << c.net << " at " << c.rate;
    }
}

TEST(AccountingMoney, AnEmptyNetHasNoVatAndAVatBeyondAnAmountIsRefused)
{
    CCurrencyAmount vat;
    ASSERT_TRUE(ComputeVatAmount(CCurrencyAmount(), Rate("17.5"), vat));
    EXPECT_EQ(AmountHundredths(vat), 0);
    vat = Hundredths(123);
    // 100.5% of 9,999,999.99 is about 10,049,999.99, which is over the largest amount.
    EXPECT_FALSE(ComputeVatAmount(Hundredths(999999999), Rate("100.5"), vat));
    EXPECT_EQ(AmountHundredths(vat), 123);
}

TEST(AccountingMoney, HundredthsRoundTripUpToTheLargestAmount)
{
    for (std::int64_t value : {std::int64_t(0), std::int64_t(1), std::int64_t(-1), std::int64_t(11750),
                               std::int64_t(-4700), std::int64_t(999999999), std::int64_t(-999999999)}) {
        const CCurrencyAmount amount = Hundredths(value);
        EXPECT_EQ(AmountHundredths(amount), value);
        EXPECT_DOUBLE_EQ(amount.ToDouble(), double(value) / 100);
    }
    CCurrencyAmount kept = Hundredths(5);
    EXPECT_FALSE(AmountFromHundredths(1000000000, kept));
    EXPECT_FALSE(AmountFromHundredths(-1000000000, kept));
    EXPECT_EQ(AmountHundredths(kept), 5);
    // A stored fraction of 100 hundredths counts as the next whole unit.
    CCurrencyAmount carried;
    // The low 24 bits hold 2 whole units and the top byte 100 hundredths, so the count is 200 +
    // 100 = 300.
    carried.m_nValue = 2u | (100u << 24);
    carried.m_bHasValue = TRUE;
    EXPECT_EQ(AmountHundredths(carried), 300);
    EXPECT_EQ(AmountHundredths(CCurrencyAmount()), 0);
}

} // namespace
