/*
 * Checks a display style made of 256 option bits, an alignment and a list of option parameters,
 * and the table that gives those bits their names. The bits sit in four 64-bit masks, so bit n is
 * bit n % 64 of mask n / 64. Values and parameters are stored as comma text, with each parameter
 * nested inside the value's own list. The table ties each option to a mask, and its lowest bit is
 * the key by which a parameter is found.
 */
#include "values/StyleValue.h"

#include "persist/CommaText.h"
#include "values/StyleOptionTable.h"

#include <gtest/gtest.h>

namespace {

// A text that does not decode is reported here, before the caller compares items.
CStringArray Items(const CString& text)
{
    CStringArray items;
    EXPECT_TRUE(DecodeStringList(text, items)) << text.GetString();
    return items;
}

CString Encode(std::initializer_list<const char*> texts)
{
    CStringArray items;
    for (const char* text : texts)
        items.Add(text);
    return EncodeStringList(items);
}

TEST(StyleValue, WritesSevenItems)
{
    CStyleValue value;
    value.SetBit(0, TRUE);
    value.m_nAlign = 0;
    const CStringArray items = Items(value.ToText());
    ASSERT_EQ(items.GetSize(), 7);
    // The items are a leading "a", the four masks in hex, the parameter list (here empty) and the
    // alignment, where 0 is written as "c".
    const char* expected[] = {"a", "1", "0", "0", "0", "a0,", "c"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(items[i], expected[i]) << i;

    // Bit 255 is 3 * 64 + 63, the top bit of the fourth mask. Bit 68 is 64 + 4, which gives 0x10
    // in the second.
    value.SetBit(255, TRUE);
    value.SetBit(68, TRUE);
    EXPECT_EQ(Items(value.ToText())[2], "10");
    EXPECT_EQ(Items(value.ToText())[4], "8000000000000000");
}

TEST(StyleValue, ReadsBackWhatItWritesAndRefusesOtherShapes)
{
    CStyleValue value;
    // Sets both end bits of a mask, to show that the full 64 bits survive the hex text.
    value.m_masks[0] = 0x8000000000000001ull;
    value.m_masks[3] = 0xABCull;
    value.m_nAlign = 5;
    CStyleOptionParam param;
    param.m_nBit = 3;
    // The comma in the label must not split the parameter, nor the list that holds it.
    param.m_strLabel = "Sire, dam";
    param.m_nAlign = 1;
    param.m_nUseLabel = 1;
    param.m_nShowEmpty = 2;
    value.m_params.Add(param.ToText());

    CStyleValue read;
    ASSERT_TRUE(read.FromText(value.ToText()));
    EXPECT_TRUE(read == value);
    read.m_params.RemoveAll();
    EXPECT_TRUE(read != value);

    // Each text breaks one rule: too few or too many items, a wrong first item, a mask that is not
    // hex, an unreadable parameter list, an unknown alignment, and no list at all.
    const CString bad[] = {
        Encode({"a", "1", "0", "0", "0", "a0,"}),
        Encode({"a", "1", "0", "0", "0", "a0,", "c", "x"}),
        Encode({"b", "1", "0", "0", "0", "a0,", "c"}),
        Encode({"a", "1", "0", "zz", "0", "a0,", "c"}),
        Encode({"a", "1", "0", "0", "0", "nonsense", "c"}),
        Encode({"a", "1", "0", "0", "0", "a0,", "x"}),
        "not a list",
    };
    for (const CString& text : bad)
        EXPECT_FALSE(read.FromText(text)) << text.GetString();
    // Alignment letters are read in either case.
    EXPECT_TRUE(read.FromText(Encode({"a", "1", "0", "0", "0", "a0,", "NE"})));
    EXPECT_EQ(read.m_nAlign, 5);
}

TEST(StyleValue, ReadsTheOlderForms)
{
    CStyleValue value;
    // FromInt reads decimal: 4097 is 0x1001, so bits 0 and 12 are set. FromHex also fills just the
    // first mask, while FromHex4 takes one text for each.
    ASSERT_TRUE(value.FromInt("4097"));
    EXPECT_EQ(value.m_masks[0], 4097u);
    ASSERT_TRUE(value.FromHex("FFFF0000FFFF"));
    EXPECT_EQ(value.m_masks[0], 0xFFFF0000FFFFull);
    ASSERT_TRUE(value.FromHex4("1", "2", "3", "F"));
    EXPECT_EQ(value.m_masks[3], 15u);
    // One bad text refuses all four, and the valid "F" does not stay behind in the last mask.
    EXPECT_FALSE(value.FromHex4("1", "2", "x", "F"));
    EXPECT_EQ(value.m_masks[3], 0u);
    EXPECT_FALSE(value.FromInt("x"));
}

TEST(StyleOptionParam, RoundTripsAndRefusesBitsOutsideTheOptions)
{
    CStyleOptionParam param;
    // The highest of the 256 bits, so one more must be refused below.
    param.m_nBit = 255;
    param.m_strLabel = "Colour";
    param.m_nAlign = 8;
    param.m_nUseLabel = 1;
    const CStringArray items = Items(param.ToText());
    const char* expected[] = {"a", "255", "Colour", "sw", "t", "f"};
    ASSERT_EQ(items.GetSize(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items[i], expected[i]);

    CStyleOptionParam read;
    ASSERT_TRUE(read.FromText(param.ToText()));
    EXPECT_EQ(read.m_nBit, 255);
    EXPECT_EQ(read.m_strLabel, "Colour");
    EXPECT_EQ(read.m_nUseLabel, 1);
    // "Y" is accepted as well as "t", and "U" gives 2, a third state beside yes and no.
    EXPECT_TRUE(read.FromText(Encode({"a", "0", "", "N", "Y", "U"})));
    EXPECT_EQ(read.m_nShowEmpty, 2);

    for (const CString& text : {Encode({"a", "256", "", "c", "f", "f"}),
                                Encode({"a", "-1", "", "c", "f", "f"}), Encode({"a", "1", "", "q", "f", "f"}),
                                Encode({"a", "1", "", "c", "x", "f"}), Encode({"a", "1", "", "c", "f"})}) {
        EXPECT_FALSE(read.FromText(text)) << text.GetString();
        // After a refusal the bit is -1, which matches no option.
        EXPECT_EQ(read.m_nBit, -1);
    }
}

class StyleOptionTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first set bit of each mask identifies the option: 0x10 in the second mask is bit 68,
        // 1 in the fourth is bit 192, and 0x18 holds bits 3 and 4 and so counts as 3.
        const ULONGLONG masks[][4] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {0, 0x10, 0, 0},
                                      {4, 0, 0, 0}, {0, 0, 0, 1}, {0x18, 0, 0, 0}};
        const LPCTSTR labelled[6] = {"label", nullptr, nullptr, nullptr, nullptr, nullptr};
        m_table.AddOption("Names", "Contents", nullptr, masks[0], 0, nullptr, "Show the names");
        m_table.AddOption("Colours", nullptr, "Details", masks[1],
                          STYLE_STARTS_SUBGROUP | STYLE_NOT_FOR_KIND1);
        m_table.AddOption("Dates", nullptr, nullptr, masks[2], 0, labelled);
        m_table.AddOption("Frames", "Layout", nullptr, masks[3], STYLE_STARTS_GROUP);
        m_table.AddOption("Shadows", nullptr, nullptr, masks[4], STYLE_NOT_FOR_KIND2);
        m_table.AddOption("Boxes", nullptr, nullptr, masks[5], 0);
    }

    CStyleOptionTable m_table;
};

TEST_F(StyleOptionTable, GroupsFlagsAndFirstBits)
{
    // The first option was added without this flag, but the table sets it so that each option
    // belongs to a group.
    EXPECT_EQ(m_table.GetFlags(0) & STYLE_STARTS_GROUP, STYLE_STARTS_GROUP); // the first option always
    EXPECT_EQ(m_table.FirstBit(2), 68);
    EXPECT_EQ(m_table.FirstBit(4), 192);
    EXPECT_EQ(m_table.FirstBit(5), 3);
    CString name;
    EXPECT_TRUE(m_table.StartsSubgroup(1, &name));
    EXPECT_EQ(name, "Details");
    EXPECT_FALSE(m_table.StartsGroup(1));
    EXPECT_EQ(m_table.GetHint(0), "Show the names");
    EXPECT_EQ(m_table.GetExtraText(2, 0), "label");
    EXPECT_EQ(m_table.GetExtraText(1, 0), "");

    CArray<int, int> counts;
    CStringArray names;
    // The only later option that starts a group is number 3, so six options split into 3 and 3. A
    // subgroup does not start a new count.
    m_table.GetGroups(counts, &names);
    ASSERT_EQ(counts.GetSize(), 2);
    EXPECT_EQ(counts[0], 3);
    EXPECT_EQ(counts[1], 3);
    EXPECT_EQ(names[1], "Layout");

    // Option 1 is barred from kind 1 and option 4 from kind 2; other kinds may use them.
    EXPECT_FALSE(m_table.IsAvailable(1, 1));
    EXPECT_TRUE(m_table.IsAvailable(1, 0));
    EXPECT_FALSE(m_table.IsAvailable(4, 2));
    EXPECT_TRUE(m_table.IsAvailable(4, 3));
}

TEST_F(StyleOptionTable, DescribesTheChosenOptionsInTableOrder)
{
    CStyleValue value;
    EXPECT_EQ(m_table.Describe(value), "");
    // Boxes covers bits 3 and 4, and one of them is enough to name it. It is set first but listed
    // last, since the order is the table's.
    value.SetBit(3, TRUE); // option 5 (Boxes)
    value.SetBit(1, TRUE); // option 1 (Colours)
    EXPECT_EQ(m_table.Describe(value), "Colours, Boxes");
}

TEST_F(StyleOptionTable, FindsTheFirstReadableParameterOfAnOption)
{
    CStyleOptionParam first, second;
    first.m_nBit = 68;
    first.m_strLabel = "Born";
    second.m_nBit = 68;
    second.m_strLabel = "Later";
    CStringArray params;
    // An unreadable entry is skipped and does not end the search. Of two entries for the same bit,
    // the earlier one wins.
    params.Add("garbage");
    params.Add(first.ToText());
    params.Add(second.ToText());

    CStyleOptionParam found;
    ASSERT_TRUE(m_table.FindParam(2, params, found));
    EXPECT_EQ(found.m_strLabel, "Born");

    CStyleOptionParam missing;
    missing.m_strLabel = "old";
    missing.m_nAlign = 3;
    // When nothing is found the parameter is prepared for the option: it gets the option's bit and
    // an empty label, but keeps its alignment.
    EXPECT_FALSE(m_table.FindParam(0, params, missing));
    EXPECT_EQ(missing.m_nBit, 0);
    EXPECT_EQ(missing.m_nAlign, 3);
    EXPECT_EQ(missing.m_strLabel, "");
}

} // namespace
