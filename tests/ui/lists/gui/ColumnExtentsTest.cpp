// The stored column widths: their settings text, read as outside input, and the settings group.

#include "ui/lists/gui/ColumnExtents.h"

#include "persist/ProfileValues.h"
#include "persist/SettingsGroups.h"

#include <gtest/gtest.h>

TEST(ColumnExtents, SettingsTextIsReadWholeOrNotAtAll)
{
    const struct
    {
        const char* text;
        int first; // width of "a_x", 0 when the map came out empty
        int second;
    } cases[] = {
        {"2,a_x=50,b_y=70", 50, 70},
        {"1,a_x=50,b_y=70", 50, 0}, // the count says how many are read
        {"3,a_x=50,b_y=70", 0, 0},  // fewer entries than the count
        {"", 0, 0},                 // no value
        {"x,a_x=50", 0, 0},         // the count is not a number
        {"2,a_x=50,b_y=-7", 0, 0},  // nor is every width positive
        {"2,a_x=50,b_y=7x", 0, 0},
        {"2,a_x=50,b_y", 0, 0},
        {"2,a_x=50,b_y=999999999", 0, 0},
        {"-1", 0, 0},
        {"2, a_x=50,b_y=70", 0, 70}, // a space belongs to the key
    };
    for (const auto& c : cases) {
        StoreColumnExtent("a_x", 1);
        ParseColumnExtents(c.text);
        EXPECT_EQ(LookupColumnExtent("a_x"), c.first) << c.text;
        EXPECT_EQ(LookupColumnExtent("b_y"), c.second) << c.text;
    }
    ParseColumnExtents("2,b_y=70,a_x=50");
    EXPECT_EQ(FormatColumnExtents(), "2,a_x=50,b_y=70");
    ClearColumnExtents();
    EXPECT_EQ(FormatColumnExtents(), "0");
}

TEST(ColumnExtents, NewWidthsMarkTheSettingsAndUnstorableKeysLiveForTheRunOnly)
{
    ClearColumnExtents();
    SettingsChanged = FALSE;
    StoreColumnExtent("list_name", 80);
    EXPECT_TRUE(SettingsChanged);
    SettingsChanged = FALSE;
    StoreColumnExtent("list_name", 80);
    EXPECT_FALSE(SettingsChanged) << "the same width again";

    StoreColumnExtent("list_a,b", 30);
    StoreColumnExtent("list_c=d", 40);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(LookupColumnExtent("list_a,b"), 30);
    EXPECT_EQ(FormatColumnExtents(), "1,list_name=80");
    ClearColumnExtents();
}

TEST(ColumnExtents, SettingsGroupSavesAndLoadsTheMap)
{
    ClearColumnExtents();
    StoreColumnExtent("pedigree_sire", 120);
    StoreColumnExtent("pedigree_dam", 95);
    ExchangeListWindowSettings(nullptr, 0);
    EXPECT_EQ(GetProfileLongString("ListWindows", "Extents", ""), "2,pedigree_dam=95,pedigree_sire=120");
    ClearColumnExtents();
    ExchangeListWindowSettings(nullptr, 1);
    EXPECT_EQ(LookupColumnExtent("pedigree_sire"), 120);
    EXPECT_EQ(LookupColumnExtent("pedigree_dam"), 95);
    ClearColumnExtents();
    SettingsChanged = FALSE;
}
