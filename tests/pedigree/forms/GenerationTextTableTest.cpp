/*
 * Checks two tables kept for the generations of a pedigree, one of styles and widths and one of
 * colours and switches. Both write themselves as an encoded list whose first entry is a letter
 * naming the layout, and read such a list back. The tests take the written text apart with
 * DecodeStringList or build lists of their own, and ReadText's result tells whether a list was
 * accepted. IsEqual then compares whole tables after a round trip.
 */
#include "pedigree/forms/GenerationTextTable.h"

#include "pedigree/forms/AncestorOptions.h"
#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

// Encodes the entries just as given, so that a case can also hand ReadText a faulty list, such as
// one with "wide" for a width.
CString List(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

TEST(GenerationTextTable, NewTableAndItsTextRoundTrip)
{
    CGenerationTextTable table;
    EXPECT_EQ(table.m_nGenerations, 4);
    EXPECT_TRUE(table.m_styles[3].IsBitSet(kAncestorVariety));
    EXPECT_TRUE(table.m_styles[0].IsBitSet(kAncestorFullTitles));
    EXPECT_FALSE(table.m_styles[4].IsBitSet(kAncestorVariety)); // beyond the generations in use
    EXPECT_EQ(table.m_widths[0].ToText(), "0");

    table.m_widths[1].Parse("12.5");
    table.m_totalWidth.Parse("25");
    table.m_styles[2].SetBit(kAncestorRegNo, TRUE);
    CStringArray entries;
    ASSERT_TRUE(DecodeStringList(table.WriteText(), entries));
    // The letter and the count, a width and a style for each of four generations, then the total
    // width: 2 + 4 * 2 + 1 = 11. The second generation's width is therefore entry 4.
    ASSERT_EQ(entries.GetSize(), 11);
    EXPECT_EQ(entries[0], "d");
    EXPECT_EQ(entries[1], "4");
    EXPECT_EQ(entries[4], "12.5%");
    EXPECT_EQ(entries[10], "25%");
    CGenerationTextTable read;
    // Set to another count first, so that equality below proves that reading replaced it.
    read.m_nGenerations = 7;
    ASSERT_TRUE(read.ReadText(table.WriteText()));
    EXPECT_TRUE(read.IsEqual(table));

    CGenerationTextTable none;
    none.m_nGenerations = 0;
    ASSERT_TRUE(DecodeStringList(none.WriteText(), entries));
    EXPECT_EQ(entries.GetSize(), 3);

    // Tables differing only beyond the generations in use still differ.
    CGenerationTextTable other;
    other.m_widths[20].Parse("5");
    EXPECT_FALSE(other.IsEqual(CGenerationTextTable()));
}

TEST(GenerationTextTable, OlderFormsAndFaults)
{
    CGenerationTextTable table;
    // Layout "a" holds a style as a decimal number, so "384" is 384. Layout "b" holds it in
    // hexadecimal, so "1000000000000" is 0x1000000000000.
    ASSERT_TRUE(table.ReadText(List({"a", "1", "30%", "384", "0"})));
    EXPECT_EQ(table.m_nGenerations, 1);
    EXPECT_EQ(table.m_styles[0].m_masks[0], 384u);
    EXPECT_EQ(table.m_widths[0].ToText(), "30");
    ASSERT_TRUE(table.ReadText(List({"b", "1", "30%", "1000000000000", "0"})));
    EXPECT_EQ(table.m_styles[0].m_masks[0], 0x1000000000000ull);
    // Layout "c" has four masks after each width, and the fourth lands in m_masks[3].
    ASSERT_TRUE(table.ReadText(List({"c", "1", "30%", "1", "2", "3", "4", "0"})));
    EXPECT_EQ(table.m_styles[0].m_masks[3], 4u);

    // The number of entries must fit the letter and the count: "d" with 1 needs 2 + 2 + 1 = 5 and
    // gets 3, "c" with 3 needs 2 + 3 * 5 + 1 = 18 and gets 10.
    struct SCase
    {
        const char* why;
        CString text;
    } faults[] = {
        {"33 generations", List({"d", "33"})},
        {"entry count", List({"d", "1", "30%"})},
        {"c needs five a generation", List({"c", "3", "1", "2", "3", "4", "5", "6", "7", "8"})},
        {"unknown letter", List({"e", "0", "0"})},
        {"no number", List({"d", "x", "0"})},
        {"bad width", List({"d", "1", "wide", "", "0"})},
        {"empty", ""},
    };
    for (const SCase& c : faults)
        EXPECT_FALSE(table.ReadText(c.text)) << c.why;
    CStringArray eighteen;
    eighteen.Add("c");
    eighteen.Add("3");
    // Completes the 18 entries. Of these 16, numbers 0, 5 and 10 are the generations' widths and
    // 15 is the total width.
    for (int i = 0; i < 16; ++i)
        eighteen.Add(i % 5 == 0 ? "10%" : "0");
    EXPECT_TRUE(table.ReadText(EncodeStringList(eighteen)));
}

TEST(GenerationTextTable, ColoursAndSwitches)
{
    CGenerationTextTable2 table;
    EXPECT_EQ(table.m_maleBackground, 0xC09E7Du);
    EXPECT_EQ(table.m_labelTextColour, CGenerationTextTable2::kAutomaticColour);
    table.m_nGenderCoded = 1;
    table.m_labelTextColour = 0x0000FF;
    CStringArray entries;
    ASSERT_TRUE(DecodeStringList(table.WriteText(), entries));
    ASSERT_EQ(entries.GetSize(), 9);
    EXPECT_EQ(entries[0], "b");
    EXPECT_EQ(entries[2], "t");
    EXPECT_EQ(entries[4], "t");
    // A colour holds red in its lowest byte but is written red first: 0xC09E7D becomes #7d9ec0,
    // and 0x0000FF becomes #ff0000.
    EXPECT_EQ(entries[5], "#7d9ec0");
    EXPECT_EQ(entries[6], "#ffc0cb");
    EXPECT_EQ(entries[8], "#ff0000");
    CGenerationTextTable2 read;
    ASSERT_TRUE(read.ReadText(table.WriteText()));
    EXPECT_TRUE(read.IsEqual(table));

    // The older list of eight keeps the labels' text automatic.
    entries.SetAt(0, "a");
    entries.RemoveAt(8);
    ASSERT_TRUE(read.ReadText(EncodeStringList(entries)));
    EXPECT_EQ(read.m_labelTextColour, CGenerationTextTable2::kAutomaticColour);
    // The letter fixes the length, so a ninth entry under "a" is refused rather than ignored.
    entries.Add("#000000");
    EXPECT_FALSE(read.ReadText(EncodeStringList(entries)));

    CGenerationTextTable2 five = table;
    // The switch is compared as on or off, so 5 equals 1, while a colour counts by its value.
    five.m_nGenderCoded = 5;
    EXPECT_TRUE(five.IsEqual(table));
    five.m_femaleBackground = 0;
    EXPECT_FALSE(five.IsEqual(table));
}

} // namespace
