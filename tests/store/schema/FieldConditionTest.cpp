/*
 * Checks the byte layout of field conditions and how loading reacts to damaged bytes. Conditions
 * are written with Stored and compared as hex, then read back with Loaded and compared with
 * IsEqual. A stored condition is a base part with the field id and mode, followed by the derived
 * part; an entry puts its own header and a class code in front, from which the right class is
 * created on loading.
 */
#include "store/schema/BoolField.h"
#include "store/schema/IntField.h"
#include "store/schema/ConditionEntry.h"

#include "persist/FileFormatException.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

// Returns the sub code of a CFileFormatException and passes its message id out; -1 with message 0
// means the load succeeded. Exceptions of other types go through to the caller.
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
    // Ids are stored low byte first, so 7f01 is 0x017f, or 383. The 00 after it is the mode, and
    // the last byte is the flag value.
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
    // Here 03 is the operator and fbffffff is -5 as a four-byte little-endian number.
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
    // In version 0 the mode byte 05 becomes 2, while in version 1 the out-of-range 07 falls back
    // to 0.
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
    // A wrong leading byte gives sub code 1 and an unknown version gives 2. The flag value starts
    // at 1 to show that a refused load clears it.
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
    // The operator byte is complete but only two of the comparand's four bytes follow, and the
    // operator must still end as 0.
    EXPECT_ANY_THROW(Loaded("88 01 8901 00 A3 00 03 FBFF", [&](CArchive& ar) { number.Serialize(ar); }))
        << "a condition cut short";
    EXPECT_EQ(number.m_nOperator, 0);
}

TEST(FieldCondition, EntriesCarryTheClassCode)
{
    CIntFieldCondition number;
    number.m_nFieldId = 393;
    number.m_nMode = CFieldCondition::kAnyValue;
    CFieldCondition* entry = &number;
    const std::string stored = Stored([&](CArchive& ar) { SerializeConditionEntry(ar, entry, false); });
    EXPECT_EQ(stored, WithoutSpaces("8f 00 08  88 01 8901 01  a3 00 00 00000000"));
    CFieldCondition* loaded = nullptr;
    Loaded(stored, [&](CArchive& ar) { SerializeConditionEntry(ar, loaded, false); });
    // Loading creates the condition and the caller has to delete it.
    std::unique_ptr<CFieldCondition> owner(loaded);
    EXPECT_TRUE(number.IsEqual(loaded));

    const struct
    {
        const char* hex;
        bool emptyAllowed;
        int message;
        int subCode;
    } cases[] = {{"8e 00 02", false, 8047, 1},
                 {"8f 01 02", false, 8090, 2},
                 {"8f 00 00", false, 8012, 2},
                 {"8f 00 09", true, 8012, 2},
                 {"8f 00 02 88 01 7f01 00 8b 01 00", true, 8072, 2}};
    // Code 0 is refused only where an empty entry is not allowed, but the unknown code 9 is
    // refused even then. In the last case the entry header is good and the error comes from the
    // flag condition inside it.
    for (const auto& c : cases) {
        CFieldCondition* condition = nullptr;
        try {
            Loaded(c.hex, [&](CArchive& ar) { SerializeConditionEntry(ar, condition, c.emptyAllowed); });
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.message) << c.hex;
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.hex;
        }
        // A failed load must not hand out a half-read object, so the pointer stays null.
        EXPECT_EQ(condition, nullptr);
    }
    CFieldCondition* none = nullptr;
    Loaded("8f 00 00", [&](CArchive& ar) { SerializeConditionEntry(ar, none, true); });
    EXPECT_EQ(none, nullptr);
}

TEST(FieldCondition, AConditionDependsOnItsOneField)
{
    CBoolFieldCondition condition;
    condition.m_nFieldId = 27;
    CIdArray ids;
    condition.GetDependentFields(ids);
    ASSERT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(int(ids[0]), 27);
}

} // namespace
