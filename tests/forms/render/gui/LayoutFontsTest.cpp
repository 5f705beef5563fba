#include "forms/render/DefaultTextStyles.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/LayoutFonts.h"
#include "ui/drawing/ResolutionDC.h"

#include <gtest/gtest.h>

namespace {

CTextLayout LayOut(CDC& dc, LPCTSTR text, int width = 2000)
{
    static CNamedStringMap styles;
    if (styles.GetCount() == 0) AddMissingDefaultTextStyles(styles);
    CTextLayoutRequest request;
    request.markup.styles = &styles;
    request.markup.styleName = "Default";
    request.width = width;
    CTextLayout layout;
    LayoutTextOnDC(layout, dc, text, request);
    return layout;
}

CTextStyle Style(LPCTSTR description)
{
    CTextStyle style;
    EXPECT_TRUE(style.SetDescription(description));
    return style;
}

} // namespace

TEST(LayoutFonts, FontsAreMadeOncePerDeviceContextAndDescription)
{
    const LPCTSTR text = "Plain {b+}bold{b-} {r#ff0000}red{r#0000ff}blue";
    CResolutionDC first, second;
    LayOut(first, text);
    const int made = CLayoutFontCache::Of(first).GetCount();
    EXPECT_EQ(made, 4); // plain, bold, red and blue are four fonts
    LayOut(first, text);
    EXPECT_EQ(CLayoutFontCache::Of(first).GetCount(), made);
    LayOut(second, text);
    EXPECT_EQ(CLayoutFontCache::Of(second).GetCount(), made);
}

TEST(LayoutFonts, HeightsFollowTheResolutionAndAreAtLeastFourPixels)
{
    EXPECT_EQ(GetStyleFontHeight(Style("Arial,2"), 72, 1.0), -4);
    EXPECT_EQ(GetStyleFontHeight(Style("Arial,10"), 72, 1.0), -10);
    EXPECT_EQ(GetStyleFontHeight(Style("Arial,10"), 600, 1.0), -83);
    EXPECT_EQ(GetStyleFontHeight(Style("Arial,10"), 75, 2.0), -20);
}

TEST(LayoutFonts, AWidthTableStartsAtTheBlank)
{
    const QFont font("Sans", 12);
    CCharWidthTable table;
    table.Fill(0, 255, QFontMetricsF(font));
    EXPECT_EQ(table.GetFirstCode(), 32);
    EXPECT_EQ(table.GetLastCode(), 255);
    table.Fill(40, 39, QFontMetricsF(font));
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_EQ(table.Measure("abc").width, 0);

    // Widths are the characters' advances as the font gives them, without kerning.
    table.Fill(32, 255, QFontMetricsF(font));
    const QFontMetricsF metrics(font);
    EXPECT_NEAR(table.Measure("AVAV").width,
                2 * (metrics.horizontalAdvance(QChar('A')) + metrics.horizontalAdvance(QChar('V'))), 1);
    EXPECT_EQ(table.Measure(CString("\t")).width, 0); // below the table: skipped
}

TEST(LayoutFonts, MeasuredLinesGrowWithTheirTextAndBreakToTheWidth)
{
    CResolutionDC dc;
    const CTextLayout one = LayOut(dc, "Champion Rosette");
    ASSERT_EQ(one.m_lines.size(), 1u);
    const int width = one.m_lines[0].m_right - one.m_lines[0].m_left;
    EXPECT_GT(width, 40);
    EXPECT_GT(one.m_lines[0].m_bottom, 8); // 10 points at 75 dots per inch

    const CTextLayout bigger = LayOut(dc, "{h+100%}Champion Rosette");
    EXPECT_GT(bigger.m_lines[0].m_right, width);
    EXPECT_EQ(LayOut(dc, "Champion Rosette", width - 1).m_lines.size(), 2u);
}

// Tab stops count in the average width of the letters of text: at 10 points on 75 dots per inch,
// 4.2 dots for the serif face of the forms, not the 5.9 its stand-in records for all its glyphs, which
// pushed a form's last column past its page.
TEST(LayoutFonts, TabStopsCountInTheAverageWidthOfTheLettersOfText)
{
    CResolutionDC dc;
    const auto width = [&](LPCTSTR text) {
        const CTextLayout layout = LayOut(dc, text);
        return layout.m_lines.empty() ? 0 : layout.m_lines[0].m_right - layout.m_lines[0].m_left;
    };
    EXPECT_EQ(width("{fTimes New Roman,10}{T10}{t}x") - width("{fTimes New Roman,10}x"), 40);
}
