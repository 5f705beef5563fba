#include "store/schema/BoolField.h"
#include "store/schema/IntField.h"

#include "persist/FileFormatException.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

int LoadSubCode(const char* hex, CFieldCondition& condition, int& message)
{
    try {
        Loaded(hex, [&](CArchive& ar) { condition.Serialize(ar); });
    } catch (CFileFormatException& e) {
        message = e.m_nMessageId;
        return e.m_nSubCode;
    }
    message = 0;
    return -1;
}

TEST(FieldCondition, FlagAndNumberConditionsStoreBehindTheBasePart)
{
    CBoolFieldCondition flag;
    flag.m_nFieldId = 383;
    flag.m_nMode = CFieldCondition::kSpecific;
    flag.m_nValue = 1;
    const std::string flagBytes = WithoutSpaces("88 01 7f01 00  8b 00 01");
    EXPECT_EQ(Stored([&](CArchive& ar) { flag.Serialize(ar); }), flagBytes);
    CBoolFieldCondition flagBack;
    Loaded(flagBytes, [&](CArchive& ar) { flagBack.Serialize(ar); });
    EXPECT_TRUE(flagBack.IsEqual(&flag));

    CIntFieldCondition number;
    number.m_nFieldId = 393;
    number.m_nMode = CFieldCondition::kSpecific;
    number.m_nOperator = kOpLessOrEqual;
    number.m_nComparand = -5;
    const std::string numberBytes = WithoutSpaces("88 01 8901 00  a3 00 03 fbffffff");
    EXPECT_EQ(Stored([&](CArchive& ar) { number.Serialize(ar); }), numberBytes);
    CIntFieldCondition numberBack;
    Loaded(numberBytes, [&](CArchive& ar) { numberBack.Serialize(ar); });
    EXPECT_TRUE(numberBack.IsEqual(&number));
}

TEST(FieldCondition, BaseVersionsReadTheModeByTheirRules)
{
    const struct
    {
        const char* hex;
        int mode;
    } cases[] = {{"88 00 7F01 05 8B 00 00", 2},
                 {"88 00 7F01 00 8B 00 00", 0},
                 {"88 01 7F01 01 8B 00 00", 1},
                 {"88 01 7F01 07 8B 00 00", 0}};
    for (const auto& c : cases) {
        CBoolFieldCondition condition;
        Loaded(c.hex, [&](CArchive& ar) { condition.Serialize(ar); });
        EXPECT_EQ(condition.m_nMode, c.mode) << c.hex;
    }
}

TEST(FieldCondition, DamagedConditionsAreRefusedAndReset)
{
    int message = 0;
    CBoolFieldCondition flag;
    flag.m_nValue = 1;
    EXPECT_EQ(LoadSubCode("88 01 7F01 00 8B 01 01", flag, message), 2);
    EXPECT_EQ(message, 8072);
    EXPECT_EQ(flag.m_nValue, 0);
    EXPECT_EQ(LoadSubCode("88 01 7F01 00 8C 00 01", flag, message), 1);
    EXPECT_EQ(message, 8031);
    EXPECT_EQ(LoadSubCode("89 01 7F01 00", flag, message), 1);
    EXPECT_EQ(message, 8045);
    EXPECT_EQ(LoadSubCode("88 02 7F01 00", flag, message), 2);
    EXPECT_EQ(message, 8088);

    CIntFieldCondition number;
    number.m_nOperator = 3;
    number.m_nComparand = 9;
    EXPECT_EQ(LoadSubCode("88 01 8901 00 A3 01 03 FBFFFFFF", number, message), 2);
    EXPECT_EQ(message, 8093);
    EXPECT_EQ(number.m_nOperator, 0);
    EXPECT_EQ(number.m_nComparand, 0);
    number.m_nOperator = 3;
    EXPECT_ANY_THROW(Loaded("88 01 8901 00 A3 00 03 FBFF", [&](CArchive& ar) { number.Serialize(ar); }))
        << "a condition cut short";
    EXPECT_EQ(number.m_nOperator, 0);
}

} // namespace
