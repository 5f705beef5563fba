/*
 * Checks the list of field conditions: its stored byte form, how it is read back, which damaged
 * input it refuses, and the searches by field id. Most tests build conditions with the two helpers
 * or write the bytes by hand, then pass them through the archive helpers and compare bytes or
 * contents. A stored list is a tag, a version and a 16-bit count, followed by one entry per
 * condition whose prefix tells the reader which class to create. The later tests cover the
 * base-class description and the lookup of items in an owner array.
 */
#include "store/schema/ConditionList.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/store/schema/FieldFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;

// The stored entries of a flag condition on 383 (specific, Yes) and a number condition on 393 (any).
constexpr const char* kFlagEntryHex = "8f 00 02  88 01 7f01 00  8b 00 01";
// An entry opens with 8f, a version and a kind, 02 for a flag and 08 for a number. The base part
// follows: 88, version 01, the field id with its low byte first (89 01 is 0x0189, or 393) and the
// mode. The part of the derived class comes last.
constexpr const char* kNumberEntryHex = "8f 00 08  88 01 8901 01  a3 00 00 00000000";

// The result is a new heap object. Callers either add it to a list or hold it in a unique_ptr.
CFieldCondition* NewFlagCondition(int fieldId, int mode)
{
    auto* condition = new CBoolFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = mode;
    condition->m_nValue = 1;
    return condition;
}

// The operator and number keep their constructor values, which are stored as the zero bytes at the
// end of kNumberEntryHex.
CFieldCondition* NewNumberCondition(int fieldId, int mode)
{
    auto* condition = new CIntFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = mode;
    return condition;
}

TEST(ConditionList, AnEmptyListIsFourBytes)
{
    CFieldConditionList list;
    EXPECT_EQ(Stored([&](CArchive& ar) { list.Serialize(ar); }), "8c000000");
    // The list gets a condition first, so that reading an empty list has something to remove.
    list.Add(NewFlagCondition(383, CFieldCondition::kSpecific));
    Loaded("8c 00 0000", [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetSize(), 0) << "reading replaces the conditions";
}

TEST(ConditionList, ConditionsOfMixedKindsKeepTheirOrderAndClass)
{
    CFieldConditionList list;
    list.Add(NewFlagCondition(383, CFieldCondition::kSpecific));
    list.Add(NewNumberCondition(393, CFieldCondition::kAnyValue));
    const std::string stored = Stored([&](CArchive& ar) { list.Serialize(ar); });
    // The count 02 00 is 2, low byte first, and the entries follow without separators.
    EXPECT_EQ(stored, WithoutSpaces(std::string("8c 00 0200") + kFlagEntryHex + kNumberEntryHex));

    auto* date = new CDateFieldCondition;
    date->m_nFieldId = 378;
    date->m_nMode = CFieldCondition::kSpecific;
    date->m_nOperator = kDateOpEarlier;
    date->m_comparand = {2004, 6, 1};
    // Inserting between the other two gives three different classes in a row, so a reader that
    // mixed up kinds or order would be noticed.
    list.InsertAt(1, date);
    const std::string three = Stored([&](CArchive& ar) { list.Serialize(ar); });

    CFieldConditionList back;
    Loaded(three, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.GetSize(), 3);
    EXPECT_TRUE(back.Compare(list));
    // The runtime class is checked on its own to show that the prefix made the reader create a
    // date condition.
    EXPECT_EQ(back.GetCondition(1)->GetRuntimeClass(), RUNTIME_CLASS(CDateFieldCondition));
    EXPECT_EQ(Stored([&](CArchive& ar) { back.Serialize(ar); }), three);

    // An empty slot is never stored as a missing condition, which could not be read back.
    list.InsertAt(0, static_cast<CObject*>(nullptr));
    // The list now has four slots, yet the stored count is still 3 and the bytes are unchanged.
    EXPECT_EQ(Stored([&](CArchive& ar) { list.Serialize(ar); }), three);
}

// After 88 00 the last base byte is a yes/no flag: 01 reads as kNoValue and 00 as kSpecific. Under
// version 01 the same byte 01 means kAnyValue, as in kNumberEntryHex, so the version decides how
// it is read.
TEST(ConditionList, AnOldBaseReadsItsFlagAsTheMode)
{
    CFieldConditionList list;
    Loaded("8c 00 0200  8f 00 02 88 00 7f01 01 8b 00 01  8f 00 02 88 00 7f01 00 8b 00 01",
           [&](CArchive& ar) { list.Serialize(ar); });
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetCondition(0)->m_nMode, CFieldCondition::kNoValue);
    EXPECT_EQ(list.GetCondition(1)->m_nMode, CFieldCondition::kSpecific);
}

TEST(ConditionList, DamagedListsAreRefusedKeepingWhatWasRead)
{
    // Sub-code 1 goes with a wrong tag, 2 with an unknown version or kind, and 3 with a field id
    // out of range. `kept` counts the conditions read in full before the error: the third row has
    // one good flag entry before its bad kind 00, so one stays. The id e1 01 is 481, one past the
    // last.
    const struct
    {
        std::string hex;
        int message, subCode;
        INT_PTR kept;
    } cases[] = {
        {"8d 00 0000", IDS_FILE_FIELD_MATCH_DATA_ARRAY_EXPECTED, 1, 0},
        {"8c 01 0000", IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_ARRAY_FORMAT, 2, 0},
        {std::string("8c 00 0200") + kFlagEntryHex + "8f 00 00", IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2,
         2, 1},
        {"8c 00 0100 8f 00 09", IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2, 0},
        {"8c 00 0100 8e 00 02", IDS_FILE_FIELD_MATCH_DATA_PREFIX_EXPECTED, 1, 0},
        {"8c 00 0100 8f 01 02", IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_PREFIX_FORMAT, 2, 0},
        {"8c 00 0100 8f 00 02 87 01 7f01 00 8b 00 01", IDS_FILE_FIELD_MATCH_DATA_EXPECTED, 1, 0},
        {"8c 00 0100 8f 00 02 88 02 7f01 00 8b 00 01", IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_FORMAT, 2, 0},
        // Field ids are checked against the field table before anything is read for the field.
        {"8c 00 0100 8f 00 02 88 01 e101 00 8b 00 01", IDS_FILE_FIELD_MATCH_DATA_EXPECTED, 3, 0},
        {"8c 00 0100 8f 00 02 88 01 ffff 00 8b 00 01", IDS_FILE_FIELD_MATCH_DATA_EXPECTED, 3, 0},
    };
    for (const auto& c : cases) {
        CFieldConditionList list;
        try {
            Loaded(c.hex, [&](CArchive& ar) { list.Serialize(ar); });
            // Reached only if reading raised nothing, which is a failure for each of these rows.
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.message) << c.hex;
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.hex;
        }
        EXPECT_EQ(list.GetSize(), c.kept) << c.hex;
    }

    // The last id of the field table is accepted.
    CFieldConditionList list;
    // e0 01 is 0x01E0, or 480.
    Loaded("8c 00 0100 8f 00 02 88 01 e001 00 8b 00 01", [&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(list.GetCondition(0)->m_nFieldId, 480);
}

// The result is a position in the list, or -1 when no condition is on the field, as in an empty
// list.
TEST(ConditionList, IndexOfFieldFindsTheFirstConditionOnTheField)
{
    CFieldConditionList list;
    EXPECT_EQ(list.IndexOfField(383), -1);
    list.Add(NewNumberCondition(393, CFieldCondition::kSpecific));
    list.Add(NewFlagCondition(383, CFieldCondition::kNoValue));
    list.Add(NewFlagCondition(383, CFieldCondition::kSpecific));
    EXPECT_EQ(list.IndexOfField(383), 1);
    EXPECT_EQ(list.IndexOfField(393), 0);
    EXPECT_EQ(list.IndexOfField(7), -1);
}

TEST(ConditionList, TheBaseDescribesTheModeAndIsSpecificOnItsOwnField)
{
    field_fixtures::CFlagSchema fixture;
    const struct
    {
        int fieldId, mode;
        const char* description;
        bool specificOn383;
    } cases[] = {{383, CFieldCondition::kNoValue, "No Value", false},
                 {383, CFieldCondition::kAnyValue, "Any Value", false},
                 {383, CFieldCondition::kSpecific, "", true},
                 {393, CFieldCondition::kSpecific, "", false}};
    CBoolFieldItem item;
    item.m_nFieldId = 383;
    for (const auto& c : cases) {
        std::unique_ptr<CFieldCondition> condition(NewFlagCondition(c.fieldId, c.mode));
        // The old text makes sure that an empty description is really written and not just left
        // over.
        CString text = "old";
        // The qualified call bypasses any override in the flag condition, so the base text is what
        // gets tested. For a specific mode that text is empty.
        condition->CFieldCondition::Describe(text, fixture.schema);
        EXPECT_EQ(text, c.description) << c.mode;
        // Both parts must hold: the mode is kSpecific and the condition's field is that of the
        // item. The last row is specific but on 393, so it fails for 383.
        EXPECT_EQ(condition->IsSpecificOn(item), c.specificOn383) << c.fieldId << " " << c.mode;
    }
}

TEST(ConditionList, FindItemByFieldIdScansFromTheGivenPosition)
{
    CObjectOwnerArray values;
    for (int fieldId : {383, 393, 383}) {
        auto* value = new CBoolFieldType;
        value->m_nFieldId = fieldId;
        values.Add(value);
    }
    // The array is now 383, null, 393, 383. A search for 383 from position 1 therefore has to step
    // over the empty slot and ends at 3.
    values.InsertAt(1, static_cast<CObject*>(nullptr));
    // Without a position argument the search starts at the beginning.
    EXPECT_EQ(FindItemByFieldId(values, 383), values[0]);
    const struct
    {
        int fieldId, start, position;
    } cases[] = {{383, 0, 0}, {383, 1, 3}, {383, 4, -1}, {393, -5, 2}, {7, 0, -1}};
    for (const auto& c : cases) {
        int position = c.start;
        // The position is both input and output: it gives the start and receives the place found,
        // or -1. A negative start such as -5 counts as the beginning, and a start past the end
        // finds nothing.
        CFieldType* found = FindItemByFieldId(values, c.fieldId, &position);
        EXPECT_EQ(position, c.position) << c.fieldId << " from " << c.start;
        EXPECT_EQ(found, c.position < 0 ? nullptr : values[c.position]) << c.fieldId << " from " << c.start;
    }
}

} // namespace
