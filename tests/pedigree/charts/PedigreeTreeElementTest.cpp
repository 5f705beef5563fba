/*
 * Exercises the ancestor tree box without drawing anything: its defaults, its stored text, cloning
 * and creation by kind letter. The stored text is a string list of version, geometry, style, side
 * prefixes, custom text mask and then the custom texts themselves. Well-formed and malformed lists
 * are built by hand and passed to ReadText, while WriteText output is decoded and read back.
 * Ancestor texts are not part of that list; PrepareForRecord builds them. The last test changes
 * the shared table of box makers, so it removes its entry before ending.
 */
#include "pedigree/charts/PedigreeTreeElement.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/model/FrameStyle.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "persist/CommaText.h"

#include <gtest/gtest.h>

namespace {

CString Encode(const CStringArray& items)
{
    return EncodeStringList(items);
}

CTextAreas CustomText(LPCTSTR text)
{
    CTextAreas areas;
    areas.m_texts[0] = text;
    return areas;
}

// A stored element of `version` around the settings, with the mask and the given custom texts.
CString ElementText(LPCTSTR version, const CGenerationTextTable3& style, LPCTSTR mask,
                    std::initializer_list<CString> customTexts, const CBoxGeometry& geometry = CBoxGeometry())
{
    CStringArray items;
    items.Add(version);
    items.Add(geometry.WriteText());
    items.Add(style.WriteText());
    // Version "a" has no prefix items, so its mask directly follows the style. The CString makes
    // this a comparison of text rather than of pointers.
    if (CString(version) != "a") {
        // The order is father, father caret, mother, mother caret, as the round trip test reads
        // them back.
        for (LPCTSTR prefix : {"Father", "^Father", "Mother", ""})
            items.Add(prefix);
    }
    // The mask goes in as given, unchecked against the number of custom texts, so that tests can
    // make the two disagree.
    items.Add(mask);
    for (const CString& text : customTexts)
        items.Add(text);
    return Encode(items);
}

TEST(PedigreeTreeElement, NewElementIsAThreeGenerationTableNamedAncestors)
{
    CPedigreeTreeElement element;
    EXPECT_EQ(element.GetKindLetter(), 'r');
    EXPECT_EQ(element.m_geometry.m_name, "Ancestors");
    EXPECT_EQ(element.m_style.m_nGenerations, 3);
    EXPECT_EQ(element.m_customTextMask, 0u);
    EXPECT_TRUE(element.m_ancestorTexts.empty());
}

TEST(PedigreeTreeElement, StoredTextItemByItemAndRoundTrip)
{
    CPedigreeTreeElement element;
    element.m_style.m_nGenerations = 4;
    element.m_style.ResetWidths();
    element.m_sides.fatherPrefix = "Father";
    element.m_sides.motherCaretPrefix = "Mother";
    element.m_customTextMask = 0x2 | 0x20; // generation 5 is beyond the four in use
    element.m_customTexts[1] = CustomText("<Name>");
    element.m_customTexts[5] = CustomText("never written");
    CStringArray items;
    ASSERT_TRUE(DecodeStringList(element.WriteText(), items));
    // Version, geometry, style, four prefixes and mask make eight items, and the one custom text
    // still in use makes nine. The assertion also guards the indexed reads below.
    ASSERT_EQ(items.GetSize(), 9);
    EXPECT_EQ(items[0], "c");
    EXPECT_EQ(items[1], element.m_geometry.WriteText());
    EXPECT_EQ(items[2], element.m_style.WriteText());
    EXPECT_EQ(items[3], "Father");
    EXPECT_EQ(items[4], "");
    EXPECT_EQ(items[5], "");
    EXPECT_EQ(items[6], "Mother");
    EXPECT_EQ(items[7], "2");
    EXPECT_EQ(items[8], CustomText("<Name>").ToText());

    CPedigreeTreeElement read;
    ASSERT_TRUE(read.ReadText(element.WriteText()));
    EXPECT_EQ(read.WriteText(), element.WriteText());
    EXPECT_EQ(read.m_customTextMask, 2u);
    // Reading dropped the 0x20 bit, so the masks are aligned before comparing. The text for
    // generation 5 still differs, yet equality is expected: a text without its mask bit does not
    // count.
    element.m_customTextMask = 2;
    EXPECT_TRUE(read.IsEqual(&element));
    read.m_customTexts[1].m_texts[0] = "<Sex>";
    EXPECT_FALSE(read.IsEqual(&element));
}

TEST(PedigreeTreeElement, MaskBitsBeyondTheGenerationsAreClearedBeforeCounting)
{
    CGenerationTextTable3 style;
    style.m_nGenerations = 4;
    const CString custom = CustomText("x").ToText();
    CPedigreeTreeElement element;
    // Bits 1 and 6: only generation 1 is in use, so one custom text follows.
    EXPECT_TRUE(element.ReadText(ElementText("c", style, "66", {custom})));
    // 66 is 64 + 2; with four generations the 64 is dropped and 2 remains.
    EXPECT_EQ(element.m_customTextMask, 2u);
    EXPECT_EQ(element.m_sides.fatherCaretPrefix, "^Father");
    // The number of texts must match the cleared mask, so two texts are refused although the
    // stored mask had two bits.
    EXPECT_FALSE(element.ReadText(ElementText("c", style, "66", {custom, custom})));
    // Mask 3 has two bits in use and needs two texts.
    EXPECT_FALSE(element.ReadText(ElementText("c", style, "3", {custom})));
    EXPECT_FALSE(element.ReadText(ElementText("c", style, "-1", {})));
    // Here the count is right, but the text itself does not parse.
    EXPECT_FALSE(element.ReadText(ElementText("c", style, "2", {"not areas"})));
}

TEST(PedigreeTreeElement, GenerationCountOutsideThreeToEightIsRefused)
{
    for (int generations : {0, 2, 9, 32}) {
        CGenerationTextTable3 style;
        style.m_nGenerations = generations;
        CPedigreeTreeElement element;
        EXPECT_FALSE(element.ReadText(ElementText("c", style, "0", {}))) << generations;
    }
    CGenerationTextTable3 eight;
    eight.m_nGenerations = 8;
    CPedigreeTreeElement element;
    ASSERT_TRUE(element.ReadText(ElementText("c", eight, "0", {})));
    element.PrepareForRecord(nullptr, 0);
    // Each generation doubles the last: 2 + 4 + ... + 256 = 510 slots, built even without a
    // register.
    EXPECT_EQ(element.m_ancestorTexts.size(), 510u);
}

TEST(PedigreeTreeElement, OlderVersionsTakeTheirLinesFromTheFrame)
{
    CGenerationTextTable3 style;
    CPedigreeTreeElement element;
    ASSERT_TRUE(element.ReadText(ElementText("a", style, "0", {})));
    EXPECT_EQ(element.m_sides.fatherPrefix, "");
    EXPECT_EQ(element.m_sides.fatherCaretPrefix, "");

    CBoxGeometry framed;
    framed.m_frame.SetSimple(0.01, 0.004, 0x0000FF);
    ASSERT_TRUE(element.ReadText(ElementText("b", style, "0", {}, framed)));
    EXPECT_DOUBLE_EQ(element.m_style.m_lineThickness.ToDouble(), 0.01);
    EXPECT_EQ(element.m_style.m_lineColour, 0x0000FFu);
    EXPECT_DOUBLE_EQ(element.m_style.m_spacing.ToDouble(), 0.004);
    // The line settings move from the frame into the style, leaving a default frame behind.
    EXPECT_TRUE(element.m_geometry.m_frame.IsEqual(CFrameStyle()));
    EXPECT_EQ(element.m_sides.fatherPrefix, "Father");

    for (LPCTSTR bad : {"", "x", "d"})
        EXPECT_FALSE(element.ReadText(bad)) << bad;
}

TEST(PedigreeTreeElement, CloneCopiesBuiltTextsOnlyWhenThereAreAny)
{
    CPedigreeTreeElement element;
    std::unique_ptr<CConfigObject> copy(element.Clone());
    EXPECT_TRUE(static_cast<CPedigreeTreeElement&>(*copy).m_ancestorTexts.empty());
    element.PrepareForRecord(nullptr, 0);
    copy.reset(element.Clone());
    // Three generations give 2 + 4 + 8 = 14 slots.
    EXPECT_EQ(static_cast<CPedigreeTreeElement&>(*copy).m_ancestorTexts.size(), 14u);
    EXPECT_TRUE(copy->IsEqual(&element));
}

TEST(PedigreeTreeElement, InstalledMakerMakesTheElementForR)
{
    InstallAncestorTreeElement();
    std::unique_ptr<CFormBox> box = CreateFormBox('r');
    EXPECT_NE(dynamic_cast<CPedigreeTreeElement*>(box.get()), nullptr);

    // A wizard's chart of a mating's father: his ancestors in both halves, five generations.
    CChartSubject subject;
    subject.generations = 5;
    subject.sides.fatherPrefix = subject.sides.fatherCaretPrefix = subject.sides.motherPrefix =
        subject.sides.motherCaretPrefix = "Father";
    box = CreateChartElement('r', subject);
    // This points into the object box owns, so it is invalid once box is reassigned.
    const auto* chart = dynamic_cast<CPedigreeTreeElement*>(box.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->m_style.m_nGenerations, 5);
    EXPECT_DOUBLE_EQ(chart->m_style.m_widths[4].ToDouble(), 25);
    EXPECT_EQ(chart->m_sides.motherCaretPrefix, "Father");
    subject.generations = 40;
    box = CreateChartElement('r', subject);
    // A subject's count is clamped to 8, whereas ReadText refuses one out of range.
    EXPECT_EQ(dynamic_cast<CPedigreeTreeElement&>(*box).m_style.m_nGenerations, 8);

    // A null maker removes the entry; the letter then yields some other kind of box that still
    // reports 'r'.
    InstallFormBoxMaker('r', nullptr);
    box = CreateFormBox('r');
    EXPECT_EQ(dynamic_cast<CPedigreeTreeElement*>(box.get()), nullptr);
    EXPECT_EQ(box->GetKindLetter(), 'r');
}

} // namespace
