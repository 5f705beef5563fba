/*
 * Checks the way between colours and their names or "#rrggbb" texts, the list of custom colours
 * and the lightening of a colour. The names follow the spelling in a shared term table, and the
 * custom colours live in one shared array, so the fixture resets both after each test.
 */
#include "values/NamedColours.h"

#include "persist/CommaText.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kGrey40 = RGB(0x66, 0x66, 0x66);

class NamedColours : public ::testing::Test
{
protected:
    // Without this a spelling such as "gray" would carry over into the next test and change the
    // names it expects.
    void TearDown() override
    {
        GetTermTable().RemoveAll();
        ResetCustomColours();
    }
};

TEST_F(NamedColours, NamesTheFirstPaletteEntryOfAColour)
{
    EXPECT_EQ(ColourName(RGB(0x80, 0x00, 0x80), FALSE), "Dark magenta"); // never "Violet"
    EXPECT_EQ(ColourName(RGB(0xFF, 0x68, 0x20), FALSE), "Orange");
    EXPECT_EQ(ColourName(RGB(1, 2, 3), FALSE), "Custom Colour");
    EXPECT_EQ(ColourName(RGB(1, 2, 3), TRUE), "Custom Color");
    EXPECT_EQ(ColourText(RGB(0, 0, 0xFF)), "Blue");
    // A colour outside the palette becomes hex with red first, though a COLORREF holds red in its
    // lowest byte.
    EXPECT_EQ(ColourText(RGB(1, 2, 3)), "#010203");
    EXPECT_EQ(GetPaletteColour(39), RGB(0x98, 0xFB, 0x98));
    EXPECT_EQ(GetPaletteColourName(39), "Pale green ");
}

TEST_F(NamedColours, NamesFollowTheUsersSpelling)
{
    AddTerm("grey", "grey", 1);
    EXPECT_EQ(ColourName(kGrey40, FALSE), "Grey - 40");
    EXPECT_EQ(ColourText(RGB(0xC0, 0xC0, 0xC0)), "Light grey");
    COLORREF colour = 0;
    EXPECT_TRUE(ParseColourText("GREY - 40", colour));
    EXPECT_EQ(colour, kGrey40);

    // The same term gets a new spelling, and names follow at once with their capital kept.
    AddTerm("grey", "gray", 1);
    EXPECT_EQ(ColourName(kGrey40, TRUE), "Gray - 40");
    colour = 0;
    EXPECT_TRUE(ParseColourText("gray - 40", colour));
    EXPECT_EQ(colour, kGrey40);
    // The form with tildes is understood whatever the user's spelling is; plain "grey" no longer
    // matches once the term is "gray".
    EXPECT_TRUE(ParseColourText("~Grey~ - 40", colour));
    EXPECT_FALSE(ParseColourText("grey - 40", colour));
}

TEST_F(NamedColours, ParsesNamesAndHtmlColours)
{
    COLORREF colour = 7;
    EXPECT_TRUE(ParseColourText("#a0b0c0", colour));
    EXPECT_EQ(colour, RGB(0xA0, 0xB0, 0xC0));
    EXPECT_TRUE(ParseColourText("lavender", colour));
    EXPECT_EQ(colour, RGB(0xE6, 0xE6, 0xFA));
    EXPECT_TRUE(ParseColourText("Default", colour));
    EXPECT_EQ(colour, 0xFF000000u);
    // A refused text leaves the colour untouched, hence the 7 at the end.
    colour = 7;
    EXPECT_FALSE(ParseColourText("Mauve", colour));
    EXPECT_FALSE(ParseColourText("", colour));
    EXPECT_FALSE(ParseColourText(nullptr, colour));
    EXPECT_EQ(colour, 7u);
}

TEST_F(NamedColours, CustomColoursRoundTripAndAFailedReadLeavesWhite)
{
    // The pointer is kept across the reset and the reads below, which work on this same array.
    COLORREF* colours = GetCustomColours();
    EXPECT_EQ(colours[15], RGB(255, 255, 255));
    colours[0] = RGB(1, 2, 3);
    colours[15] = RGB(0xAB, 0xCD, 0xEF);
    const CString text = CustomColoursToText();
    ResetCustomColours();
    ASSERT_TRUE(CustomColoursFromText(text));
    EXPECT_EQ(colours[0], RGB(1, 2, 3));
    EXPECT_EQ(colours[15], RGB(0xAB, 0xCD, 0xEF));

    // 16 items: one colour missing.
    CStringArray items;
    // A full list has 17 items: one leading item, then 16 colours. This one and 15 colours make
    // 16.
    items.Add("a");
    for (int i = 0; i < 15; ++i)
        items.Add("#010203");
    EXPECT_FALSE(CustomColoursFromText(EncodeStringList(items)));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(colours[i], RGB(255, 255, 255)) << i;

    // The count is right now, but the last item is no colour. The 15 before it are taken, and only
    // the last place stays white.
    items.Add("#zzzzzz");
    EXPECT_FALSE(CustomColoursFromText(EncodeStringList(items)));
    EXPECT_EQ(colours[14], RGB(1, 2, 3));
    EXPECT_EQ(colours[15], RGB(255, 255, 255));
}

TEST_F(NamedColours, LightensEachChannelUpToWhite)
{
    // 200 raised by 50 percent is 300 and stops at 255; 100 becomes 150, and a channel of 0 stays
    // 0.
    EXPECT_EQ(LightenColour(RGB(200, 100, 0), 50), RGB(255, 150, 0));
    EXPECT_EQ(LightenHalf(RGB(10, 20, 30)), RGB(15, 30, 45));
    EXPECT_EQ(LightenColour(RGB(10, 20, 30), 0), RGB(10, 20, 30));
}

} // namespace
