#include "persist/ByteBuffer.h"
#include "store/records/PackedPayloads.h"
#include "store/schema/IntField.h"
#include "values/TimeOfDay.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

std::vector<BYTE> PackedBytes(const std::function<void(CBitWriter&)>& pack)
{
    CBitWriter writer;
    CByteBuffer out;
    pack(writer);
    writer.EndSection(out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

TEST(PackedPayloads, NumbersTakeTheShortestFormAndReadBack)
{
    const struct
    {
        int number;
        std::vector<BYTE> bytes;
    } cases[] = {
        {0, {0x00}},
        {31, {0x1F}},
        {-31, {0x9F}},
        {32, {0x40, 0x01}},
        {-5, {0x85}},
        {8191, {0x5F, 0xFF}},
        {8192, {0x60, 0x00, 0x20, 0x00, 0x00}},
        {999999999, {0x60, 0xFF, 0xC9, 0x9A, 0x3B}},
        {-999999999, {0xE0, 0xFF, 0xC9, 0x9A, 0x3B}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PackedBytes([&](CBitWriter& w) { PackNumberPayload(w, c.number); }), c.bytes);
        int number = 0;
        EXPECT_EQ(UnpackNumberPayload(c.bytes.data(), DWORD(c.bytes.size()), number), c.bytes.size());
        EXPECT_EQ(number, c.number);
        // One byte short of the form's length fails.
        EXPECT_EQ(UnpackNumberPayload(c.bytes.data(), DWORD(c.bytes.size()) - 1, number), 0u);
    }
}

TEST(PackedPayloads, NumbersOutsideTheFieldLimitsAndTheEmptyFormReadEmpty)
{
    const std::vector<BYTE> cases[] = {
        {0x20},                         // the empty form
        {0x60, 0x00, 0xCA, 0x9A, 0x3B}, // 1,000,000,000
        {0xE0, 0x00, 0xCA, 0x9A, 0x3B}, // -1,000,000,000
        {0xE0, 0xFF, 0xFF, 0xFF, 0xFF}, // a magnitude whose negation would overflow
        {0x60, 0x00, 0x00, 0x00, 0x80},
    };
    for (const auto& bytes : cases) {
        int number = 0;
        EXPECT_EQ(UnpackNumberPayload(bytes.data(), DWORD(bytes.size()), number), bytes.size());
        EXPECT_EQ(number, kNoWholeNumber);
    }
}

TEST(PackedPayloads, DatesStoreTheYearWordThenDayAndMonth)
{
    const std::vector<BYTE> bytes{0xD5, 0x07, 0x07, 0x03};
    EXPECT_EQ(PackedBytes([](CBitWriter& w) { PackDatePayload(w, CPartialDate(2005, 3, 7)); }), bytes);
    CPartialDate date;
    EXPECT_EQ(UnpackDatePayload(bytes.data(), 4, date), 4u);
    EXPECT_EQ(date, CPartialDate(2005, 3, 7));
    EXPECT_EQ(UnpackDatePayload(bytes.data(), 3, date), 0u);

    const BYTE partial[] = {0xD4, 0x07, 0x00, 0x06}; // June 2004, day unknown
    EXPECT_EQ(UnpackDatePayload(partial, 4, date), 4u);
    EXPECT_EQ(date, CPartialDate(2004, 6, 0));

    const BYTE noYear[] = {0x00, 0x00};
    EXPECT_EQ(UnpackDatePayload(noYear, 2, date), 2u);
    EXPECT_TRUE(date.IsEmpty());
    EXPECT_EQ(UnpackDatePayload(noYear, 1, date), 0u);
}

TEST(PackedPayloads, TimesStoreMinutesPlusOneUpTo1440)
{
    EXPECT_EQ(PackedBytes([](CBitWriter& w) { PackTimePayload(w, 23 * 60 + 59); }),
              (std::vector<BYTE>{0xA0, 0x05}));
    const struct
    {
        std::vector<BYTE> bytes;
        DWORD used;
        int minutes;
    } cases[] = {
        {{0xA0, 0x05}, 2, 1439}, {{0x01, 0x00}, 2, 0}, {{0x00, 0x00}, 2, NO_TIME},
        {{0xA1, 0x05}, 0, -2}, // 1441 is past midnight
        {{0x01}, 0, -2},
    };
    for (const auto& c : cases) {
        int minutes = -2;
        EXPECT_EQ(UnpackTimePayload(c.bytes.data(), DWORD(c.bytes.size()), minutes), c.used);
        EXPECT_EQ(minutes, c.minutes);
    }
}

TEST(PackedPayloads, AmountsStoreAMarkerThenTheAmountWord)
{
    CCurrencyAmount ten;
    ten.m_nValue = 10;
    ten.m_bHasValue = TRUE;
    const std::vector<BYTE> bytes{0x01, 0x0A, 0x00, 0x00, 0x00};
    EXPECT_EQ(PackedBytes([&](CBitWriter& w) { PackCurrencyPayload(w, ten); }), bytes);

    CCurrencyAmount amount;
    EXPECT_EQ(UnpackCurrencyPayload(bytes.data(), 5, amount), 5u);
    EXPECT_TRUE(amount.m_bHasValue);
    EXPECT_EQ(amount.m_nValue, 10u);
    EXPECT_EQ(UnpackCurrencyPayload(bytes.data(), 4, amount), 0u);

    const BYTE notSet[] = {0x00};
    EXPECT_EQ(UnpackCurrencyPayload(notSet, 1, amount), 1u);
    EXPECT_FALSE(amount.m_bHasValue);
    EXPECT_EQ(UnpackCurrencyPayload(notSet, 0, amount), 0u);
}

} // namespace
