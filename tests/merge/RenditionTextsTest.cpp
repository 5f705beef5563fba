/*
 * Checks how the flag, text and multi-line renditions are stored, compared, scaled and drawn.
 * Their stored form is a packed list that opens with a version letter and the nested text of the
 * base part; later versions append elements, and a list of the wrong length for its letter is
 * refused. Lengths are written in the unit chosen by the global MeasurementUnits, so tests that
 * compare written text set it first.
 */
#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"

#include "tests/merge/PackedList.h"
#include "persist/PreferenceValues.h"
#include "text/CaseConversion.h"

#include <gtest/gtest.h>

namespace {
// The base part is itself a packed list and goes into the outer list as a single element.
const CString kBase = Packed({"b", Packed({"a"}), "0"});
} // namespace

TEST(RenditionBool, WritesItsGraphicsAndRefusesCodesOutsideTheSix)
{
    CRenditionBool bool_;
    EXPECT_EQ(Packed({"a", kBase, "0", "2", "2"}), bool_.WriteText());
    // The codes come in the order true, false, not given. Three different values show that none
    // are swapped.
    EXPECT_TRUE(bool_.ReadText(Packed({"a", kBase, "5", "4", "3"})));
    EXPECT_EQ(5, bool_.m_nTrueGraphic);
    EXPECT_EQ(4, bool_.m_nFalseGraphic);
    EXPECT_EQ(3, bool_.m_nNotGivenGraphic);
    // The bad code stands in the middle place: one past the highest, one below zero, one that is
    // no number and an empty one. A fresh object each time keeps the cases apart.
    for (const char* bad : {"6", "-1", "x", ""})
        EXPECT_FALSE(CRenditionBool().ReadText(Packed({"a", kBase, "0", bad, "2"}))) << bad;
    // One code too few, then a version letter this kind does not know.
    EXPECT_FALSE(CRenditionBool().ReadText(Packed({"a", kBase, "0", "2"})));
    EXPECT_FALSE(CRenditionBool().ReadText(Packed({"b", kBase, "0", "2", "2"})));
}

TEST(RenditionText, ReadsVersionAWithoutCaseAndBWithIt)
{
    MeasurementUnits = 0;
    CRenditionText text;
    EXPECT_EQ(Packed({"b", kBase, "0.25 in", "0.1 in", "", "0", "n"}), text.WriteText());

    // 2147483648 is 2^31, the top bit of the flags, so it must be read as an unsigned number. A
    // size without a unit is taken in inches here.
    ASSERT_TRUE(text.ReadText(Packed({"a", kBase, "0.5", "0", "n/a", "2147483648"})));
    EXPECT_EQ(kTextCells, text.m_nFlags);
    EXPECT_EQ(CaseConversionNone, text.m_nCaseConversion);
    EXPECT_EQ("n/a", text.m_strTextIfNotGiven);
    EXPECT_EQ(0.5, text.m_cellSize.ToDouble());

    ASSERT_TRUE(text.ReadText(Packed({"b", kBase, "1 cm", "0.1", "", "0", "U"})));
    EXPECT_EQ(CaseConversionUpper, text.m_nCaseConversion);
    // 1 cm is about 0.3937 inch; the tolerance allows for the rounding of the stored size.
    EXPECT_NEAR(1 / 2.54, text.m_cellSize.ToDouble(), 1e-5);

    // In order: version b without its case letter, version a with one, a size that is no number,
    // an unknown flag bit and an unknown case letter.
    for (const CString& bad :
         {Packed({"b", kBase, "0.5", "0", "", "0"}), Packed({"a", kBase, "0.5", "0", "", "0", "n"}),
          Packed({"b", kBase, "wide", "0", "", "0", "n"}), Packed({"b", kBase, "0.5", "0", "", "1", "n"}),
          Packed({"b", kBase, "0.5", "0", "", "0", "q"})})
        EXPECT_FALSE(CRenditionText().ReadText(bad)) << bad;
}

TEST(RenditionText, EmptyValueDrawsTheNotGivenTextInItsCase)
{
    CRenditionText text;
    text.m_strTextIfNotGiven = "n/a";
    text.m_nCaseConversion = CaseConversionUpper;
    // The case conversion comes after the replacement, so the text for an empty value is converted
    // too.
    EXPECT_EQ("N/A", text.TextToDraw(""));
    EXPECT_EQ("GIVEN", text.TextToDraw("given"));
}

TEST(RenditionMultiText, OlderVersionsKeepTheJoinTextAndCase)
{
    MeasurementUnits = 0;
    CRenditionMultiText multi;
    // Version a has neither join text nor case, so the defaults must hold. 1073741824 is 2^30, the
    // word-wrap flag.
    ASSERT_TRUE(multi.ReadText(Packed({"a", kBase, "0.3", "0", "0.4", "0", "", "1073741824"})));
    EXPECT_EQ(", ", multi.m_strJoinText);
    EXPECT_EQ(CaseConversionNone, multi.m_nCaseConversion);
    EXPECT_EQ(kMultiTextWordWrap, multi.m_nFlags);

    // Version b adds the join text, version c the case letter after it.
    ASSERT_TRUE(multi.ReadText(Packed({"b", kBase, "0.3", "0", "0.4", "0", "", "0", "/"})));
    EXPECT_EQ("/", multi.m_strJoinText);
    ASSERT_TRUE(multi.ReadText(Packed({"c", kBase, "0.3", "0", "0.4", "0", "", "0", "/", "t"})));
    EXPECT_EQ(CaseConversionTitle, multi.m_nCaseConversion);

    for (const CString& bad : {Packed({"c", kBase, "0.3", "0", "0.4", "0", "", "0", "/"}),
                               Packed({"a", kBase, "0.3", "0", "0.4", "0", "", "1"}),
                               Packed({"c", kBase, "0.3", "0", "0.4", "0", "", "0", "/", "x"})})
        EXPECT_FALSE(CRenditionMultiText().ReadText(bad)) << bad;
}

TEST(Renditions, WriteReadRoundTripsAndEqualityCoversEveryField)
{
    // The round trip runs under the other unit setting, and the last line of the test puts the
    // global back.
    MeasurementUnits = 1;
    CRenditionMultiText multi;
    multi.m_nNumber = 9;
    multi.m_cellWidth.FromDouble(0.3);
    // A line break inside a text must survive the packing.
    multi.m_strTextIfNotGiven = "none\r\nhere";
    multi.m_nFlags = kMultiTextCells | kMultiTextJoinLines;
    multi.m_strJoinText = " / ";
    multi.m_nCaseConversion = CaseConversionToggle;
    CRenditionMultiText read;
    ASSERT_TRUE(read.ReadText(multi.WriteText()));
    EXPECT_TRUE(read == multi);
    EXPECT_EQ(multi.WriteText(), read.WriteText());
    // This assigns the value it already has, so the gap is the only difference left for the
    // comparison to find.
    read.m_strJoinText = " / ";
    read.m_gapY.FromDouble(0.3);
    EXPECT_FALSE(read == multi);

    CRenditionText text;
    text.m_nCaseConversion = CaseConversionSentence;
    text.m_strTextIfNotGiven = "Not given";
    CRenditionText textRead;
    ASSERT_TRUE(textRead.ReadText(text.WriteText()));
    EXPECT_TRUE(textRead == text);
    // Only the case of one letter differs, and that must count.
    textRead.m_strTextIfNotGiven = "not given";
    EXPECT_FALSE(textRead == text);
    MeasurementUnits = 0;
}

TEST(Renditions, ScaleTakesWidthsAcrossAndHeightsDown)
{
    CRenditionMultiText multi;
    multi.Scale(2, 3);
    // The defaults are 0.25 for sizes and 0.1 and 0.2 for the gaps. Widths double, heights triple:
    // 0.25 * 3 = 0.75. The product 0.2 * 3 is not exact in binary, hence the tolerance.
    EXPECT_EQ(0.5, multi.m_cellWidth.ToDouble());
    EXPECT_EQ(0.2, multi.m_gapX.ToDouble());
    EXPECT_EQ(0.75, multi.m_lineHeight.ToDouble());
    EXPECT_NEAR(0.6, multi.m_gapY.ToDouble(), 1e-9);
    CRenditionText text;
    text.Scale(2, 3);
    // A text rendition has only a cell width and gap, so the factor for heights leaves them alone.
    EXPECT_EQ(0.5, text.m_cellSize.ToDouble());
    EXPECT_EQ(0.2, text.m_cellGap.ToDouble());
}

TEST(RenditionBool, ShapesFollowTheSmallerSideWithIntegerDivisions)
{
    const CRect rect(100, 200, 160, 230); // 60 wide, 30 high
    const SFlagGraphicShape tick = ShapeFlagGraphic(kGraphicTick, rect);
    // The shorter side is 30, and 30 / 6 = 5.
    EXPECT_EQ(5, tick.penWidth);
    ASSERT_EQ(1u, tick.lines.size());
    // The stroke runs from the left at half height to the bottom centre and up to the top right, 5
    // pixels in from the edges it nears.
    const std::vector<CPoint> expected = {CPoint(105, 215), CPoint(130, 225), CPoint(155, 205)};
    EXPECT_EQ(expected, tick.lines[0]);
    EXPECT_EQ(2, ShapeFlagGraphic(kGraphicEncircle, rect).penWidth);
    EXPECT_TRUE(ShapeFlagGraphic(kGraphicEncircle, rect).ellipse);
    EXPECT_EQ(2u, ShapeFlagGraphic(kGraphicCross, rect).lines.size());
    EXPECT_TRUE(ShapeFlagGraphic(kGraphicBlackout, rect).blackout);
    const SFlagGraphicShape nothing = ShapeFlagGraphic(kGraphicNothing, rect);
    EXPECT_TRUE(nothing.lines.empty() && !nothing.ellipse && !nothing.blackout);

    CRenditionBool byDefault;
    EXPECT_EQ(kGraphicTick, byDefault.GraphicFor(1));
    EXPECT_EQ(kGraphicNothing, byDefault.GraphicFor(0));
    EXPECT_EQ(kGraphicNothing, byDefault.GraphicFor(2));
}
