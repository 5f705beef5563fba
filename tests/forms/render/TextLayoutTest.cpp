#include "forms/render/LayoutUnits.h"
#include "forms/render/PageSpace.h"
#include "forms/render/TextLayout.h"

#include <gtest/gtest.h>

namespace {

// Every character 7 wide, every font 8 above and 2 below the baseline; the letter "W" leaves 2 of ink
// on each side.
class CFixedMeasurer : public CTextMeasurer
{
public:
    CLayoutFontMetrics GetMetrics(int) override { return {8, 2, 10, kCharWidth}; }
    CTextExtent MeasureText(int, const CString& text) override
    {
        CTextExtent extent{kCharWidth * text.GetLength(), 0, 0};
        if (text.GetLength() > 0 && text[0] == 'W') extent.leftOverhang = 2;
        if (text.GetLength() > 0 && text[text.GetLength() - 1] == 'W') extent.rightOverhang = 2;
        measured += text.GetLength();
        return extent;
    }
    static constexpr int kCharWidth = 7;
    int measured = 0;
};

// The same for the text's own font, of 10 points; the fonts added to it as wide as their size makes them.
class CSizedMeasurer : public CFixedMeasurer
{
public:
    CLayoutFontMetrics GetMetrics(int font) override { return {8, 2, 10, kCharWidth * Size(font) / 10}; }
    CTextExtent MeasureText(int font, const CString& text) override
    {
        return {kCharWidth * text.GetLength() * Size(font) / 10, 0, 0};
    }
    int AddFont(const CTextStyle& style) override
    {
        sizes.push_back(style.m_size);
        return int(sizes.size()) - 1;
    }
    int Size(int font) const { return sizes[size_t(font)]; }
    std::vector<int> sizes{10};
};

CTextLayout Layout(LPCTSTR text, int width, int height = -1, int flags = 0, CTextMeasurer* given = nullptr)
{
    CTextLayoutRequest request;
    request.markup.styleName = "Times New Roman,10";
    request.markup.xResolution = request.markup.yResolution = 72;
    request.width = width;
    request.height = height;
    request.flags = flags;
    CFixedMeasurer fixed;
    CTextMeasurer& measurer = given ? *given : fixed;
    CTextLayout layout;
    layout.LayoutText(text, request, measurer);
    return layout;
}

CString LineText(const CTextLine& line)
{
    CString text;
    for (const CTextRun& run : line.m_runs)
        text += run.text;
    return text;
}

int Width(const CTextLine& line)
{
    return line.m_right - line.m_left;
}

} // namespace

TEST(TextLayout, BreaksAtBlanksDroppingTrailingOnesAndKeepsOverlongWords)
{
    const CTextLayout layout = Layout("aa bb   cc Extraordinary dd", 60);
    ASSERT_EQ(layout.m_lines.size(), 4u);
    EXPECT_EQ(LineText(layout.m_lines[0]), "aa bb");
    EXPECT_EQ(Width(layout.m_lines[0]), 35);
    EXPECT_EQ(LineText(layout.m_lines[1]), "cc");
    EXPECT_EQ(LineText(layout.m_lines[2]), "Extraordinary"); // wider than the box, alone on its line
    EXPECT_EQ(LineText(layout.m_lines[3]), "dd");
    EXPECT_EQ(layout.m_lines[3].m_top, 30);
    EXPECT_EQ(layout.m_extentHeight, 40);
    EXPECT_EQ(layout.m_extentWidth, 13 * 7);

    const CTextLayout blanks = Layout("     ", 20);
    ASSERT_EQ(blanks.m_lines.size(), 1u);
    EXPECT_EQ(Width(blanks.m_lines[0]), 0);
}

TEST(TextLayout, AnUnderscoreBindsWordsAndShowsAsABlank)
{
    const CTextLayout layout = Layout("xx aa_bb", 40);
    ASSERT_EQ(layout.m_lines.size(), 2u);
    EXPECT_EQ(LineText(layout.m_lines[1]), "aa bb");
}

TEST(TextLayout, TabsAdvanceToTheIntervalOrTheNextStop)
{
    struct Case
    {
        const char* text;
        int tabWidth; // the last tab's
    } cases[] = {
        {"{t}x", 56},
        {"aaaaaaaa{t}x", 56},                            // from 56 to 112
        {"aaa{t}x", 35},                                 // from 21 to 56
        {"{T10,20}aaaaa{t}x", 35},                       // from 35 to 70
        {"{T10,20}a{t}bbbbbbbbb{t}x", 7},                // from 133 to 140, a gap and more
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa{t}x", 35}, // no stops, no columns: from 245 to 280
        // At or past the last stop the columns still keep half an average character apart.
        {"{T10,20}a{t}bbbbbbbbb{t}c{t}x", 3},
        {"{T10,20}a{t}b{t}cccccccccccccc{t}x", 3},
        {"{T2}{t}x", 14},
    };
    for (const Case& c : cases) {
        const CTextLayout layout = Layout(c.text, 1000);
        ASSERT_EQ(layout.m_lines.size(), 1u) << c.text;
        const std::vector<CTextRun>& runs = layout.m_lines[0].m_runs;
        const auto tab =
            std::find_if(runs.rbegin(), runs.rend(), [](const CTextRun& run) { return run.item >= 0; });
        ASSERT_NE(tab, runs.rend()) << c.text;
        EXPECT_EQ(tab->width, c.tabWidth) << c.text;
    }
}

// The widths of a line's tabs in turn.
std::vector<int> TabWidths(const CTextLine& line)
{
    std::vector<int> widths;
    for (const CTextRun& run : line.m_runs)
        if (run.item >= 0) widths.push_back(run.width);
    return widths;
}

TEST(TextLayout, ATextRunningIntoTheNextColumnWrapsWithinItsOwn)
{
    // The name column ends at 70, less the tab's gap of 3: the name wraps there and the next value
    // keeps to its column, with the name's further line below the row.
    const CTextLayout name = Layout("{T10,20}aaaa bbbb cccc{t}x{t}y", 1000);
    ASSERT_EQ(name.m_lines.size(), 2u);
    EXPECT_EQ(LineText(name.m_lines[0]), "aaaa bbbb!x!y");
    EXPECT_EQ(TabWidths(name.m_lines[0]), (std::vector<int>{7, 63}));
    EXPECT_EQ(LineText(name.m_lines[1]), "cccc");
    EXPECT_EQ(name.m_lines[1].m_firstRunOffset, 0);
    EXPECT_EQ(name.m_lines[1].m_top, 10);

    // A word wider than its column (35 less 3) breaks between its letters.
    const CTextLayout word = Layout("{T5,20}aaaaaaaaaa{t}x", 1000);
    ASSERT_EQ(word.m_lines.size(), 3u);
    EXPECT_EQ(LineText(word.m_lines[0]), "aaaa!x");
    EXPECT_EQ(LineText(word.m_lines[1]), "aaaa");
    EXPECT_EQ(LineText(word.m_lines[2]), "aa");

    // Two columns wrap: their further lines keep to their columns, the empty one between tabbed past.
    const CTextLayout two = Layout("{T10,20,30}aaaa bbbb cccc{t}x{t}dddd eeee ffff{t}z", 1000);
    ASSERT_EQ(two.m_lines.size(), 2u);
    EXPECT_EQ(LineText(two.m_lines[0]), "aaaa bbbb!x!dddd eeee!z");
    EXPECT_EQ(LineText(two.m_lines[1]), "cccc!!ffff");
    EXPECT_EQ(TabWidths(two.m_lines[1]), (std::vector<int>{42, 70}));
}

TEST(TextLayout, ATextRunningIntoTheNextColumnShrinksWhereTheBoxHasNoRoomForMoreLines)
{
    CSizedMeasurer measurer;
    const CTextLayout layout = Layout("{T10,20}aaaa bbbb cccc{t}x", 1000, 15, 0, &measurer);
    ASSERT_EQ(layout.m_lines.size(), 1u);
    EXPECT_EQ(LineText(layout.m_lines[0]), "aaaa bbbb cccc!x");
    // 98 wide at 10 points, 58 at 6, within the column's 67.
    ASSERT_EQ(layout.m_fontStyles.size(), 2u);
    EXPECT_EQ(layout.m_fontStyles[1].m_size, 6);
    EXPECT_EQ(layout.m_lines[0].m_runs[0].font, 1);
    EXPECT_EQ(TabWidths(layout.m_lines[0]), (std::vector<int>{70 - 58}));
    EXPECT_EQ(layout.m_lines[0].m_runs.back().font, 0) << "the next column keeps its size";

    // With room for the second line it wraps instead.
    EXPECT_EQ(Layout("{T10,20}aaaa bbbb cccc{t}x", 1000, 20, 0, &measurer).m_lines.size(), 2u);
}

TEST(TextLayout, AnIndentMovesTheLinesBegunAfterIt)
{
    const CTextLayout layout = Layout("{L2}aaaa bbbb cccc\ndddd{L0}\neeee", 70);
    ASSERT_EQ(layout.m_lines.size(), 4u);
    EXPECT_EQ(layout.m_lines[0].m_firstRunOffset, 0); // the first line keeps its start
    EXPECT_EQ(LineText(layout.m_lines[0]), "aaaa bbbb");
    EXPECT_EQ(layout.m_lines[1].m_firstRunOffset, 14);
    EXPECT_EQ(LineText(layout.m_lines[1]), "cccc");
    EXPECT_EQ(Width(layout.m_lines[1]), 14 + 28);
    EXPECT_EQ(layout.m_lines[2].m_firstRunOffset, 14); // "dddd", a later paragraph
    EXPECT_EQ(layout.m_lines[3].m_firstRunOffset, 0);
}

TEST(TextLayout, AValueAfterATabWrapsUnderItselfNotUnderTheLabel)
{
    // A Record Details line: the label, a tab to the value column at 70, a value of three lines.
    const CTextLayout layout = Layout("{T10}Traits:{t}aaaa bbbb cccc dddd eeee\nNext:{t}ffff", 150);
    ASSERT_EQ(layout.m_lines.size(), 4u);
    EXPECT_EQ(LineText(layout.m_lines[0]), "Traits:!aaaa bbbb");
    EXPECT_EQ(layout.m_lines[1].m_firstRunOffset, 70) << "the value column's left edge";
    EXPECT_EQ(LineText(layout.m_lines[1]), "cccc dddd");
    EXPECT_EQ(layout.m_lines[2].m_firstRunOffset, 70) << "every continuation line";
    EXPECT_EQ(LineText(layout.m_lines[2]), "eeee");
    EXPECT_EQ(layout.m_lines[3].m_firstRunOffset, 0) << "the next line starts at the left again";

    // A tab past most of the width would leave a word a line: the value wraps to the left edge.
    const CTextLayout narrow = Layout("{T15}Traits:{t}aaaa bbbb cccc", 150);
    ASSERT_EQ(narrow.m_lines.size(), 2u);
    EXPECT_EQ(narrow.m_lines[1].m_firstRunOffset, 0);
}

TEST(TextLayout, ParagraphsTakeTheirSpacingAndEmptyOnesTheFontHeight)
{
    const CTextLayout layout = Layout("a{v6}b\n\nc\n", 100);
    ASSERT_EQ(layout.m_lines.size(), 4u);
    EXPECT_EQ(layout.m_lines[1].m_top, 16);
    EXPECT_EQ(layout.m_lines[2].m_top, 36); // after an empty paragraph of one font height
    EXPECT_EQ(layout.m_lines[3].m_top, 46);
    EXPECT_EQ(layout.m_lines[3].m_bottom, 46); // an empty last paragraph: a line of height 0
    EXPECT_TRUE(Layout("", 100).m_lines.empty());
    EXPECT_EQ(Layout("", 100).m_extentHeight, 0);
}

TEST(TextLayout, TheLastLineThatFitsKeepsItsWordsWhenAsked)
{
    EXPECT_EQ(Layout("aaaa bbbb cccc", 40, 25, kLayoutKeepLastLine).m_lines.size(), 2u);
    EXPECT_EQ(Layout("aaaa bbbb cccc", 40, 25).m_lines.size(), 3u);
    EXPECT_EQ(Layout("aaaa bbbb cccc", 40, -1, kLayoutKeepLastLine).m_lines.size(), 1u);
}

TEST(TextLayout, InkOverhangsWidenTheExtent)
{
    const CTextLayout layout = Layout("Wa aW", 1000);
    EXPECT_EQ(layout.m_leftOverhang, 2);
    EXPECT_EQ(layout.m_rightOverhang, 2);
    EXPECT_EQ(layout.m_extentWidth, 2 + 35 + 2);
}

TEST(TextLayout, RotatedTextExchangesWidthAndHeight)
{
    const CTextLayout layout = Layout("aaaa bbbb", 1000, 40, kLayoutRotated);
    EXPECT_TRUE(layout.m_rotated);
    EXPECT_EQ(layout.m_lines.size(), 2u);
}

TEST(TextLayout, PicturesThatCannotBeLoadedTakeTheSpaceLeft)
{
    const CTextLayout layout = Layout("aa{pnowhere}", 100, 50);
    ASSERT_EQ(layout.m_items.size(), 1u);
    EXPECT_EQ(layout.m_items[0].m_width, 86);
    EXPECT_EQ(layout.m_items[0].m_height, 50);
    EXPECT_EQ(layout.m_lines[0].m_bottom, 52); // on the baseline, above the text's descent
}

TEST(TextLayout, AlignsLinesWithinTheWidestAndClamps)
{
    CTextLayout layout;
    layout.m_lines.assign(2, CTextLine(0, 0));
    layout.m_lines[0].m_right = 100;
    layout.m_lines[1].m_right = 61;
    layout.AlignLines(kAlignCentre, TRUE);
    EXPECT_EQ(layout.m_lines[1].m_left, 19);
    EXPECT_EQ(layout.m_lines[1].m_right, 80);
    layout.AlignLines(kAlignRight, TRUE);
    EXPECT_EQ(layout.m_lines[1].m_left, 39);
    layout.AlignLines(kAlignLeft, TRUE);
    EXPECT_EQ(layout.m_lines[1].m_left, 0);
    EXPECT_EQ(layout.MaxLineWidth(), 100);

    layout.m_extentWidth = 100;
    layout.m_extentHeight = 30;
    layout.m_lines[1].m_top = 15;
    layout.m_lines[1].m_bottom = 30;
    layout.ClampToSize(-5, 10);
    for (const CTextLine& line : layout.m_lines) {
        EXPECT_EQ(line.m_left, 0);
        EXPECT_EQ(line.m_right, 0);
        EXPECT_LE(line.m_bottom, 10);
    }
    EXPECT_EQ(layout.m_extentWidth, 0);
    EXPECT_EQ(layout.m_extentHeight, 10);
}

TEST(PageSpace, ALineThatDoesNotFitMovesToTheNextPage)
{
    CPageSpace pages(30, 100);
    EXPECT_EQ(pages.PlaceLine(40), 30);
    EXPECT_EQ(pages.GetRemaining(), 60);

    CPageSpace fresh(0, 100); // no space left: starts on a fresh page
    EXPECT_EQ(fresh.GetRemaining(), 100);
    EXPECT_EQ(fresh.PlaceLine(250), 0); // taller than a page: not moved on a fresh page
    EXPECT_GT(fresh.GetRemaining(), 0);

    CPageSpace off(-1, 100);
    EXPECT_FALSE(off.IsOn());
    EXPECT_EQ(off.PlaceLine(500), 0);
}

TEST(PageSpace, ADeepDeficitTurnsPagesInOneStep)
{
    CPageSpace pages(5, 1);
    pages.Take(2000000000);
    EXPECT_EQ(pages.GetRemaining(), 1);
    CPageSpace tens(5, 10);
    tens.Take(27);
    EXPECT_EQ(tens.GetRemaining(), 8);
}

TEST(TextLayout, PaginatedLinesMoveDownPastThePageEnd)
{
    CTextLayoutRequest request;
    request.markup.styleName = "Times New Roman,10";
    request.markup.yResolution = 72;
    request.width = 20;
    request.firstPageRemaining = 25;
    request.pageHeight = 100;
    CFixedMeasurer measurer;
    CTextLayout layout;
    layout.LayoutText("aa bb cc dd", request, measurer);
    ASSERT_EQ(layout.m_lines.size(), 4u);
    EXPECT_EQ(layout.m_lines[1].m_top, 10);
    EXPECT_EQ(layout.m_lines[2].m_top, 25); // 5 left: the third line starts the next page
    EXPECT_EQ(layout.m_lines[3].m_top, 35);
}

TEST(TextLayout, HostileSizesSaturateInsteadOfOverflowing)
{
    // Kept from fuzzing: pictures thousands of miles across side by side.
    const CTextLayout pictures =
        Layout("C.Gd.it{v24}{plgm|.in|22222222}{plgm|2222222222|2222222222|nw}{t}{plgm||2222222222}", 300);
    for (const CTextLine& line : pictures.m_lines) {
        EXPECT_LE(line.m_bottom, kMaxLayoutUnits);
        EXPECT_GE(line.m_bottom, line.m_top);
    }

    CString breaks;
    for (int i = 0; i < 40000; ++i)
        breaks += "{v1000}";
    CTextLayoutRequest request;
    request.markup.yResolution = 600;
    request.width = 100;
    request.firstPageRemaining = 10;
    request.pageHeight = 1;
    CFixedMeasurer measurer;
    CTextLayout layout;
    layout.LayoutText(breaks + "x", request, measurer);
    EXPECT_EQ(layout.m_extentHeight, kMaxLayoutUnits);
}
