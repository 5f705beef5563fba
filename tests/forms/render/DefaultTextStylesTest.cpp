/*
 * Checks the built-in text styles: the order of their names, the font description each one has,
 * and how AddMissingDefaultTextStyles fills a map without replacing what is there. The names and
 * the descriptions come from separate calls, so one test looks up every listed name in the filled
 * map.
 */
#include "forms/render/DefaultTextStyles.h"
#include "values/TextStyle.h"

#include <gtest/gtest.h>

namespace {

CString DefaultDescription(LPCTSTR name)
{
    CNamedStringMap styles;
    AddMissingDefaultTextStyles(styles);
    // Stays empty if the name is not found, which the check for a name outside the families relies
    // on.
    CString description;
    styles.Lookup(name, description);
    return description;
}

} // namespace

TEST(DefaultTextStyles, ListsTheGeneralStylesAroundThePedigreeAndCircularFamilies)
{
    CStringArray names;
    GetDefaultTextStyleNames(names);
    ASSERT_EQ(names.GetSize(), kDefaultTextStyleCount);
    EXPECT_EQ(names[0], "Default");
    EXPECT_EQ(names[5], "Report Group Header");
    EXPECT_EQ(names[6], "3G - Gen. Titles");
    EXPECT_EQ(names[7], "3G - Parents Label");
    // Six general styles come first, then 105 pedigree styles at 6 to 110 and 34 circular ones at
    // 111 to 144. A style added to a family moves all that follow it.
    EXPECT_EQ(names[6 + 105], "Circular - 3G Parents");
    EXPECT_EQ(names[6 + 105 + 33], "Circular - Middle");
    EXPECT_EQ(names[6 + 105 + 34], "Pedigree - Name");
    EXPECT_EQ(names[kDefaultTextStyleCount - 1], "Ancestor Entry - GGG-P");

    int pedigree = 0, circular = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // The length is tested first so that the second character is read only where there is one.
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
    // A repeated name would overwrite its own entry and leave the map smaller than the count.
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
    // "Default" was there already and is not counted twice, so only "My Style" comes on top.
    EXPECT_EQ(styles.GetCount(), kDefaultTextStyleCount + 1);
    CString description;
    ASSERT_TRUE(styles.Lookup("Default", description));
    EXPECT_EQ(description, "Arial,14,Bold");
}
