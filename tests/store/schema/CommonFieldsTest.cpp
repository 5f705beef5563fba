/*
 * Checks how the user-defined and administrative fields are registered in a record schema: their
 * ids, flag words, definition strings, order, labels and list memberships. The tests share one
 * schema, which is filled on first use and then read through const references, so no test depends
 * on another having run before it. They approach the same registrations from different sides: by
 * id in the flag table, by name in the definition and label maps, by position in the stored
 * fields, and by presence in or absence from the id lists.
 */
#include "store/schema/RecordSchema.h"

#include "store/schema/YesNoChoiceTables.h"

#include <gtest/gtest.h>

namespace {

// The first caller fills the static schema. Later callers find m_storedFields non-empty and skip
// the block, so the Add calls run once per test program.
CRecordSchema& SchemaWithCommonFields()
{
    static CRecordSchema schema;
    if (schema.m_storedFields.IsEmpty()) {
        // The order of these calls becomes the order of m_storedFields, which
        // FieldsAreAddedInTheirGroupsOrder checks by position. Finish comes after the last group.
        schema.AddUserTextFields1to3();
        schema.AddUserTextFields4to5();
        schema.AddUserDateFields();
        schema.AddUserFlagFields();
        schema.AddUserCurrencyFields();
        schema.AddUserCountFields();
        schema.AddAdminFields();
        schema.Finish();
    }
    return schema;
}

TEST(CommonFields, EachGroupHasItsIdsFlagsAndTexts)
{
    const CRecordSchema& schema = SchemaWithCommonFields();
    // `kind` refers to one of the schema's own id lists, so a row checks membership without
    // copying the list. The flag words build on each other: 0x2018E is 0x18E plus 0x20000, and
    // 0x40010E is the 0x10E of Source plus 0x400000.
    const struct
    {
        int id;
        DWORD flags;
        const char* definition;
        const CIdArray& kind;
    } cases[] = {
        {2, 0x18E, "User Field 1\nUser Field 1\nUser1\nUser1\n10", schema.m_textFields},
        {4, 0x18E, "User Field 3\nUser Field 3\nUser3\nUser3\n10", schema.m_textFields},
        {377, 0x18E, "User Field 5\nUser Field 5\nUser5\nUser5\n10", schema.m_textFields},
        {378, 0x18E, "User Date 1\nUser Date 1\nUser Date 1\nUserDate1\n10", schema.m_dateFields},
        {383, 0x2018E, "User Flag 1\nUser Flag 1\nUser Flag 1\nUserFlag1\n4", schema.m_flagFields},
        {387, 0x2018E, "User Flag 5\nUser Flag 5\nUser Flag 5\nUserFlag5\n4", schema.m_flagFields},
        {392, 0x18E, "User Currency 5\nUser Currency 5\nUser Currency 5\nUserCurrency5\n8",
         schema.m_currencyFields},
        {393, 0x18E, "User Count 1\nUser Count 1\nUser Count 1\nUserCount1\n8", schema.m_wholeNumberFields},
        {440, 0x10E, "~Source~\n~Source~\n~Source~\nSource\n20", schema.m_textFields},
        {436, 0x40010E,
         "~Date~ ~Record~ ~Created~\n~Date~ ~Record~ ~Created~\n~Date~ ~Created~\nDateCreated\n10",
         schema.m_dateFields},
        {437, 0x40010E,
         "~Time~ ~Record~ ~Created~\n~Time~ ~Record~ ~Created~\n~Time~ ~Created~\nTimeCreated\n8",
         schema.m_timeFields},
        {438, 0x40010E,
         "~Date~ ~Record~ ~Updated~\n~Date~ ~Record~ ~Updated~\n~Date~ ~Updated~\nDateUpdated\n10",
         schema.m_dateFields},
        {439, 0x40010E,
         "~Time~ ~Record~ ~Updated~\n~Time~ ~Record~ ~Updated~\n~Time~ ~Updated~\nTimeUpdated\n8",
         schema.m_timeFields},
        {463, 0xC10000, "~History~\n~History~\n~History~\nHistory\n0", schema.m_textFields},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(schema.m_fieldFlags[c.id], c.flags) << c.id;
        const CString* definition = schema.m_definitions.PLookup(GetFieldNameById(c.id));
        // The ASSERT stops the test here because the next check dereferences the pointer.
        ASSERT_NE(definition, nullptr) << c.id;
        EXPECT_EQ(*definition, c.definition) << c.id;
        // IndexOf gives a negative number for an absent id, so position 0 must count as found.
        EXPECT_GE(c.kind.IndexOf(c.id), 0) << c.id;
    }
    for (int id = 383; id <= 387; ++id)
        EXPECT_EQ(schema.m_fieldFlags[id], 0x2018Eu) << id;
    for (int id = 436; id <= 439; ++id) {
        EXPECT_EQ(schema.m_fieldFlags[id], 0x40010Eu) << id;
        EXPECT_GE(schema.m_visibleSelectableFields.IndexOf(id), 0) << id;
        EXPECT_LT(schema.m_replaceableFields.IndexOf(id), 0) << id << ": the stamps are read-only";
    }
}

TEST(CommonFields, FieldsAreAddedInTheirGroupsOrder)
{
    const CRecordSchema& schema = SchemaWithCommonFields();
    // 3 + 2 text fields, five each of dates, flags, currencies and counts, and 6 administrative
    // fields make 31.
    ASSERT_EQ(schema.m_storedFields.GetSize(), 3 + 2 + 5 * 4 + 6);
    // Ids do not follow the order of adding without gaps: the text fields jump from 4 to 376, and
    // 378 is the first date.
    const DWORD firsts[] = {2, 3, 4, 376, 377, 378};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(schema.m_storedFields[i], firsts[i]);
    const DWORD admin[] = {440, 436, 437, 438, 439, 463};
    // The 25 user fields take positions 0 to 24, so the administrative ones start at 25, with 440
    // ahead of the lower-numbered stamps.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(schema.m_storedFields[25 + i], admin[i]);
    EXPECT_EQ(schema.m_userFields.GetSize(), 25);
}

TEST(CommonFields, HistoryIsOnlyStored)
{
    const CRecordSchema& schema = SchemaWithCommonFields();
    // Pointers to the lists let one loop prove that 463 is absent from each of them.
    const CIdArray* others[] = {
        &schema.m_userFields,      &schema.m_sortableFields,   &schema.m_selectableFields,
        &schema.m_columnFields,    &schema.m_requiredFields,   &schema.m_hiddenFields,
        &schema.m_computedFields,  &schema.m_list100Fields,    &schema.m_list200Fields,
        &schema.m_linkCountFields, &schema.m_changeCaseFields, &schema.m_replaceableFields};
    EXPECT_GE(schema.m_storedFields.IndexOf(463), 0);
    for (const CIdArray* list : others)
        EXPECT_LT(list->IndexOf(463), 0);
    EXPECT_TRUE(schema.IsMultiLineField(463));
}

TEST(CommonFields, NamesAndFlagTables)
{
    const CRecordSchema& schema = SchemaWithCommonFields();
    const struct
    {
        const char* key;
        const char* label;
    } names[] = {{"User1", "User Field 1"},
                 {"UserFlag5", "User Flag 5"},
                 {"Source", "Source"},
                 {"History", "History"}};
    // The key is the fourth line of a field's definition string, such as UserFlag5. The label
    // comes back without the tildes that surround Source and History in their definitions.
    for (const auto& name : names) {
        const CString* label = schema.m_names.PLookup(name.key);
        ASSERT_NE(label, nullptr) << name.key;
        EXPECT_EQ(*label, name.label) << name.key;
    }
    // The user flags refer to the application's tables rather than copying them.
    EXPECT_EQ(schema.GetFieldData(385), &YesNoChoiceTables().m_choices);
    EXPECT_EQ(schema.GetChoiceNames(385), &YesNoChoiceTables().m_choiceNames);
    // Starting from 0 shows that the call itself writes the -1. The two limits not wanted here are
    // passed as null.
    int limit = 0;
    schema.GetChoiceLimits(385, nullptr, &limit, nullptr);
    EXPECT_EQ(limit, -1);
}

} // namespace
