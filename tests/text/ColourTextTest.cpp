/*
 * Checks colours written as HTML text, which parses back to the same colour, and as bare hex
 * digits, where the default colour cannot be told from black.
 */
#include "text/ColourText.h"

#include <gtest/gtest.h>

TEST(ColourText, HtmlTextIsLowerCaseHexOrDefault)
{
    EXPECT_EQ(ColourToHtml(RGB(255, 128, 0)), "#ff8000");
    EXPECT_EQ(ColourToHtml(DEFAULT_COLOUR), "Default");
    EXPECT_EQ(ColourToHtml(0), "#000000");

    const std::pair<LPCTSTR, COLORREF> cases[] = {
        {"#FF8000", RGB(255, 128, 0)}, {"#ff8000", RGB(255, 128, 0)}, {"#0a0B0c", RGB(10, 11, 12)},
        {"default", DEFAULT_COLOUR},   {"DEFAULT", DEFAULT_COLOUR},
    };
    for (const auto& [text, expected] : cases) {
        COLORREF colour = 1;
        EXPECT_TRUE(ParseHtmlColour(text, colour)) << text;
        EXPECT_EQ(colour, expected) << text;
    }
}

TEST(ColourText, ParseHtmlColourRejectsMalformedTexts)
{
    for (LPCTSTR text : {(LPCTSTR) nullptr, "", "#FF80", "#FF80001", "FF8000", "ff8000#", "#GG8000",
                         "#ff 800", "Defaults"}) {
        // A refused text must leave the caller's colour as it was, here the 1.
        COLORREF colour = 1;
        EXPECT_FALSE(ParseHtmlColour(text, colour)) << (text ? text : "(null)");
        EXPECT_EQ(colour, 1u);
    }
}

TEST(ColourText, HexTextIsRedFirstWithDefaultAsBlack)
{
    EXPECT_EQ(ColourToHex(DEFAULT_COLOUR), "000000");
    // The top byte does not reach the text, and all bits set is not taken for the default.
    EXPECT_EQ(ColourToHex(0xFFFFFFFF), "FFFFFF");
    // RGB keeps red in the lowest byte, so printing the number as it stands would give CDAB01.
    EXPECT_EQ(ColourToHex(RGB(1, 0xAB, 0xCD)), "01ABCD");
}
