/*
 * Checks the settings of a generation table: their defaults, the column widths for 3 to 8
 * generations, and the text form in which they are stored. The text is a list whose first item is
 * a version letter, and each later version adds items at the end. The tests write the current
 * version, read it back, and then read hand-made texts of the older versions and faulty ones.
 */
#include "pedigree/charts/GenerationTextTable3.h"

#include "persist/CommaText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns only the widths in use; m_widths has further entries beyond m_nGenerations.
std::vector<double> Widths(const CGenerationTextTable3& style)
{
    std::vector<double> widths;
    for (int g = 0; g < style.m_nGenerations; ++g)
        widths.push_back(style.m_widths[g].ToDouble());
    return widths;
}

TEST(GenerationTextTable3, ResetGivesThreeGenerationTableWithThinAutomaticLines)
{
    CGenerationTextTable3 style;
    // Values other than the defaults are set first, so that Reset has something to undo.
    style.m_nGenerations = 6;
    style.m_gridStyle = kGridBoxes;
    style.m_lineColour = 0x123456;
    style.Reset();
    EXPECT_EQ(style.m_nGenerations, 3);
    EXPECT_EQ(style.m_gridStyle, kGridTable);
    EXPECT_EQ(style.m_sidewaysColumns, 0);
    EXPECT_DOUBLE_EQ(style.m_lineThickness.ToDouble(), 0.005);
    EXPECT_DOUBLE_EQ(style.m_spacing.ToDouble(), 0.0025);
    EXPECT_EQ(style.m_lineColour, CGenerationTextTable2::kAutomaticColour);
    EXPECT_EQ(Widths(style), (std::vector<double>{20, 30, 50}));
}

TEST(GenerationTextTable3, DefaultWidthsByGenerationCountLeaveTheOthersAlone)
{
    // Each row adds up to 100, for instance 21 + 22 + 25 + 32 for four generations.
    const struct
    {
        int generations;
        std::vector<double> widths;
    } cases[] = {
        {3, {20, 30, 50}},
        {4, {21, 22, 25, 32}},
        {5, {15, 15, 20, 25, 25}},
        {6, {13, 15, 17, 17, 18, 20}},
        {7, {12, 13, 14, 15, 15, 15, 16}},
        {8, {10, 11, 12, 13, 13, 13, 14, 14}},
    };
    for (const auto& c : cases) {
        CGenerationTextTable3 style;
        // 99 occurs in none of the default rows, so an entry that still holds it was not written
        // by ResetWidths.
        for (CFixedDecimal& width : style.m_widths)
            width.FromDouble(99);
        style.m_nGenerations = c.generations;
        style.ResetWidths();
        EXPECT_EQ(Widths(style), c.widths) << c.generations;
        // The first entry past the ones in use must be untouched. For 8 generations this reads
        // index 8, so the array needs at least nine entries.
        EXPECT_DOUBLE_EQ(style.m_widths[c.generations].ToDouble(), 99) << c.generations;
    }
}

TEST(GenerationTextTable3, TextOfSevenItemsRoundTrips)
{
    CGenerationTextTable3 style;
    style.m_nGenerations = 5;
    style.ResetWidths();
    style.m_gridStyle = kGridBracketed;
    style.m_sidewaysColumns = 2;
    style.m_lineThickness.FromDouble(0.01);
    style.m_lineColour = 0x00FF80;
    CStringArray items;
    ASSERT_TRUE(DecodeStringList(style.WriteText(), items));
    ASSERT_EQ(items.GetSize(), 7);
    EXPECT_EQ(items[0], "c");
    EXPECT_EQ(items[2], "k");
    EXPECT_EQ(items[3], "2");
    // The colour value holds blue, green and red from high to low byte, while the text has red
    // first: 0x00FF80 is red 80, green ff, blue 00.
    EXPECT_EQ(items[6], "#80ff00");

    CGenerationTextTable3 read;
    ASSERT_TRUE(read.ReadText(style.WriteText()));
    EXPECT_TRUE(read.IsEqual(style));
    EXPECT_EQ(read.m_gridStyle, kGridBracketed);
    EXPECT_EQ(read.WriteText(), style.WriteText());
}

TEST(GenerationTextTable3, OlderVersionsAndFaults)
{
    const CString table = CGenerationTextTable2().WriteText();
    // Puts the nested table's text in as the second item, so the cases list just the version
    // letter and what follows the table.
    auto text = [&](std::initializer_list<const char*> after) {
        CStringArray items;
        items.Add(*after.begin());
        items.Add(table);
        for (auto it = after.begin() + 1; it != after.end(); ++it)
            items.Add(*it);
        return EncodeStringList(items);
    };
    CGenerationTextTable3 style;
    // Version "a" ends with the grid letter, "b" adds the sideways columns, and "c" adds
    // thickness, spacing and colour, which makes seven items with the table.
    EXPECT_TRUE(style.ReadText(text({"a", "v"})));
    EXPECT_EQ(style.m_gridStyle, kGridVariableTable);
    EXPECT_TRUE(style.ReadText(text({"b", "b", "3"})));
    EXPECT_EQ(style.m_gridStyle, kGridBoxes);
    EXPECT_EQ(style.m_sidewaysColumns, 3);
    EXPECT_TRUE(style.ReadText(text({"c", "f", "0", "0.02", "1 mm", "Default"})));
    EXPECT_DOUBLE_EQ(style.m_lineThickness.ToDouble(), 0.02);
    // A length may carry its own unit: 1 mm is 1 / 25.4, about 0.0394 inch.
    EXPECT_NEAR(style.m_spacing.ToDouble(), 1 / 25.4, 1e-6);

    // In turn: an unknown grid letter, one item too many for version "a", a sideways count that is
    // no number, a thickness that is no number, an unknown colour word, and an unknown version
    // letter.
    for (const CString& bad :
         {text({"c", "x", "0", "0.02", "0.01", "Default"}), text({"a", "v", "0"}),
          text({"c", "f", "z", "0.02", "0.01", "Default"}), text({"c", "f", "0", "thick", "0.01", "Default"}),
          text({"c", "f", "0", "0.02", "0.01", "blue"}), text({"d", "f"})})
        EXPECT_FALSE(style.ReadText(bad)) << bad;
}

} // namespace
