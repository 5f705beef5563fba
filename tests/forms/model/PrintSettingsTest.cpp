/*
 * Checks the text form of the print settings, a packed list of coded items led by a version
 * letter, and the comparison of two settings objects. Most tests take the block that a new object
 * writes, decode it, change one item or cut the list short, encode it again and read it back.
 * Results are judged by the returned success and also by the fields afterwards, because a failed
 * read may already have changed some of them.
 */
#include "forms/model/PrintSettings.h"

#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

namespace {

// The 28 items of a reset block, to be changed item by item (numbered from 1, the version letter first).
CStringArray ResetItems()
{
    return DecodedItems(CPrintSettings().WriteText());
}

// The number counts from 1, like the item numbers in the failure messages, so item 7 is element 6.
// The other 27 items keep their reset values, which leaves the changed item alone to decide
// whether the block is accepted.
CString WithItem(int number, LPCTSTR value)
{
    CStringArray items = ResetItems();
    items[number - 1] = value;
    return EncodeStringList(items);
}

} // namespace

TEST(PrintSettings, ResetBlockWritesTheDefaultItems)
{
    const CStringArray items = ResetItems();
    const LPCTSTR expected[] = {"h", "",  "t", "",          "",   "0",  "c",       "n",  "t",    "",
                                "a", "f", "",  "a",         "t",  "f",  "100%",    "1-", "0 in", "0 in",
                                "f", "",  "",  "a2,2:1,d0", "72", "0%", "Default", "f"};
    // This has to stop the test, not just report, because the loop below indexes up to 27 and
    // would run past the end of a shorter list.
    ASSERT_EQ(items.GetSize(), 28);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(items[i], expected[i]) << "item " << i + 1;
}

TEST(PrintSettings, EveryValueReadsBack)
{
    CPrintSettings settings;
    settings.m_printerPaperName = "Club-Landscape";
    settings.m_watermarkFromFile = 0;
    settings.m_watermarkFile = "Logos\\crest.pdf";
    settings.m_watermarkFieldCode = "<PictureFileName1>";
    // Too large for a signed 32-bit integer, so the item must be written and read as unsigned.
    settings.m_printerOptions = 4000000000u;
    settings.m_watermarkAlign = kWatermarkSouthWest;
    settings.m_watermarkTiling = kWatermarkTiledCut;
    settings.m_watermarkStretch = 0;
    settings.m_printColours = kColours256;
    settings.m_printSmoothing = 1;
    settings.m_screenColours = kColoursDevice;
    settings.m_screenSmoothing = 0;
    settings.m_usePrintSettingsOnScreen = 1;
    settings.m_magnification = MakePercent(62.5);
    settings.m_watermarkPages = "1-3,7-";
    settings.m_shiftX = MakeMeasurement(-0.25);
    settings.m_shiftY = MakeMeasurement(1.5);
    settings.m_bleed = 1;
    settings.m_description = "A certificate\r\nwith two lines";
    settings.m_formId = "Animal_PedWithNotes";
    settings.m_pageBorder.SetSimple(0.02, 0.1, RGB(0, 0, 128));
    settings.m_dpi = -5;
    settings.m_fade = MakePercent(30);
    settings.m_watermarkColour = RGB(255, 0, 0);
    settings.m_transparent = 1;

    CPrintSettings read;
    ASSERT_TRUE(read.ReadText(settings.WriteText()));
    EXPECT_TRUE(read.IsEqual(settings));
    // The texts are compared as well, since a field that IsEqual overlooked could be lost without
    // the line above noticing. The last check shows that IsEqual does tell these settings from the
    // defaults.
    EXPECT_EQ(read.WriteText(), settings.WriteText());
    EXPECT_FALSE(read.IsEqual(CPrintSettings()));
}

TEST(PrintSettings, OlderVersionsSetOnlyTheValuesTheyHold)
{
    CPrintSettings settings;
    // Version "a" has no item for this value, so it must return to its default: ReadText resets
    // the object before it fills in what the text holds.
    settings.m_printerOptions = 7;
    // A packed list of 2 items with lengths 1 and 13, followed by the items run together: the
    // version letter "a" and "Club-Portrait".
    ASSERT_TRUE(settings.ReadText("a2,1,13,aClub-Portrait"));
    CPrintSettings expected;
    expected.m_printerPaperName = "Club-Portrait";
    EXPECT_TRUE(settings.IsEqual(expected));
    EXPECT_EQ(settings.m_dpi, 72);
    EXPECT_EQ(settings.m_watermarkFromFile, 1);

    // Version "d" holds the items up to 23; the page border and everything after keep their defaults.
    CStringArray items = ResetItems();
    items.SetSize(23);
    items[0] = "d";
    // Item 7 is among the 23 kept, so the change must arrive. The resolution is item 25 and was
    // cut off, so it reads as 72.
    items[6] = "NE";
    ASSERT_TRUE(settings.ReadText(EncodeStringList(items)));
    EXPECT_EQ(settings.m_watermarkAlign, kWatermarkNorthEast);
    EXPECT_EQ(settings.m_dpi, 72);
}

TEST(PrintSettings, VersionAndItemCountMustAgree)
{
    CStringArray items = ResetItems();
    // One item too many for "d", one too few for "h", one too many for "a", then a letter after
    // the current version and a version of two letters, both with the full 28 items.
    for (auto [letter, count] : {std::pair{"d", 24}, {"h", 27}, {"a", 3}, {"i", 28}, {"hh", 28}}) {
        items = ResetItems();
        items.SetSize(count);
        items[0] = letter;
        EXPECT_FALSE(CPrintSettings().ReadText(EncodeStringList(items))) << letter << count;
    }
    EXPECT_FALSE(CPrintSettings().ReadText(""));
    EXPECT_FALSE(CPrintSettings().ReadText("a2,1"));
}

TEST(PrintSettings, ItemsAreReadByTheirCodes)
{
    struct Case
    {
        int item;
        LPCTSTR text;
        // Codes ignore letter case but must match whole, so "y" passes and "yes" fails. Item 6
        // refuses 4294967296, one more than 32 unsigned bits hold. The percentage in item 17 is
        // lenient and takes even "abc", while the measurement in item 19 refuses "wide".
        bool accepted;
    } cases[] = {
        {10, "anything", true},   {13, "anything", true},
        {3, "y", true},           {3, "yes", false},
        {6, " 12", true},         {6, "-1", false},
        {6, "4294967296", false}, {7, "Sw", true},
        {7, "x", false},          {8, "W", true},
        {8, "q", false},          {11, "F", true},
        {11, "2", false},         {17, "75", true},
        {17, "", true},           {17, "abc", true},
        {19, "2.54 cm", true},    {19, "wide", false},
        {24, "z", false},         {25, " -3", true},
        {25, "3-", false},        {25, "99999999999", false},
        {27, "default", true},    {27, "#ff0000", true},
        {27, "#ff00", false},     {27, "ff0000", false},
        {28, "ttt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bool(CPrintSettings().ReadText(WithItem(c.item, c.text))), c.accepted)
            << "item " << c.item << " '" << c.text << "'";

    CPrintSettings settings;
    ASSERT_TRUE(settings.ReadText(WithItem(27, "#ff0000")));
    EXPECT_EQ(settings.m_watermarkColour, RGB(255, 0, 0));
    ASSERT_TRUE(settings.ReadText(WithItem(17, "75")));
    EXPECT_TRUE(NumbersEqual(settings.m_magnification, MakePercent(75)));
    // The object still holds 75 from the read before, so the 0 shows that an empty percentage is
    // read as zero, not skipped or replaced by the default of 100%.
    ASSERT_TRUE(settings.ReadText(WithItem(17, "")));
    EXPECT_TRUE(NumbersEqual(settings.m_magnification, MakePercent(0)));
    ASSERT_TRUE(settings.ReadText(WithItem(3, "y")));
    EXPECT_EQ(settings.m_watermarkFromFile, 1);
}

TEST(PrintSettings, AFaultKeepsWhatWasReadBeforeIt)
{
    CStringArray items = ResetItems();
    items[1] = "Club";
    items[5] = "3";
    // The fault is in item 7. Items 2 and 6 come before it and stay in the object; the good "300"
    // in item 25 comes after it and is never taken, so the resolution is the default.
    items[6] = "bad";
    items[24] = "300";
    CPrintSettings settings;
    EXPECT_FALSE(settings.ReadText(EncodeStringList(items)));
    EXPECT_EQ(settings.m_printerPaperName, "Club");
    EXPECT_EQ(settings.m_printerOptions, 3u);
    EXPECT_EQ(settings.m_dpi, 72);
}

TEST(PrintSettings, FlagsCompareAsOnOrOff)
{
    CPrintSettings one;
    CPrintSettings two;
    // 1 and 2 both mean on, so a plain comparison of the numbers would wrongly call the two
    // objects different.
    two.m_bleed = 2;
    one.m_bleed = 1;
    EXPECT_TRUE(one.IsEqual(two));
    two.m_formId = "Form_Watermark";
    EXPECT_FALSE(one.IsEqual(two));
}
