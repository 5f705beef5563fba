#include "forms/model/BoxGeometry.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "resources/form_model.h"

#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CBoxSizeSpec Fixed(double inches)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizeFixed;
    spec.m_amount = MakeMeasurement(inches);
    return spec;
}

// A geometry with a name, an id and every position and size setting set away from its reset value.
CBoxGeometry SampleGeometry()
{
    CBoxGeometry geometry;
    geometry.m_name = "Sire, Dam";
    geometry.m_id = 7;
    geometry.m_x.Set(kAnchorAfterBox, Fixed(0.1), 4);
    CBoxSizeSpec ofBox;
    EXPECT_TRUE(ofBox.FromText("ab3,12.5%"));
    geometry.m_y.Set(kAnchorPageEnd, ofBox, 0);
    geometry.m_width = GetStandardSizeSpec(50);
    geometry.m_height = Fixed(2);
    geometry.m_allowPageSpanning = 1;
    geometry.m_stretchHeight = 2;
    geometry.m_background = RGB(0xf0, 0xe0, 0xd0);
    geometry.m_frame.SetSimple(0.01, 0.05, RGB(0, 0, 0xff));
    return geometry;
}

} // namespace

TEST(BoxSizeSpec, TextsOfTheThreeKinds)
{
    MeasurementUnits = 1;
    EXPECT_EQ(Fixed(1).ToText(), "aa25.4 mm");
    MeasurementUnits = 0;
    EXPECT_EQ(GetStandardSizeSpec(50).ToText(), "ap50%");
    CBoxSizeSpec spec;
    ASSERT_TRUE(spec.FromText("ab3,12.5%"));
    EXPECT_EQ(spec.m_kind, kSizePercentOfBox);
    EXPECT_EQ(spec.m_refBoxId, 3);
    EXPECT_EQ(spec.ToText(), "ab3,12.5%");
    ASSERT_TRUE(spec.FromText("aa2.54 cm"));
    EXPECT_EQ(spec.m_amount.Compare(MakeMeasurement(1)), 0);
    MeasurementUnits = 3;
    ASSERT_TRUE(spec.FromText("aa72")); // no unit: the preference's
    MeasurementUnits = 0;
    EXPECT_EQ(spec.m_amount.Compare(MakeMeasurement(1)), 0);
}

TEST(BoxSizeSpec, RefusedTextsLeaveTheSpecCleared)
{
    const std::string forty(40, '9');
    for (const std::string& text : std::vector<std::string>{
             "aa60000000 in", "aa2000000000 mm", "ab0,10%", "ab,10%", "ab3;10%", "ab99999999999,1%", "ax5",
             "a", "", "p50%", "aa1" + std::string(300, '0') + " in", "ap" + forty + "%", "ab3," + forty}) {
        CBoxSizeSpec spec = Fixed(3);
        EXPECT_FALSE(spec.FromText(text.c_str())) << text;
        EXPECT_TRUE(spec.IsEqual(CBoxSizeSpec())) << text;
    }
    CBoxSizeSpec spec;
    EXPECT_FALSE(spec.FromText(nullptr));
    // The largest length it reads can be written back in points, the largest unit.
    ASSERT_TRUE(spec.FromText("aa59000000 in"));
    MeasurementUnits = 3;
    const CString points = spec.ToText();
    MeasurementUnits = 0;
    CBoxSizeSpec read;
    ASSERT_TRUE(read.FromText(points)) << points;
    EXPECT_TRUE(read.IsEqual(spec));
}

TEST(BoxSizeSpec, ComparisonSkipsTheUnusedNumber)
{
    CBoxSizeSpec a = GetStandardSizeSpec(50);
    CBoxSizeSpec b = a;
    b.m_amount = MakeMeasurement(3);
    b.m_refBoxId = 9;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_percent.SetDecimals(2);
    EXPECT_TRUE(a.IsEqual(b));
    b.m_kind = kSizePercentOfBox;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(BoxPositionSpec, AcceptsAndRefusesTexts)
{
    CBoxPositionSpec position;
    ASSERT_TRUE(position.FromText("U4:aa0.1 in"));
    EXPECT_EQ(position.m_anchor, kAnchorAfterBox);
    EXPECT_EQ(position.m_refBoxId, 4);
    EXPECT_EQ(position.ToText(), "U4:aa0.1 in");
    ASSERT_TRUE(position.FromText("p7:ap0%"));
    EXPECT_EQ(position.m_refBoxId, 7);
    EXPECT_EQ(position.ToText(), "p7:ap0%");
    for (LPCTSTR text :
         {"l0:ap5%", "x1:ap5%", "p-1:ap5%", "p1ap5%", "P:ap5%", "u99999999999:ap1%", "p0:x", ""})
        EXPECT_FALSE(CBoxPositionSpec().FromText(text)) << text;
}

TEST(BoxGeometry, ResetGeometryWritesItsFifteenItems)
{
    const CString text = CBoxGeometry().WriteText();
    const CStringArray items = DecodedItems(text);
    const LPCTSTR expected[] = {"b",    "", "", "0", "p0:ap0%", "p0:ap0%", "ap0%",
                                "ap0%", "", "", "f", "f",       "",        "Default"};
    ASSERT_EQ(items.GetSize(), 15);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(items[i], expected[i]) << i;
    EXPECT_EQ(items[14], CFrameStyle().WriteText());
    CBoxGeometry read = SampleGeometry();
    ASSERT_TRUE(read.ReadText(text));
    EXPECT_TRUE(read.IsEqual(CBoxGeometry()));
}

TEST(BoxGeometry, WrittenGeometryReadsBackEqual)
{
    const CBoxGeometry geometry = SampleGeometry();
    CBoxGeometry read;
    ASSERT_TRUE(read.ReadText(geometry.WriteText()));
    EXPECT_TRUE(read.IsEqual(geometry));
    EXPECT_EQ(read.WriteText(), geometry.WriteText());
}

TEST(BoxGeometry, ComparisonOfFlagsNamesAndUnusedIds)
{
    CBoxGeometry a = SampleGeometry();
    CBoxGeometry b = a;
    b.m_allowPageSpanning = 2;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_y.m_distance.m_amount = MakeMeasurement(5); // unused by a percentage
    EXPECT_TRUE(a.IsEqual(b));
    b.m_y.m_refBoxId = 3; // unused by anchor 1, yet compared
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.m_name = "sire, dam";
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(BoxGeometry, VersionsGoByExactItemCount)
{
    CStringArray items = DecodedItems(CBoxGeometry().WriteText());
    items.SetSize(14);
    CBoxGeometry geometry;
    EXPECT_FALSE(geometry.ReadText(EncodeStringList(items))); // "b" with 14
    items[0] = "a";
    items[8] = "0.01 in";
    items[9] = "0.05 in";
    items[12] = "#0000ff";
    ASSERT_TRUE(geometry.ReadText(EncodeStringList(items)));
    CFrameStyle simple;
    simple.SetSimple(0.01, 0.05, RGB(0, 0, 0xff));
    EXPECT_TRUE(geometry.m_frame.IsEqual(simple));
    items.Add("");
    EXPECT_FALSE(geometry.ReadText(EncodeStringList(items))); // "a" with 15
    EXPECT_FALSE(geometry.ReadText("not a list"));
}

TEST(BoxGeometry, FaultsKeepWhatWasReadBefore)
{
    CStringArray items = DecodedItems(SampleGeometry().WriteText());
    items[6] = "ab0,10%";
    CBoxGeometry geometry;
    EXPECT_FALSE(geometry.ReadText(EncodeStringList(items)));
    EXPECT_EQ(geometry.m_name, "Sire, Dam");
    EXPECT_EQ(geometry.m_x.m_refBoxId, 4);
    EXPECT_TRUE(geometry.m_height.IsEqual(CBoxSizeSpec()));
    for (int item : {3, 10, 13, 14}) {
        CStringArray broken = DecodedItems(SampleGeometry().WriteText());
        broken[item] = "-1";
        EXPECT_FALSE(geometry.ReadText(EncodeStringList(broken))) << item;
    }
}

TEST(BoxGeometry, StandardSizesAndFullPage)
{
    EXPECT_EQ(GetStandardSizeSpec(100).ToText(), "ap100%");
    EXPECT_TRUE(GetStandardSizeSpec(104).IsEqual(Fixed(0.25)));
    EXPECT_TRUE(GetStandardSizeSpec(111).IsEqual(Fixed(6)));
    EXPECT_EQ(GetStandardSizeSpec(101).m_kind, kSizeFixed);
    CBoxGeometry geometry = SampleGeometry();
    geometry.SetFullPage();
    EXPECT_EQ(geometry.m_x.ToText(), "p0:aa0 in");
    EXPECT_EQ(geometry.m_y.ToText(), "p0:aa0 in");
    EXPECT_EQ(geometry.m_height.ToText(), "ap100%");
}

TEST(BoxSpecs, ChoiceListsHoldOneChoicePerCode)
{
    const auto countChoices = [](UINT id) {
        CString choices;
        EXPECT_TRUE(choices.LoadString(id));
        int count = 1;
        for (int i = 0; i < choices.GetLength(); ++i)
            count += choices[i] == ',';
        return count;
    };
    EXPECT_EQ(countChoices(IDS_WIDTH_SPEC_CHOICES), kSizePercentOfBox + 1);
    EXPECT_EQ(countChoices(IDS_HEIGHT_SPEC_CHOICES), kSizePercentOfBox + 1);
    EXPECT_EQ(countChoices(IDS_HORIZONTAL_POSITION_CHOICES), kAnchorAfterBox + 1);
    EXPECT_EQ(countChoices(IDS_VERTICAL_POSITION_CHOICES), kAnchorAfterBox + 1);
}
