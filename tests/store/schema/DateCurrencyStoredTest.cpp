/*
 * Pins down the stored bytes of date and currency conditions and of their sort items. Each
 * condition is written and compared with a fixed hex string, read back, and then read from an
 * older version and from damaged bytes. The base part comes first, then the tag and version of the
 * derived class, the operator and a nested date or amount record. Reading goes through a helper
 * that turns a file-format exception into a pair of message id and sub-code.
 */
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The message id and sub-code of the file-format error that reading `hex` raises; (0, -1) for none.
std::pair<int, int> StoredFormErrorOf(const char* hex, CConfigObject& object)
{
    // Sub-code 0 is a real result, for instance with a wrong first byte in a date record, so
    // success is marked by -1.
    try {
        archive_hex::Loaded(archive_hex::WithoutSpaces(hex), [&](CArchive& ar) { object.Serialize(ar); });
    } catch (CFileFormatException& e) {
        return {e.m_nMessageId, e.m_nSubCode};
    }
    return {0, -1};
}

TEST(DateCurrencyStored, DateConditionStoresItsDateRecordAndReadsVersion0)
{
    CDateFieldCondition condition;
    condition.m_nFieldId = 378;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nOperator = kDateOpEarlier;
    condition.m_comparand = CPartialDate(2004, 6, 1);
    // 7a 01 is field 378 and the next 00 the specific mode. Then come 92 01 for tag and version,
    // 02 for the operator, 00 01 to open the date record, and d4 07 06 01 for 2004, June, 1.
    const char* golden = "88 01 7a 01 00 92 01 02 00 01 d4 07 06 01";
    EXPECT_EQ(archive_hex::Stored([&](CArchive& ar) { condition.Serialize(ar); }),
              archive_hex::WithoutSpaces(golden));

    CDateFieldCondition back;
    EXPECT_EQ(StoredFormErrorOf(golden, back), std::make_pair(0, -1));
    EXPECT_TRUE(back.IsEqual(&condition));
    CDateFieldCondition old;
    // Version 0 has the date directly after the operator, without the 00 01 in front, and still
    // gives an equal condition.
    EXPECT_EQ(StoredFormErrorOf("88 01 7a 01 00 92 00 02 d4 07 06 01", old), std::make_pair(0, -1));
    EXPECT_TRUE(old.IsEqual(&condition));

    const struct
    {
        const char* hex;
        int message;
        int subCode;
    } damaged[] = {
        {"88 01 7a 01 00 92 02 02 00 01 d4 07 06 01", IDS_FILE_UNSUPPORTED_DATE_FIELD_MATCH_DATA_FORMAT, 2},
        {"88 01 7a 01 00 93 01 02 00 01 d4 07 06 01", IDS_FILE_DATE_FIELD_MATCH_DATA_EXPECTED, 1},
        {"88 01 7a 01 00 92 01 02 01 01 d4 07 06 01", IDS_FILE_DATE_EXPECTED, 0},
        {"88 01 7a 01 00 92 01 02 00 02 d4 07 06 01", IDS_FILE_DATE_EXPECTED, 1},
    };
    for (const auto& c : damaged) {
        // A condition half read keeps no operator or date that looks meant.
        CDateFieldCondition read = condition;
        // The object starts as a full copy with another operator and a real date, so the checks
        // below can tell a reset from fields that were never touched.
        EXPECT_EQ(StoredFormErrorOf(c.hex, read), std::make_pair(c.message, c.subCode)) << c.hex;
        EXPECT_EQ(read.m_nOperator, kDateOpEqual) << c.hex;
        EXPECT_TRUE(read.m_comparand.IsEmpty()) << c.hex;
    }
}

TEST(DateCurrencyStored, CurrencyConditionStoresItsAmountRecordAndReadsVersion0)
{
    CCurrencyFieldCondition condition;
    condition.m_nFieldId = 388;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_nOperator = kAmountOpGreater;
    condition.m_comparand.m_nValue = 10;
    condition.m_comparand.m_bHasValue = TRUE;
    // 84 01 is field 388, 04 the operator, 00 01 opens the amount record with its set flag or
    // version byte ahead of the number, and 0a 00 00 00 is 10 as a 32-bit value, low byte first.
    const char* golden = "88 01 84 01 00 94 01 04 00 01 0a 00 00 00";
    EXPECT_EQ(archive_hex::Stored([&](CArchive& ar) { condition.Serialize(ar); }),
              archive_hex::WithoutSpaces(golden));
    CCurrencyFieldCondition back;
    EXPECT_EQ(StoredFormErrorOf(golden, back), std::make_pair(0, -1));
    EXPECT_TRUE(back.IsEqual(&condition));

    // Version 0 holds a bare amount; the set flag stays that of a new condition.
    CCurrencyFieldCondition old;
    EXPECT_EQ(StoredFormErrorOf("88 01 84 01 00 94 00 04 0a 00 00 00", old), std::make_pair(0, -1));
    EXPECT_EQ(old.m_comparand.m_nValue, 10u);
    EXPECT_FALSE(old.m_comparand.m_bHasValue);
    CRecordSchema schema;
    CString text;
    old.Describe(text, schema);
    // The amount 10 was read, but because it does not count as set, the description stops after
    // the operator.
    EXPECT_STREQ(text, "greater than");

    CCurrencyFieldCondition newer;
    EXPECT_EQ(StoredFormErrorOf("88 01 84 01 00 94 02 04 00 01 0a 00 00 00", newer),
              std::make_pair(IDS_FILE_UNSUPPORTED_CURRENCY_FIELD_MATCH_DATA_FORMAT, 2));

    // A damaged comparand leaves operator 0 and no amount behind.
    CCurrencyFieldCondition damaged = condition;
    // The byte 02 in place of 01 is refused inside the amount record, after the operator has
    // already been read.
    EXPECT_EQ(StoredFormErrorOf("88 01 84 01 00 94 01 04 00 02 0a 00 00 00", damaged),
              std::make_pair(IDS_FILE_CURRENCY_EXPECTED, 1));
    EXPECT_EQ(damaged.m_nOperator, kAmountOpEqual);
    EXPECT_FALSE(damaged.m_comparand.m_bHasValue);
}

TEST(DateCurrencyStored, SortItemsEndWithTheirTagAndVersion)
{
    CDateFieldItem date;
    date.m_nFieldId = 378;
    CCurrencyFieldItem amount;
    amount.m_nFieldId = 388;
    const std::string dateBytes = archive_hex::Stored([&](CArchive& ar) { date.Serialize(ar); });
    const std::string amountBytes = archive_hex::Stored([&](CArchive& ar) { amount.Serialize(ar); });
    // Four hex digits are two bytes, the tag 91 and version 00. The currency item ends with 93
    // instead.
    EXPECT_EQ(dateBytes.substr(dateBytes.size() - 4), "9100");
    EXPECT_EQ(amountBytes.substr(amountBytes.size() - 4), "9300");

    CDateFieldItem dateBack;
    EXPECT_EQ(StoredFormErrorOf(dateBytes.c_str(), dateBack), std::make_pair(0, -1));
    std::string wrongVersion = dateBytes;
    // Changing the last digit turns version 00 into 01, which the reader must refuse with sub-code
    // 2.
    wrongVersion.back() = '1';
    CDateFieldItem dateNewer;
    EXPECT_EQ(StoredFormErrorOf(wrongVersion.c_str(), dateNewer),
              std::make_pair(IDS_FILE_UNSUPPORTED_DATE_FIELD_COMPARISON_DATA_FORMAT, 2));
}

} // namespace
