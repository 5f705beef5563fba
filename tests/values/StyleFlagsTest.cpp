/*
 * Checks a set of text style bits with one colour as it is read from words and written as words,
 * display text, markup and HTML tags. The outputs differ on purpose in what they carry, so a style
 * read back from its words can have lost a bit. The cases build their styles through one helper
 * and compare whole texts.
 */
#include "values/StyleFlags.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

CStyleFlags Flags(WORD bits, COLORREF colour = DEFAULT_COLOUR)
{
    CStyleFlags flags;
    flags.m_flags = bits;
    flags.m_colour = colour;
    return flags;
}

} // namespace

TEST(StyleFlags, NoFlagsWithTheAutomaticColourIsNormalAndWritesNothingElse)
{
    const CStyleFlags none;
    EXPECT_EQ(none.ToText(), "Normal");
    EXPECT_EQ(none.GetDisplayText(), "");
    EXPECT_EQ(none.GetMarkup(), "");
    EXPECT_EQ(none.GetHtmlFontTags(TRUE), "");
    EXPECT_EQ(none.GetHtmlFontTags(FALSE), "");
    // The automatic colour has a hex form here, yet the font tags above leave it out.
    EXPECT_EQ(none.GetHtmlColour(), "000000");
}

TEST(StyleFlags, ReadsKeywordsInAnyCaseAndTheRestAsOneColourName)
{
    // Words that are no keyword are joined into one colour name, which is how "Dark red" survives
    // its space. An unknown name falls back to the automatic colour without losing the flags.
    struct Case
    {
        const char* text;
        WORD flags;
        COLORREF colour;
    } cases[] = {
        {"b i U", 7, DEFAULT_COLOUR},
        {"normal", 0, DEFAULT_COLOUR},
        {"", 0, DEFAULT_COLOUR},
        {"Bold Purple", 1, DEFAULT_COLOUR}, // no such colour: automatic
        {"Bold Dark red", 1, RGB(0x8B, 0, 0)},
        {"uline  scaps caps bigger FixedWidth", 4 | 8 | 16 | 32 | 64, DEFAULT_COLOUR},
        {"Italic #0a0B0c", 2, RGB(0x0A, 0x0B, 0x0C)},
        {"Default s", 8, DEFAULT_COLOUR},
    };
    for (const Case& c : cases) {
        // All bits and a colour are set first, so anything FromText fails to clear shows up.
        CStyleFlags flags = Flags(0xFF, kRed);
        flags.FromText(c.text);
        EXPECT_EQ(flags.m_flags, c.flags) << c.text;
        EXPECT_EQ(flags.m_colour, c.colour) << c.text;
    }
    CStyleFlags flags = Flags(0xFF, kRed);
    flags.FromText(nullptr);
    EXPECT_EQ(flags, CStyleFlags());
}

TEST(StyleFlags, WritesItsWordsInBitOrderAndReadsThemBack)
{
    const CStyleFlags boldFixedBlue = Flags(1 | 64, kBlue);
    // Only the stored words mention the fixed width; display text and markup skip bit 64.
    EXPECT_EQ(boldFixedBlue.ToText(), "Bold FixedWidth Blue");
    EXPECT_EQ(boldFixedBlue.GetDisplayText(), "Bold, Blue");
    EXPECT_EQ(boldFixedBlue.GetMarkup(), "{b+}{r#0000ff}");

    const CStyleFlags all = Flags(0xFF, RGB(1, 2, 3));
    EXPECT_EQ(all.ToText(), "Bold Italic Underline SmallCaps AllCaps Bigger FixedWidth #010203");
    EXPECT_EQ(all.GetDisplayText(),
              "Bold, Italic, Underline, Small Caps, All Caps, 1 Pt Bigger, Custom Colour");
    EXPECT_EQ(all.GetMarkup(), "{b+}{i+}{u+}{s+}{c+}{h+1}{r#010203}");

    CStyleFlags readBack;
    readBack.FromText(all.ToText());
    // 0x7F is 0xFF without bit 128, which has no word.
    EXPECT_EQ(readBack, Flags(0x7F, RGB(1, 2, 3))); // one size smaller is never stored
    // With only that bit set the text is empty and not "Normal", since the flags are not zero.
    EXPECT_EQ(Flags(CStyleFlags::kSmaller).ToText(), "");
}

// Size and colour share one font tag, and the closing call must leave out the same tags as the
// opening one.
TEST(StyleFlags, HtmlTagsOpenFontThenBoldThenItalicAndCloseInReverse)
{
    const CStyleFlags italicSmaller = Flags(2 | 128);
    EXPECT_EQ(italicSmaller.GetHtmlFontTags(TRUE), "<font size=\"-1\"><i>");
    EXPECT_EQ(italicSmaller.GetHtmlFontTags(FALSE), "</i></font>");

    const CStyleFlags boldBiggerRed = Flags(1 | 32, kRed);
    EXPECT_EQ(boldBiggerRed.GetHtmlFontTags(TRUE), "<font size=\"+1\" color=\"#FF0000\"><b>");
    EXPECT_EQ(boldBiggerRed.GetHtmlFontTags(FALSE), "</b></font>");

    EXPECT_EQ(Flags(32 | 128).GetHtmlFontTags(TRUE), ""); // the steps cancel: no font tag
    EXPECT_EQ(Flags(32 | 128, kBlue).GetHtmlFontTags(TRUE), "<font color=\"#0000FF\">");
    // Underline, both kinds of capitals and fixed width have no HTML tag here.
    EXPECT_EQ(Flags(4 | 8 | 16 | 64).GetHtmlFontTags(TRUE), "");
}
