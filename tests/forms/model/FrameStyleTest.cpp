/*
 * Exercises how CFrameStyle is written, read, compared and turned into insets. Texts of versions
 * "a" to "c" are built item by item by the helpers and encoded with EncodeStringList, while "d"
 * texts come from WriteText itself. ReadText picks the layout from the leading letter and insists
 * on the item count that goes with it. Results are judged through IsEqual, through single fields,
 * or by decoding the text again. One test switches the global MeasurementUnits and has to put it
 * back.
 */
#include "forms/model/FrameStyle.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"

#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

namespace {

// A style unlike both reference styles in one field only.
CFrameStyle StyleWithDpi96OnLine5()
{
    // One differing field is enough to rule out the two-item text of the reference styles, so
    // WriteText has to write this style in full.
    CFrameStyle style;
    style.m_lines[5].dpi = 96;
    return style;
}

// The items of a version "a", "b" or "c" text: the flags, paddings, every line's fields and every
// corner's fields of that version.
CStringArray VersionDecodedItems(char version)
{
    // The order matters, since the items are told apart by position. With nine lines and four
    // corners the counts come to 7 + 9*5 + 4*7 = 80 for "a", 7 + 9*8 + 4*9 = 115 for "b" and 7 +
    // 9*9 + 4*10 = 128 for "c".
    CStringArray items;
    items.Add(CString(version, 1));
    for (LPCTSTR flag : {"t", "t", "t", "t"})
        items.Add(flag);
    items.Add("0.1 in");
    items.Add("0.1 in");
    for (int line = 0; line < kFrameLineCount; ++line) {
        for (LPCTSTR item : {"0.01 in", "w", "#ff0000", "Solid", "t"})
            items.Add(item);
        // Versions "b" and "c" put three more items after the five of each line, and "c" adds a
        // flag after those.
        if (version != 'a') {
            for (LPCTSTR item : {"100%", "96", "0%"})
                items.Add(item);
        }
        if (version == 'c') items.Add("f");
    }
    for (int corner = 0; corner < kFrameCornerCount; ++corner) {
        for (LPCTSTR item : {"Rectangle", "0.1 in", "Default", "0 in", "0 in", "0 in", "0 in"})
            items.Add(item);
        if (version != 'a') {
            for (LPCTSTR item : {"100%", "0%"})
                items.Add(item);
        }
        if (version == 'c') items.Add("f");
    }
    return items;
}

// The items of a version with the first item replaced and the list cut or padded to `count`.
CString VersionText(char version, LPCTSTR letter, int count)
{
    CStringArray items = VersionDecodedItems(version);
    // The letter is set apart from the body, so a complete "c" body can be offered under a letter
    // such as "e" that does not belong to it.
    items[0] = letter;
    // Growing a CStringArray appends empty strings, so a count of 81 for version "a" gives one
    // blank item too many.
    items.SetSize(count);
    return EncodeStringList(items);
}

} // namespace

TEST(FrameStyle, ReferenceStylesWriteTwoItemsAndReadBackEqual)
{
    // Item 1 is the style number: "0" for no frame and "1" for the single line. Nothing else is
    // stored for these two.
    EXPECT_EQ(DecodedItems(CFrameStyle().WriteText())[1], "0");
    EXPECT_EQ(DecodedItems(CFrameStyle().WriteText()).GetSize(), 2);
    const CString single = GetSingleLineFrameStyle().WriteText();
    EXPECT_EQ(DecodedItems(single).GetSize(), 2);
    EXPECT_EQ(DecodedItems(single)[0], "d");
    EXPECT_EQ(DecodedItems(single)[1], "1");
    CFrameStyle read;
    ASSERT_TRUE(read.ReadText(single));
    EXPECT_TRUE(read.IsEqual(GetSingleLineFrameStyle()));
    // The same object still holds the single-line style, so this read also shows that earlier
    // values are replaced.
    ASSERT_TRUE(read.ReadText(CFrameStyle().WriteText()));
    EXPECT_TRUE(read.IsEqual(GetNoFrameStyle()));
}

TEST(FrameStyle, FullStyleWrites129ItemsAndReadsBackEqual)
{
    CFrameStyle style = StyleWithDpi96OnLine5();
    // Any non-zero edge flag counts as on in IsEqual, so the comparison below does not depend on
    // the 2 coming back as a 2.
    style.m_rightEdge = 2;
    style.m_lines[0].width = MakeMeasurement(0.0125);
    style.m_lines[0].colour = RGB(0x12, 0xab, 0xff);
    // FindFrameShape does not know this name, so the element must survive as plain text and not as
    // a shape index.
    style.m_lines[0].element = "Std-Ribbon";
    style.m_lines[0].magnification = MakePercent(12.5);
    style.m_corners[kCornerSouthEast].padY = MakeMeasurement(0.3);
    style.m_corners[kCornerSouthEast].transparent = 0;
    const CString text = style.WriteText();
    // That is the 128 items of version "c" and the style number at item 1, here "2" for a style
    // written in full.
    EXPECT_EQ(DecodedItems(text).GetSize(), 129);
    EXPECT_EQ(DecodedItems(text)[1], "2");
    CFrameStyle read;
    ASSERT_TRUE(read.ReadText(text));
    EXPECT_TRUE(read.IsEqual(style));
    // IsEqual overlooks some differences, such as 1 against 2 in a flag; writing the read style
    // again must still give the identical text.
    EXPECT_EQ(read.WriteText(), text);
}

TEST(FrameStyle, MillimetreTextReadsBackUnderInches)
{
    CFrameStyle style;
    style.SetSimple(0.0125, 0.5, RGB(0, 0, 0));
    // WriteText takes its unit from this global. It is put back to inches before the first
    // assertion, so a failure cannot leave it changed, and the read must then rely on the " mm" in
    // the text.
    MeasurementUnits = 1;
    const CString text = style.WriteText();
    MeasurementUnits = 0;
    EXPECT_NE(text.Find(" mm"), -1);
    CFrameStyle read;
    ASSERT_TRUE(read.ReadText(text));
    EXPECT_TRUE(read.IsEqual(style));
}

TEST(FrameStyle, SimpleStyleWithoutWidthKeepsOnlyPadding)
{
    CFrameStyle style;
    // A width of zero leaves the four edges off but still stores the padding. The style therefore
    // equals neither reference style and takes the full 129 items.
    style.SetSimple(0, 0.02, RGB(0, 0, 0));
    EXPECT_EQ(style.m_topEdge + style.m_rightEdge + style.m_bottomEdge + style.m_leftEdge, 0);
    EXPECT_EQ(style.m_padX.Compare(MakeMeasurement(0.02)), 0);
    EXPECT_FALSE(style.IsEqual(GetNoFrameStyle()));
    EXPECT_FALSE(style.IsEqual(GetSingleLineFrameStyle()));
    EXPECT_EQ(DecodedItems(style.WriteText()).GetSize(), 129);
}

TEST(FrameStyle, VersionsGoByExactItemCount)
{
    // The body is built for `version`, then given `letter` and `count`. The cases pair a right
    // count with one item more or less, and finally offer 128 items under "e" and under "d",
    // neither of which accepts that count.
    struct Case
    {
        char version;
        LPCTSTR letter;
        int count;
        bool reads;
    } cases[] = {{'a', "a", 80, true},   {'a', "a", 81, false}, {'b', "b", 115, true},
                 {'b', "b", 114, false}, {'c', "c", 128, true}, {'c', "c", 129, false},
                 {'c', "e", 128, false}, {'c', "d", 128, false}};
    for (const Case& c : cases) {
        // The style starts out changed, so a refused text must reset it to pass the check below;
        // leaving it alone would fail.
        CFrameStyle style = StyleWithDpi96OnLine5();
        EXPECT_EQ(bool(style.ReadText(VersionText(c.version, c.letter, c.count))), c.reads)
            << c.letter << c.count;
        if (!c.reads) {
            EXPECT_TRUE(style.IsEqual(CFrameStyle())) << c.letter << c.count;
        }
    }
    CStringArray d2 = DecodedItems(StyleWithDpi96OnLine5().WriteText());
    d2.SetSize(128);
    CFrameStyle style;
    EXPECT_FALSE(style.ReadText(EncodeStringList(d2))); // "2" needs exactly 129 items
    // The two-item form works for numbers 0 and 1 as written by the reference styles, but not for
    // 3.
    CStringArray d3;
    d3.Add("d");
    d3.Add("3");
    EXPECT_FALSE(style.ReadText(EncodeStringList(d3)));
    EXPECT_TRUE(style.IsEqual(CFrameStyle()));
    EXPECT_FALSE(style.ReadText(""));
    EXPECT_FALSE(style.ReadText("not a list"));
}

TEST(FrameStyle, VersionAKeepsPictureDefaults)
{
    CStringArray items = VersionDecodedItems('a');
    ASSERT_EQ(items.GetSize(), 80);
    CFrameStyle style;
    ASSERT_TRUE(style.ReadText(EncodeStringList(items)));
    EXPECT_EQ(style.m_padY.Compare(MakeMeasurement(0.1)), 0);
    for (const CFrameLine& line : style.m_lines) {
        EXPECT_EQ(line.tiling, kTiledWhole);
        EXPECT_EQ(line.colour, RGB(0xff, 0, 0));
        EXPECT_EQ(line.magnification.Compare(MakePercent(100)), 0);
        // Version "a" has no item for the resolution, so it falls to 72, not to the 96 that the
        // "b" and "c" lists carry. Magnification, fade and transparency are filled in the same
        // way.
        EXPECT_EQ(line.dpi, 72);
        EXPECT_EQ(line.stretch, 1);
        EXPECT_EQ(line.fade.Compare(MakePercent(0)), 0);
        EXPECT_EQ(line.transparent, 1);
    }
    for (const CFrameCorner& corner : style.m_corners) {
        EXPECT_EQ(corner.element, "Rectangle");
        EXPECT_EQ(corner.magnification.Compare(MakePercent(100)), 0);
        EXPECT_EQ(corner.fade.Compare(MakePercent(0)), 0);
        EXPECT_EQ(corner.transparent, 1);
    }
}

TEST(FrameStyle, ItemReadersAcceptAndRefuse)
{
    // Item 8 of version "a" is line 0's tiling, item 9 its colour, item 1 the top edge flag, item 5
    // the horizontal padding.
    struct Case
    {
        // "W" shows that tiling letters ignore case. "#12345" has five hex digits, one short of a
        // colour. 4294967296 is 2 to the power 32, one more than an unsigned 32-bit number holds,
        // and is refused like the far larger value; "in" is a unit without a number.
        int item;
        LPCTSTR text;
        bool reads;
    } cases[] = {{8, "W", true},
                 {8, "x", false},
                 {9, "default", true},
                 {9, "#12345", false},
                 {1, "i", true},
                 {1, "yes", false},
                 {5, "1000000000000000000000000000000 in", false},
                 {5, "4294967296 in", false},
                 {5, "in", false}};
    for (const Case& c : cases) {
        // Each case spoils or varies a single item of a fresh valid list, so the outcome can only
        // come from that item.
        CStringArray items = VersionDecodedItems('a');
        items[c.item] = c.text;
        CFrameStyle style;
        EXPECT_EQ(bool(style.ReadText(EncodeStringList(items))), c.reads) << c.text;
    }
    CStringArray items = VersionDecodedItems('a');
    items[8] = "W";
    items[9] = "default";
    CFrameStyle style;
    ASSERT_TRUE(style.ReadText(EncodeStringList(items)));
    EXPECT_EQ(style.m_lines[0].tiling, kTiledWhole);
    // The word "default" becomes a value with its top byte set, which no RGB() colour has, so it
    // cannot be confused with a real colour.
    EXPECT_EQ(style.m_lines[0].colour, 0xFF000000u);
}

TEST(FrameStyle, ComparisonTakesFlagsAsOnOrOffAndElementsExactly)
{
    CFrameStyle one;
    CFrameStyle two;
    one.m_topEdge = 1;
    two.m_topEdge = 2;
    EXPECT_TRUE(one.IsEqual(two));
    // IsEqual compares element names with their case, whereas FindFrameShape below ignores it.
    two.m_lines[0].element = "solid";
    EXPECT_FALSE(one.IsEqual(two));
    // Starting at -1 proves that the index 0 is written by the call. The pointer may also be left
    // out, as in the "Std-Ribbon" lookup.
    int shape = -1;
    EXPECT_TRUE(FindFrameShape("solid", &shape));
    EXPECT_EQ(shape, 0);
    EXPECT_TRUE(FindFrameShape("HOLLOW ellipse", &shape));
    EXPECT_EQ(shape, 3);
    EXPECT_FALSE(FindFrameShape("Std-Ribbon"));
    one.m_padX = MakeMeasurement(0.5);
    two = one;
    // The number of decimals affects how a measurement is shown, not its value, so the styles stay
    // equal.
    two.m_padX.SetDecimals(3);
    EXPECT_TRUE(one.IsEqual(two));
}

TEST(FrameStyle, InsetsCountLinesPaddingAndCornerPadding)
{
    // The arguments are the horizontal and vertical resolution in pixels per inch: 15 pixels at
    // 600 are 0.025 inch.
    EXPECT_EQ(GetSingleLineFrameStyle().GetInsets(600, 600).left, 15);
    const CFrameInsets single = GetSingleLineFrameStyle().GetInsets(600, 600);
    EXPECT_EQ(single.top, 15);
    EXPECT_EQ(single.right, 15);
    EXPECT_EQ(single.bottom, 15);

    CFrameStyle style;
    style.m_corners[kCornerSouthEast].padY = MakeMeasurement(0.3);
    style.m_corners[kCornerSouthEast].padX = MakeMeasurement(0.2);
    // A corner's padding counts towards both sides it touches, padY for the south side and padX
    // for the east.
    EXPECT_DOUBLE_EQ(style.GetSideInset(kCompassSouth), 0.3);
    EXPECT_DOUBLE_EQ(style.GetSideInset(kCompassEast), 0.2);
    EXPECT_DOUBLE_EQ(style.GetSideInset(kCompassNorth), 0);
    const CFrameInsets insets = style.GetInsets(100, 200);
    // The two resolutions differ so that swapped axes would show: 0.2 * 100 = 20 across and 0.3 *
    // 200 = 60 down.
    EXPECT_EQ(insets.right, 20);
    EXPECT_EQ(insets.bottom, 60);
    EXPECT_EQ(insets.left, 0);
}

TEST(FrameStyle, CornerCodesMapToCornerIndexes)
{
    EXPECT_EQ(CornerIndexFromCode(kCompassNorthWest), kCornerNorthWest);
    EXPECT_EQ(CornerIndexFromCode(kCompassNorthEast), kCornerNorthEast);
    EXPECT_EQ(CornerIndexFromCode(kCompassSouthWest), kCornerSouthWest);
    EXPECT_EQ(CornerIndexFromCode(kCompassSouthEast), kCornerSouthEast);
    // Plain north is a side, not a corner, yet it gives the north-west index, so a caller cannot
    // tell from the result that the code was no corner.
    EXPECT_EQ(CornerIndexFromCode(kCompassNorth), kCornerNorthWest);
}
