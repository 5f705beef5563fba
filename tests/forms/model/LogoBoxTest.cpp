/*
 * Checks how CLogoBox and the CLogoSpec inside it are stored and compared, and how the spec fills
 * the text areas of the box. The logo mode chooses the source: two global preferences for the
 * default logo, a picture path, or the spec's own custom areas. Further tests cover moving a
 * picture path to a known folder and taking over edited settings. Tests that set the preferences
 * use the LogoPreferences fixture, which resets them.
 */
#include "forms/model/PictureBoxes.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

namespace {

// A valid text has exactly five items, the last being a nested areas text. A positive extraItems
// appends blanks and a negative one cuts from the end, so -1 drops the areas.
CString LogoSpecText(LPCTSTR version, LPCTSTR subject, LPCTSTR mode, int extraItems = 0)
{
    CStringArray items;
    for (LPCTSTR item : {version, subject, mode, "logos\\club.jpg"})
        items.Add(item);
    items.Add(CTextAreas().ToText());
    for (int i = 0; i < extraItems; ++i)
        items.Add("");
    if (extraItems < 0) items.SetSize(items.GetSize() + extraItems);
    return EncodeStringList(items);
}

// The preferences that decide the default logo, restored when the test ends.
class LogoPreferences : public ::testing::Test
{
protected:
    // GoogleTest runs this after a failed assertion too, so both globals are FALSE again for the
    // next test.
    void TearDown() override
    {
        DefaultLogoIsPath = FALSE;
        DefaultLogoIsText = FALSE;
    }

    static CTextAreas DefaultLogoAreas(BOOL isPath, BOOL isText)
    {
        DefaultLogoIsPath = isPath;
        DefaultLogoIsText = isText;
        CTextAreas areas;
        // A new spec is in default logo mode, so its areas depend on nothing but the two
        // preferences set above.
        CLogoSpec().BuildAreaTexts(areas);
        return areas;
    }
};

} // namespace

TEST(LogoBox, NewBoxWritesTheDefaultLogoAndTheSampleCustomLogo)
{
    const CLogoBox box;
    const CStringArray items = DecodedItems(box.WriteText());
    ASSERT_EQ(items.GetSize(), 3);
    EXPECT_EQ(items[0], "a");
    EXPECT_EQ(items[1], box.m_geometry.WriteText());
    // The settings are a list nested inside the box's list and need decoding a second time.
    const CStringArray spec = DecodedItems(items[2]);
    ASSERT_EQ(spec.GetSize(), 5);
    EXPECT_EQ(spec[0], "a");
    EXPECT_EQ(spec[1], "i");
    EXPECT_EQ(spec[2], "d");
    EXPECT_EQ(spec[3], "");
    CTextAreas sample;
    sample.m_texts[0] = "Sample custom logo";
    sample.m_styleNames[0] = "Logo";
    EXPECT_EQ(spec[4], sample.ToText());
    EXPECT_EQ(box.m_geometry.m_name, "Logo");
}

TEST(LogoBox, SettingsModesAndItemCounts)
{
    CLogoSpec spec;
    // The second item is not checked on reading, though "i" is what gets written. Mode "a" is
    // accepted as another letter for the default logo, which is written as "d".
    ASSERT_TRUE(spec.ReadText(LogoSpecText("a", "anything at all", "a")));
    EXPECT_EQ(spec.m_logoMode, CLogoSpec::kDefaultLogo);
    EXPECT_EQ(spec.m_picturePath, "logos\\club.jpg");
    ASSERT_TRUE(spec.ReadText(LogoSpecText("a", "i", "o")));
    EXPECT_EQ(spec.m_logoMode, CLogoSpec::kOtherPicture);
    ASSERT_TRUE(spec.ReadText(LogoSpecText("a", "i", "t")));
    EXPECT_EQ(spec.m_logoMode, CLogoSpec::kCustomLogo);
    // A new spec holds the sample logo in its custom areas, so finding them blank shows that they
    // were replaced from the text.
    EXPECT_TRUE(spec.m_customAreas.IsEqual(CTextAreas()));
    CLogoSpec read;
    ASSERT_TRUE(read.ReadText(spec.WriteText()));
    EXPECT_TRUE(read.IsEqual(spec));

    // Refused are an unknown mode, a capital "D", since mode letters are case-sensitive, another
    // version letter, four or six items in place of five, and an empty text.
    for (const CString& text :
         {LogoSpecText("a", "i", "x"), LogoSpecText("a", "i", "D"), LogoSpecText("b", "i", "d"),
          LogoSpecText("a", "i", "d", -1), LogoSpecText("a", "i", "d", 1), CString("")})
        EXPECT_FALSE(CLogoSpec().ReadText(text)) << LPCTSTR(text);
    CStringArray items = DecodedItems(LogoSpecText("a", "i", "d"));
    // The count and letters are right here; a nested areas text that cannot be read is enough to
    // refuse the whole.
    items[4] = "not areas";
    EXPECT_FALSE(CLogoSpec().ReadText(EncodeStringList(items)));
}

TEST(LogoBox, BoxesDifferingInACustomAreaAreUnequal)
{
    CLogoBox one;
    CLogoBox two;
    EXPECT_TRUE(one.IsEqual(&two));
    // One justification in one area is the only difference, and it must survive both the written
    // text and the clone.
    two.m_logoSpec.m_customAreas.m_justifications[3] = kJustifyRight;
    EXPECT_FALSE(one.IsEqual(&two));
    CLogoBox read;
    ASSERT_TRUE(read.ReadText(two.WriteText()));
    EXPECT_TRUE(read.IsEqual(&two));
    const std::unique_ptr<CConfigObject> clone(two.Clone());
    EXPECT_TRUE(two.IsEqual(clone.get()));
    EXPECT_FALSE(read.ReadText("b3,1,1,1,aaa"));
}

TEST_F(LogoPreferences, DefaultLogoFollowsThePreferences)
{
    // With both preferences on, picture and text go to areas 5 and 8 and area 0 stays blank. With
    // just one on, area 0 holds the single "<$Logo>" field, and with none it holds a notice to the
    // user.
    CTextAreas both = DefaultLogoAreas(TRUE, TRUE);
    EXPECT_EQ(both.m_texts[5], "{p<$LogoPath>}");
    EXPECT_EQ(both.m_styleNames[5], "Logo");
    EXPECT_EQ(both.m_texts[8], "<$LogoText>");
    EXPECT_EQ(both.m_styleNames[8], "Logo");
    for (int area : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_EQ(both.m_texts[area], "") << area;

    for (auto [isPath, isText] : {std::pair{TRUE, FALSE}, {FALSE, TRUE}}) {
        const CTextAreas one = DefaultLogoAreas(isPath, isText);
        EXPECT_EQ(one.m_texts[0], "<$Logo>");
        EXPECT_EQ(one.m_styleNames[0], "Logo");
    }
    const CTextAreas none = DefaultLogoAreas(FALSE, FALSE);
    EXPECT_EQ(none.m_texts[0], "*** Logo not set - select Preferences from the Configure menu to set it ***");
}

TEST_F(LogoPreferences, OtherPictureAndCustomLogo)
{
    CLogoBox box;
    box.m_logoSpec.m_logoMode = CLogoSpec::kOtherPicture;
    box.m_logoSpec.m_picturePath = "logos\\club.jpg";
    // The path goes into the markup as it stands, between "{p" and "}", and the area takes the
    // style "Default" where the default logo uses "Logo".
    box.PrepareForRecord(nullptr, 1);
    EXPECT_EQ(box.m_areaLayout.m_resolvedTexts[0], "{plogos\\club.jpg}");
    CTextAreas areas;
    box.m_logoSpec.BuildAreaTexts(areas);
    EXPECT_EQ(areas.m_styleNames[0], "Default");

    box.m_logoSpec.m_logoMode = CLogoSpec::kCustomLogo;
    // The same areas object is passed again, so each call has to replace what the previous mode
    // left in it.
    box.m_logoSpec.BuildAreaTexts(areas);
    EXPECT_TRUE(areas.IsEqual(box.m_logoSpec.m_customAreas));
    // No mode has the number 7: the areas come out blank and the mode is written as an empty item.
    box.m_logoSpec.m_logoMode = 7;
    box.m_logoSpec.BuildAreaTexts(areas);
    EXPECT_TRUE(areas.IsEqual(CTextAreas()));
    EXPECT_EQ(DecodedItems(box.m_logoSpec.WriteText())[2], "");
}

TEST(LogoBox, RebasePicturePathFromTheFirstFolderFound)
{
    const CString folders[] = {"Logos\\", "Pictures\\"};
    CLogoBox box;
    box.m_logoSpec.m_picturePath = "C:\\Data\\Pictures\\club.jpg";
    box.Notify(folders, 2);
    // Everything before the folder name is dropped and the extension becomes .pvg:
    // "C:\Data\Pictures\club.jpg" turns into "Pictures\club.pvg".
    EXPECT_EQ(box.m_logoSpec.m_picturePath, "Pictures\\club.pvg");
    // Folder names are matched with their case. Without a match the path stays whole, extension
    // included.
    box.m_logoSpec.m_picturePath = "C:\\Data\\pictures\\club.jpg";
    box.Notify(folders, 2);
    EXPECT_EQ(box.m_logoSpec.m_picturePath, "C:\\Data\\pictures\\club.jpg");
    // This path contains both folders; it is cut at "Logos\", which is first in the list, and
    // keeps "Pictures\" below it.
    box.m_logoSpec.m_picturePath = "D:\\Logos\\Pictures\\crest.bmp";
    box.Notify(folders, 2);
    EXPECT_EQ(box.m_logoSpec.m_picturePath, "Logos\\Pictures\\crest.pvg");
}

TEST(LogoBox, AnEditedLogoIsTakenWhenItDiffers)
{
    CLogoBox box;
    CLogoSpec edited;
    // A new spec equals the one in a new box, so nothing is taken and the result is false.
    EXPECT_FALSE(box.ApplyLogoSpec(edited));
    edited.m_logoMode = CLogoSpec::kCustomLogo;
    EXPECT_TRUE(box.ApplyLogoSpec(edited));
    EXPECT_EQ(box.m_logoSpec.m_logoMode, CLogoSpec::kCustomLogo);
}
