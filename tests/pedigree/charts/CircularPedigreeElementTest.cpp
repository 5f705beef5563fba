/*
 * Checks how a circular ancestor chart element is created, stored as text, read back and turned
 * into sector texts. The helpers build stored text of a chosen version: the generation table is
 * encoded as a list of its own, and that list becomes one item of the element's list. Reading
 * undoes both levels, and the custom mask then decides which rings carry their own markup and
 * style. Ring 0 is the centre and ring N holds 2^N ancestors, so bit N of the mask belongs to ring
 * N. PrepareForRecord has to run before the sector texts are looked at.
 */
#include "pedigree/charts/CircularPedigreeElement.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/FrameStyle.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

// A stored element of `version` around the settings' text, with the mask and the given custom texts.
CString ElementText(LPCTSTR version, const CString& table, LPCTSTR mask, std::initializer_list<CString> texts,
                    const CBoxGeometry& geometry = CBoxGeometry())
{
    // Items are recognised by position, so this order is the format: version, geometry, table,
    // prefixes, mask, then a markup and a style for each set bit.
    CStringArray items;
    items.Add(version);
    items.Add(geometry.WriteText());
    items.Add(table);
    // The CString makes this a comparison of characters; two LPCTSTR values would compare as
    // addresses. Version "a" goes straight from the table to the mask, so it has four items before
    // the custom texts where the later versions have eight.
    if (CString(version) != "a") {
        for (LPCTSTR prefix : {"Father", "^Father", "Mother", ""})
            items.Add(prefix);
    }
    // The mask is decimal text: "34" is 0x22, which sets bits 1 and 5.
    items.Add(mask);
    for (const CString& text : texts)
        items.Add(text);
    return EncodeStringList(items);
}

CString TableText(int generations)
{
    CGenerationTextTable4 table;
    // The count has to be set before ApplyDefaultSizes, which chooses the sizes by it.
    table.m_nGenerations = generations;
    table.ApplyDefaultSizes();
    return table.WriteText();
}

// The generation table's text of a version, with the items after the generation settings.
CString TableVersionText(LPCTSTR version, std::initializer_list<CString> rest)
{
    CStringArray items;
    items.Add(version);
    // The base settings travel as one nested item, so whatever differs between versions starts at
    // the third item.
    items.Add(CGenerationTextTable2().WriteText());
    for (const CString& item : rest)
        items.Add(item);
    return EncodeStringList(items);
}

// The date of birth, a detail every ring shows.
CStyleValue DateOfBirth()
{
    // The detail is given twice, as a bit of the value and as a parameter entry carrying the same
    // bit number.
    CStyleValue options;
    options.SetBit(kAncestorDateOfBirth, TRUE);
    CStyleOptionParam param;
    param.m_nBit = kAncestorDateOfBirth;
    options.m_params.Add(param.ToText());
    return options;
}

TEST(CircularPedigreeElement, NewElementIsThreeRingsOfTheDefaultSizesNamedAncestors)
{
    CCircularPedigreeElement element;
    EXPECT_EQ(element.GetKindLetter(), 'c');
    EXPECT_EQ(element.m_geometry.m_name, "Ancestors");
    EXPECT_EQ(element.m_table.m_nGenerations, 3);
    // Despite its name, m_totalWidth holds the centre's share in percent: 47 plus rings of 25, 16
    // and 12 makes 100.
    EXPECT_DOUBLE_EQ(element.m_table.m_totalWidth.ToDouble(), 47);
    EXPECT_DOUBLE_EQ(element.m_table.m_widths[2].ToDouble(), 12);
    EXPECT_DOUBLE_EQ(element.m_table.m_lineThickness.ToDouble(), 0.005);
    EXPECT_EQ(element.m_table.m_lineColour, CGenerationTextTable2::kAutomaticColour);
    EXPECT_EQ(element.m_customMask, 0u);
}

TEST(CircularPedigreeElement, DefaultSizesOfEveryCountAddUpToTheWhole)
{
    // Indexed by n - 3. For five generations the centre's 36 and the rings' 16, 15, 13, 11 and 9
    // make 100.
    const double centres[] = {47, 38, 36, 35, 32, 28};
    // One table serves all the counts, so each ApplyDefaultSizes has to replace the widths left by
    // the count before.
    CGenerationTextTable4 table;
    for (int n = 3; n <= 8; ++n) {
        table.m_nGenerations = n;
        table.ApplyDefaultSizes();
        double total = table.m_totalWidth.ToDouble();
        for (int ring = 0; ring < n; ++ring)
            total += table.m_widths[ring].ToDouble();
        EXPECT_DOUBLE_EQ(table.m_totalWidth.ToDouble(), centres[n - 3]) << n;
        EXPECT_DOUBLE_EQ(total, 100) << n;
    }
}

TEST(CircularPedigreeElement, StoredTextItemByItemAndRoundTrip)
{
    CCircularPedigreeElement element;
    element.m_sides.fatherPrefix = "Father";
    element.m_sides.motherCaretPrefix = "Mother";
    element.m_table.m_lineColour = 0x123456;
    // Ring 5 is beyond the three in use: its texts are never written.
    element.m_customMask = 0x1 | 0x4 | 0x20;
    element.m_customMarkup[0] = "<Name>";
    element.m_customStyle[0] = "Big";
    // An empty markup under a set bit is still a custom text: its pair is written and read back
    // like any other.
    element.m_customMarkup[2] = "";
    element.m_customStyle[2] = "Small";
    element.m_customMarkup[5] = "never written";
    CStringArray items;
    ASSERT_TRUE(DecodeStringList(element.WriteText(), items));
    // Eight fixed items and two pairs of texts, for bits 0 and 2.
    ASSERT_EQ(items.GetSize(), 12);
    EXPECT_EQ(items[0], "c");
    EXPECT_EQ(items[1], element.m_geometry.WriteText());
    EXPECT_EQ(items[2], element.m_table.WriteText());
    EXPECT_EQ(items[3], "Father");
    EXPECT_EQ(items[4], "");
    EXPECT_EQ(items[6], "Mother");
    // The mask in memory is 0x25; with three rings in use bit 5 is dropped on writing, which
    // leaves 5.
    EXPECT_EQ(items[7], "5");
    EXPECT_EQ(items[8], "<Name>");
    EXPECT_EQ(items[9], "Big");
    EXPECT_EQ(items[10], "");
    EXPECT_EQ(items[11], "Small");

    CStringArray table;
    ASSERT_TRUE(DecodeStringList(items[2], table));
    ASSERT_EQ(table.GetSize(), 5);
    EXPECT_EQ(table[0], "e");
    // The qualified name calls the base class's own WriteText, not the override that wraps it.
    EXPECT_EQ(table[1], element.m_table.CGenerationTextTable2::WriteText());
    EXPECT_EQ(table[2], CStyleValue().ToText());
    // A COLORREF keeps red in its lowest byte, so 0x123456 has red 56, green 34 and blue 12, and
    // the text puts red first.
    EXPECT_EQ(table[4], "#563412");

    CCircularPedigreeElement read;
    ASSERT_TRUE(read.ReadText(element.WriteText()));
    EXPECT_EQ(read.m_customMask, 5u);
    EXPECT_EQ(read.WriteText(), element.WriteText());
    // Writing left the element's own mask at 0x25, so it is cut to 5 before comparing. The text
    // still held for ring 5 has no bit then and must not count as a difference.
    element.m_customMask = 5;
    EXPECT_TRUE(read.IsEqual(&element));
    // Style names are compared with case: "small" is not "Small".
    read.m_customStyle[2] = "small";
    EXPECT_FALSE(read.IsEqual(&element));
    std::unique_ptr<CConfigObject> copy(element.Clone());
    EXPECT_TRUE(copy->IsEqual(&element));
}

TEST(CircularPedigreeElement, MaskAndCustomTextsMustAgree)
{
    const CString table = TableText(3);
    CCircularPedigreeElement element;
    // The oldest form: four items, no prefixes.
    ASSERT_TRUE(element.ReadText(ElementText("a", table, "0", {})));
    EXPECT_EQ(element.m_sides.fatherPrefix, "");
    EXPECT_EQ(element.m_sides.fatherCaretPrefix, "");
    // Two bits set, one pair of texts.
    EXPECT_FALSE(element.ReadText(ElementText("c", table, "3", {"x", "y"})));
    // The two empty strings are ring 1's pair and count in full, so two bits find their four
    // texts.
    ASSERT_TRUE(element.ReadText(ElementText("c", table, "3", {"x", "y", "", ""})));
    EXPECT_EQ(element.m_sides.fatherCaretPrefix, "^Father");
    // Ring 5 is beyond three rings: its bit is cleared before the texts are counted.
    ASSERT_TRUE(element.ReadText(ElementText("c", table, "34", {"<Name>", "Big"})));
    EXPECT_EQ(element.m_customMask, 2u);
    EXPECT_EQ(element.m_customMarkup[1], "<Name>");
    CCircularPedigreeElement again;
    ASSERT_TRUE(again.ReadText(element.WriteText()));
    EXPECT_TRUE(again.IsEqual(&element));
    // Bit 5 is cleared first, so a single pair is expected and the second one is left over, which
    // refuses the text.
    EXPECT_FALSE(element.ReadText(ElementText("c", table, "34", {"<Name>", "Big", "x", "y"})));
    EXPECT_FALSE(element.ReadText(ElementText("c", table, "two", {})));
    for (LPCTSTR bad : {"", "x", "d"})
        EXPECT_FALSE(element.ReadText(bad)) << bad;
    // Fewer items than the version's header.
    CStringArray shortList;
    // Four items would satisfy version "a", but "c" needs its eight before any custom texts.
    shortList.Add("c");
    shortList.Add(CBoxGeometry().WriteText());
    shortList.Add(table);
    shortList.Add("0");
    EXPECT_FALSE(element.ReadText(EncodeStringList(shortList)));
}

TEST(CircularPedigreeElement, OlderVersionsTakeTheirLinesFromTheFrame)
{
    CBoxGeometry framed;
    // The first thickness and the colour are the values expected to turn up in the table below.
    framed.m_frame.SetSimple(0.01, 0.004, 0x0000FF);
    for (LPCTSTR version : {"a", "b"}) {
        CCircularPedigreeElement element;
        ASSERT_TRUE(element.ReadText(ElementText(version, TableText(4), "0", {}, framed))) << version;
        // The nested table brings its own thickness of 0.005, yet for these versions the frame's
        // 0.01 wins, and the frame then goes back to its default so that the line is not kept
        // twice.
        EXPECT_DOUBLE_EQ(element.m_table.m_lineThickness.ToDouble(), 0.01) << version;
        EXPECT_EQ(element.m_table.m_lineColour, 0x0000FFu) << version;
        EXPECT_TRUE(element.m_geometry.m_frame.IsEqual(CFrameStyle())) << version;
    }
    CCircularPedigreeElement element;
    ASSERT_TRUE(element.ReadText(ElementText("c", TableText(4), "0", {}, framed)));
    EXPECT_TRUE(element.m_geometry.m_frame.IsEqual(framed.m_frame));
    EXPECT_DOUBLE_EQ(element.m_table.m_lineThickness.ToDouble(), 0.005);
}

TEST(CircularPedigreeElement, GenerationTableVersions)
{
    const CString style = CStyleValue().ToText();
    struct Case
    {
        CString text;
        bool read;
    };
    // After the base settings "a", "b" and "d" take one item, "c" four and "e" three; a wrong
    // number of items, an unreadable number or colour, or an unknown letter refuses the text.
    const Case cases[] = {
        {TableVersionText("a", {"5"}), true},
        {TableVersionText("b", {"1F"}), true},
        {TableVersionText("c", {"1", "0", "0", "0"}), true},
        {TableVersionText("c", {"1", "0", "0"}), false},
        {TableVersionText("d", {style}), true},
        {TableVersionText("e", {style, "0.01", "#FF0000"}), true},
        {TableVersionText("e", {style, "0.01", "red-ish"}), false},
        {TableVersionText("e", {style, "thick", "#FF0000"}), false},
        {TableVersionText("e", {style, "0.01"}), false},
        {TableVersionText("f", {style}), false},
    };
    for (const Case& c : cases) {
        // A fresh table for each case keeps a refused read from affecting the next one.
        CGenerationTextTable4 table;
        table.ResetCircularDefaults();
        EXPECT_EQ(table.ReadText(c.text) != FALSE, c.read) << c.text.GetString();
    }
    CGenerationTextTable4 older;
    ASSERT_TRUE(older.ReadText(TableVersionText("a", {"5"})));
    // The single number of version "a" lands in the centre style's first mask, and the line keeps
    // its default thickness.
    EXPECT_EQ(older.m_centreStyle.m_masks[0], 5u);
    EXPECT_DOUBLE_EQ(older.m_lineThickness.ToDouble(), 0.005);
}

TEST(CircularPedigreeElement, GenerationCountOutsideThreeToEightIsRefused)
{
    // The settings can hold 32 generations, but the element has texts for eight rings and draws 2^N
    // sectors a ring.
    for (int generations : {0, 2, 9, 32}) {
        CCircularPedigreeElement element;
        EXPECT_FALSE(element.ReadText(ElementText("c", TableText(generations), "0", {}))) << generations;
    }
    CCircularPedigreeElement element;
    // 511 sets bits 0 to 8, the centre and eight rings, so nine pairs of texts have to follow.
    ASSERT_TRUE(element.ReadText(ElementText(
        "c", TableText(8), "511", {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""})));
    element.PrepareForRecord(nullptr, 0);
    // The rings hold 2 + 4 + ... + 256 = 510 ancestors; the centre is not among them.
    EXPECT_EQ(element.m_ancestorTexts.size(), 510u);
}

TEST(CircularPedigreeElement, DefaultRingTextsJoinDetailsByTheRingsRoom)
{
    // From ring 3 on the name has one G fewer than the ring number, so ring 8 has seven. The
    // centre's name leaves out the generation count.
    EXPECT_EQ(CircularRingStyleName(1, 3), "Circular - 3G Parents");
    EXPECT_EQ(CircularRingStyleName(2, 4), "Circular - 4G G-Parents");
    EXPECT_EQ(CircularRingStyleName(3, 5), "Circular - 5G GG-P");
    EXPECT_EQ(CircularRingStyleName(8, 8), "Circular - 8G GGGGGGG-P");
    EXPECT_EQ(CircularRingStyleName(0, 6), "Circular - Middle");
    // A ring beyond the count has no style name.
    EXPECT_EQ(CircularRingStyleName(4, 3), "");

    const CStyleValue options = DateOfBirth();
    const CString name =
        BuildAncestorNameMarkup(options, kNameMissingWrapper | kNameHighlightTitles, "", "^");
    // The preset style shows whether a call wrote to it or left it alone.
    CString markup, style = "kept";
    MakeDefaultRingTexts(2, 3, options, markup, &style);
    // An inner ring puts its details on a new line, while the outermost ring below keeps them on
    // the name's line after a colon and takes the outer set of fields.
    EXPECT_EQ(markup, name + "[e,\r\n,[m" +
                          BuildAncestorFieldsMarkup(options, kFieldsCircularInner, FALSE, 0, "", "", 1) +
                          "]]");
    EXPECT_EQ(style, "Circular - 3G G-Parents");
    MakeDefaultRingTexts(3, 3, options, markup, &style);
    EXPECT_EQ(markup, name + "[:e:, :[m" +
                          BuildAncestorFieldsMarkup(options, kFieldsCircularOuter, FALSE, 0, "", "", 2) +
                          "]]");
    EXPECT_EQ(style, "Circular - 3G GG-P");
    // Beyond the count: the name alone, the style left.
    style = "kept";
    MakeDefaultRingTexts(5, 3, options, markup, &style);
    EXPECT_EQ(markup, name);
    EXPECT_EQ(style, "kept");
    // No details: the name alone.
    MakeDefaultRingTexts(1, 3, CStyleValue(), markup, &style);
    EXPECT_EQ(markup,
              BuildAncestorNameMarkup(CStyleValue(), kNameMissingWrapper | kNameHighlightTitles, "", "^"));
    MakeDefaultRingTexts(0, 3, options, markup, &style);
    // The centre's text opens with a conditional line break where the rings open with the name.
    EXPECT_EQ(markup.Left(4), "[\r\nj");
    EXPECT_EQ(style, "Circular - Middle");
}

TEST(CircularPedigreeElement, CustomRingWithEmptyMarkupGivesEmptySectors)
{
    CCircularPedigreeElement element;
    // Bit 2 makes ring 2 custom while its markup stays empty, and that emptiness must not fall
    // back to the default text.
    element.m_table.ApplyDefaultDetails(0);
    element.m_customMask = 0x4;
    element.m_customStyle[2] = "Mine";
    element.PrepareForRecord(nullptr, 0);
    // 8 + 4 + 2 sectors, stored from the outermost ring inwards, so ring 2 takes indexes 8 to 11.
    ASSERT_EQ(element.m_ancestorTexts.size(), 14u);
    // Ring 3's eight sectors first, then ring 2's four, then the parents.
    for (size_t i = 8; i < 12; ++i)
        EXPECT_EQ(element.m_ancestorTexts[i], "") << i;
    CString markup;
    // Either output may be null when the caller wants just the other.
    element.GetRingTexts(3, &markup, nullptr);
    EXPECT_EQ(element.m_ancestorTexts[0], markup);
    EXPECT_FALSE(markup.IsEmpty());
    CString style;
    element.GetRingTexts(2, nullptr, &style);
    EXPECT_EQ(style, "Mine");
}

TEST(CircularPedigreeElement, InstalledMakerMakesTheElementForC)
{
    // Registers the maker for 'c', which both creation calls below depend on.
    InstallAncestorTreeElement();
    std::unique_ptr<CFormBox> box = CreateFormBox('c');
    EXPECT_NE(dynamic_cast<CCircularPedigreeElement*>(box.get()), nullptr);
    CChartSubject subject;
    subject.generations = 5;
    subject.sides.motherCaretPrefix = "Mother";
    box = CreateChartElement('c', subject);
    const auto* chart = dynamic_cast<CCircularPedigreeElement*>(box.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_table.m_nGenerations, 5);
    // The fifth ring's 9 shows that the sizes for five generations were applied along with the
    // count.
    EXPECT_DOUBLE_EQ(chart->m_table.m_widths[4].ToDouble(), 9);
    EXPECT_EQ(chart->m_sides.motherCaretPrefix, "Mother");
    subject.generations = 40;
    // Assigning to box destroys the element that chart points to, so chart must not be used from
    // here on. A count of 40 is limited to 8 here, whereas reading stored text refuses a count out
    // of range.
    box = CreateChartElement('c', subject);
    EXPECT_EQ(dynamic_cast<CCircularPedigreeElement&>(*box).m_table.m_nGenerations, 8);
}

} // namespace
