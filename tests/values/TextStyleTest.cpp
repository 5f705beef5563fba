/*
 * Checks text styles held as one comma-separated description of face, size and flags with colour:
 * parsing, writing back, lookup by name and the test for large dark text. Styles are built through
 * Described, then their fields or the text written from them are compared. Fields are read
 * straight from the style, so the tests also fix what a refused description leaves behind.
 */
#include "values/TextStyle.h"

#include <gtest/gtest.h>

namespace {

// A refused description is recorded as a failure but does not stop the test, so the style is
// returned as far as it was read.
CTextStyle Described(LPCTSTR description)
{
    CTextStyle style;
    EXPECT_TRUE(style.SetDescription(description)) << description;
    return style;
}

} // namespace

TEST(TextStyle, ANewStyleIsTenPointTimesNewRomanWithoutFlags)
{
    const CTextStyle style;
    EXPECT_EQ(style.m_number, 52);
    EXPECT_EQ(style.GetDescription(), "Times New Roman,10,Normal");
    EXPECT_EQ(style.GetDisplayText(), "Times New Roman, 10 pt");
}

TEST(TextStyle, RefusesMalformedDescriptionsKeepingWhatWasRead)
{
    // In turn: nothing at all, no size, no face, a size without digits, digits followed by a
    // letter, and an empty size before a valid flag.
    for (LPCTSTR text : {"", "Arial", ",10", "Arial,x", "Arial,12x,Bold", "Arial,,Bold"}) {
        CTextStyle style;
        EXPECT_FALSE(style.SetDescription(text)) << text;
    }
    CTextStyle style = Described("Courier New,8,Italic Blue");
    // The face is stored before the size is found bad, so Arial replaces Courier New while 8 and
    // Italic stay.
    EXPECT_FALSE(style.SetDescription("Arial,x,Bold"));
    EXPECT_EQ(style.m_face, "Arial");
    EXPECT_EQ(style.m_size, 8);
    EXPECT_EQ(style.m_style.m_flags, CStyleFlags::kItalic); // flags untouched
    EXPECT_FALSE(style.SetDescription(nullptr));
}

TEST(TextStyle, ReadsPlainAndFlaggedDescriptionsAndWritesThemBack)
{
    const CTextStyle plain = Described("Arial,12");
    EXPECT_EQ(plain.m_face, "Arial");
    EXPECT_EQ(plain.m_size, 12);
    EXPECT_EQ(plain.m_style, CStyleFlags());

    const CTextStyle boldRed = Described("Arial,12,Bold Red");
    EXPECT_EQ(boldRed.m_style.m_flags, CStyleFlags::kBold);
    EXPECT_EQ(boldRed.m_style.m_colour, RGB(255, 0, 0));
    EXPECT_EQ(boldRed.GetDescription(), "Arial,12,Bold Red");
    EXPECT_EQ(boldRed.GetDisplayText(), "Arial, 12 pt, Bold, Red");

    // A plain description clears the flags a style had.
    CTextStyle style = boldRed;
    EXPECT_TRUE(style.SetDescription("Arial,9"));
    EXPECT_EQ(style.m_style, CStyleFlags());
    // Flags are written in a fixed order, whatever order they were read in.
    EXPECT_EQ(Described("Courier New,8,FixedWidth Bold").GetDescription(), "Courier New,8,Bold FixedWidth");
}

TEST(TextStyle, LooksUpNamesExactlyAndReadsDescriptionsDirectly)
{
    CNamedStringMap styles;
    styles.SetAt("Default", "Arial,11");
    // This name is itself a valid description. The lookup must give Arial 9 Italic, not the
    // Courier New 20 stored under it.
    styles.SetAt("Arial,9,Italic", "Courier New,20");
    styles.SetAt("Broken", "Arial");

    CTextStyle style;
    EXPECT_TRUE(style.Lookup(styles, "Arial,9,Italic"));
    EXPECT_EQ(style.GetDescription(), "Arial,9,Italic");
    EXPECT_TRUE(style.Lookup(styles, "Default"));
    EXPECT_EQ(style.GetDescription(), "Arial,11,Normal");

    for (LPCTSTR name : {"default", "Default ", "Broken", "Missing", ""}) {
        // Starting from another valid style shows that a failed lookup resets to the default style
        // instead of keeping the old one.
        style = Described("Arial,30,Bold");
        EXPECT_FALSE(style.Lookup(styles, name)) << name;
        EXPECT_EQ(style.GetDescription(), "Times New Roman,10,Normal") << name;
    }
}

TEST(TextStyle, LargeAndDarkNeedsMoreThanSixPointsAndADarkChannel)
{
    EXPECT_TRUE(Described("Arial,7").IsLargeAndDark());
    EXPECT_FALSE(Described("Arial,6").IsLargeAndDark());
    EXPECT_FALSE(Described("Arial,12,White").IsLargeAndDark());
    // One channel at 7f (127) is enough, while 808080 has all three at 128 and fails.
    EXPECT_TRUE(Described("Arial,12,#ff7fff").IsLargeAndDark());
    EXPECT_FALSE(Described("Arial,12,#808080").IsLargeAndDark());
}
