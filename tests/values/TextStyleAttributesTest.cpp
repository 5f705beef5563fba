/*
 * Checks text style attributes, which are flag bits and a colour, as they pass from words to
 * values and on to words, a description, markup codes and HTML. Parsing replaces the whole state,
 * and what Format writes must parse back to an equal object, including colour names made of
 * several words. HTML carries fewer of the attributes than the other outputs.
 */
#include "values/TextStyleAttributes.h"

#include "values/NamedColours.h"

#include <gtest/gtest.h>

namespace {

CTextStyleAttributes Parsed(LPCTSTR text)
{
    CTextStyleAttributes attributes;
    attributes.Parse(text);
    return attributes;
}

TEST(TextStyleAttributesTest, ReadsWordsShortFormsAndColours)
{
    struct Case
    {
        LPCTSTR text;
        WORD flags;
        COLORREF colour;
    };
    // A COLORREF keeps red in its lowest byte, so red is 0x0000FF and Indigo, #4B0082 in HTML
    // order, is 0x82004B. An unknown word such as "Sparkly" leaves the automatic colour.
    const Case cases[] = {
        {"", 0, DEFAULT_COLOUR},
        {"Normal", 0, DEFAULT_COLOUR},
        {"nORMAL", 0, DEFAULT_COLOUR},
        {"b i", CTextStyleAttributes::kBold | CTextStyleAttributes::kItalic, DEFAULT_COLOUR},
        {"BOLD", CTextStyleAttributes::kBold, DEFAULT_COLOUR},
        {"uline scaps caps", 0x04 | 0x08 | 0x10, DEFAULT_COLOUR},
        {"Bigger FixedWidth", 0x20 | 0x40, DEFAULT_COLOUR},
        {"Red", 0, 0x0000FF},
        {"bold #00ff00", 0x01, 0x00FF00},
        {"Indigo", 0, 0x82004B},
        {"Sparkly", 0, DEFAULT_COLOUR},
    };
    for (const Case& c : cases) {
        const CTextStyleAttributes attributes = Parsed(c.text);
        EXPECT_EQ(attributes.m_flags, c.flags) << c.text;
        EXPECT_EQ(attributes.m_colour, c.colour) << c.text;
    }
}

TEST(TextStyleAttributesTest, ParsingClearsWhatWasThere)
{
    CTextStyleAttributes attributes = Parsed("Bold Red");
    attributes.Parse("Normal");
    EXPECT_EQ(attributes, CTextStyleAttributes());
}

TEST(TextStyleAttributesTest, WritesWordsInBitOrderThenTheColourAndReadsThemBack)
{
    EXPECT_EQ(CTextStyleAttributes().Format(), "Normal");
    CTextStyleAttributes attributes;
    // The flags are combined in reverse, to show that the words follow the bits and not the order
    // of setting.
    attributes.m_flags = CTextStyleAttributes::kBigger | CTextStyleAttributes::kBold;
    attributes.m_colour = 0x0000FF;
    EXPECT_EQ(attributes.Format(), "Bold Bigger Red");
    // A colour without a name is written as # and hex digits in red, green, blue order.
    attributes.m_colour = RGB(1, 2, 3);
    EXPECT_EQ(attributes.Format(), "Bold Bigger #010203");
    EXPECT_EQ(Parsed(attributes.Format()), attributes);
}

TEST(TextStyleAttributesTest, AColourNameOfSeveralWordsReadsBackAsOneColour)
{
    // Goes through the whole palette, because a name with a space is the case where words and
    // colour could be confused. The flag word before it shows where the colour begins. Colours are
    // compared and not names, so two names for one colour would still pass.
    for (int i = 0; i < kPaletteColourCount; ++i) {
        CTextStyleAttributes attributes;
        attributes.m_flags = CTextStyleAttributes::kItalic;
        attributes.m_colour = GetPaletteColour(i);
        EXPECT_EQ(Parsed(attributes.Format()), attributes) << attributes.Format();
    }
}

TEST(TextStyleAttributesTest, DescribesMarksUpAndRendersHtml)
{
    // The short form "s" means small caps and "a" all caps.
    CTextStyleAttributes attributes = Parsed("b i u s a bigger Red");
    EXPECT_EQ(attributes.Describe(), "Bold, Italic, Underline, Small Caps, All Caps, 1 Pt Bigger, Red");
    // Markup writes the colour in lower-case hex, the HTML methods in upper case. Underline and
    // capitals appear in the markup but get no HTML tag.
    EXPECT_EQ(attributes.MarkupCodes(), "{b+}{i+}{u+}{s+}{c+}{h+1}{r#ff0000}");
    EXPECT_EQ(attributes.HtmlColour(), "FF0000");
    EXPECT_EQ(attributes.HtmlEffects(TRUE), "<font size=\"+1\" color=\"#FF0000\"><b><i>");
    // Closing tags run in the opposite order to the opening ones, to keep the nesting valid.
    EXPECT_EQ(attributes.HtmlEffects(FALSE), "</i></b></font>");
}

TEST(TextStyleAttributesTest, HtmlGivesAFontTagOnlyForSizeOrColour)
{
    // Without a size step or colour there must be no empty font tag, and the closing call must
    // agree.
    EXPECT_EQ(Parsed("Bold").HtmlEffects(TRUE), "<b>");
    EXPECT_EQ(Parsed("Bold").HtmlEffects(FALSE), "</b>");
    EXPECT_EQ(Parsed("Bigger").HtmlEffects(TRUE), "<font size=\"+1\">");
    EXPECT_EQ(Parsed("Red").HtmlEffects(TRUE), "<font color=\"#FF0000\">");
    EXPECT_EQ(Parsed("Underline SmallCaps").HtmlEffects(TRUE), "");
    // Without a colour this still gives black, so it cannot tell whether a colour was chosen.
    EXPECT_EQ(Parsed("Bold").HtmlColour(), "000000");
}

} // namespace
