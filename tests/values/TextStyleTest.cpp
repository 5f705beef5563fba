#include "forms/render/DefaultTextStyles.h"
#include "values/TextStyle.h"

#include <gtest/gtest.h>

namespace {

CTextStyle Described(LPCTSTR description)
{
    CTextStyle style;
    EXPECT_TRUE(style.SetDescription(description)) << description;
    return style;
}

CString DefaultDescription(LPCTSTR name)
{
    CNamedStringMap styles;
    AddMissingDefaultTextStyles(styles);
    CString description;
    styles.Lookup(name, description);
    return description;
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
    for (LPCTSTR text : {"", "Arial", ",10", "Arial,x", "Arial,12x,Bold", "Arial,,Bold"}) {
        CTextStyle style;
        EXPECT_FALSE(style.SetDescription(text)) << text;
    }
    CTextStyle style = Described("Courier New,8,Italic Blue");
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
    EXPECT_EQ(Described("Courier New,8,FixedWidth Bold").GetDescription(), "Courier New,8,Bold FixedWidth");
}

TEST(TextStyle, LooksUpNamesExactlyAndReadsDescriptionsDirectly)
{
    CNamedStringMap styles;
    styles.SetAt("Default", "Arial,11");
    styles.SetAt("Arial,9,Italic", "Courier New,20");
    styles.SetAt("Broken", "Arial");

    CTextStyle style;
    EXPECT_TRUE(style.Lookup(styles, "Arial,9,Italic"));
    EXPECT_EQ(style.GetDescription(), "Arial,9,Italic");
    EXPECT_TRUE(style.Lookup(styles, "Default"));
    EXPECT_EQ(style.GetDescription(), "Arial,11,Normal");

    for (LPCTSTR name : {"default", "Default ", "Broken", "Missing", ""}) {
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
    EXPECT_TRUE(Described("Arial,12,#ff7fff").IsLargeAndDark());
    EXPECT_FALSE(Described("Arial,12,#808080").IsLargeAndDark());
}

TEST(DefaultTextStyles, ListsTheGeneralStylesAroundThePedigreeAndCircularFamilies)
{
    CStringArray names;
    GetDefaultTextStyleNames(names);
    ASSERT_EQ(names.GetSize(), kDefaultTextStyleCount);
    EXPECT_EQ(names[0], "Default");
    EXPECT_EQ(names[5], "Report Group Header");
    EXPECT_EQ(names[6], "3G - Gen. Titles");
    EXPECT_EQ(names[7], "3G - Parents Label");
    EXPECT_EQ(names[6 + 105], "Circular - 3G Parents");
    EXPECT_EQ(names[6 + 105 + 33], "Circular - Middle");
    EXPECT_EQ(names[6 + 105 + 34], "Pedigree - Name");
    EXPECT_EQ(names[kDefaultTextStyleCount - 1], "Ancestor Entry - GGG-P");

    int pedigree = 0, circular = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        pedigree += names[i].GetLength() > 1 && names[i][1] == 'G' ? 1 : 0;
        circular += names[i].Find("Circular - ") == 0 ? 1 : 0;
    }
    EXPECT_EQ(pedigree, 105);
    EXPECT_EQ(circular, 34);
}

TEST(DefaultTextStyles, EveryDefaultReadsAndTheFamiliesHaveTheirSizes)
{
    CNamedStringMap styles;
    AddMissingDefaultTextStyles(styles);
    EXPECT_EQ(styles.GetCount(), kDefaultTextStyleCount); // no name given twice
    CStringArray names;
    GetDefaultTextStyleNames(names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CTextStyle style;
        EXPECT_TRUE(style.Lookup(styles, names[i])) << names[i];
    }
    EXPECT_EQ(DefaultDescription("3G - Parents Name"), "Times New Roman,18");
    EXPECT_EQ(DefaultDescription("8G - GGGGGGG-P Label"), "Arial,3,Italic");
    EXPECT_EQ(DefaultDescription("6G - GG-P Details"), "Times New Roman,6");
    EXPECT_EQ(DefaultDescription("Circular - 8G GGGGGGG-P"), "Times New Roman,3");
    EXPECT_EQ(DefaultDescription("Circular - 6G Parents"), "Times New Roman,9");
    EXPECT_EQ(DefaultDescription("Text Form"), "Courier New,10,FixedWidth");
    EXPECT_EQ(DefaultDescription("3G - GGG-P Name"), "");
}

TEST(DefaultTextStyles, AddingDefaultsKeepsTheDatabasesOwnStyles)
{
    CNamedStringMap styles;
    styles.SetAt("Default", "Arial,14,Bold");
    styles.SetAt("My Style", "Arial,9");
    AddMissingDefaultTextStyles(styles);
    EXPECT_EQ(styles.GetCount(), kDefaultTextStyleCount + 1);
    CString description;
    ASSERT_TRUE(styles.Lookup("Default", description));
    EXPECT_EQ(description, "Arial,14,Bold");
}
