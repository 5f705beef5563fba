/*
 * Checks how text is measured and drawn through the device context with one selected font. The
 * expected sizes come mostly from the font's own metrics and from GetTextExtent at run time, so
 * they follow whichever font the platform supplies. A test either measures with DT_CALCRECT, which
 * draws nothing, or draws and then looks at the ink left on the surface. Where a second drawing
 * must be judged alone, the surface is painted white first.
 */
#include "DrawFixture.h"

#include "platform/gui/Font.h"

namespace {

class DrawText : public DrawTest
{
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        // A negative height asks for the character height without internal leading, so a line may
        // be taller than 12. The tests therefore count in tmHeight.
        m_font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
        // The font must be selected before the metrics are read, because GetTextMetrics describes
        // the font currently in the DC.
        m_dc.SelectObject(&m_font);
        m_dc.GetTextMetrics(&m_tm);
        m_dc.SetBkMode(TRANSPARENT);
    }
    // The box DT_CALCRECT gives for a text in a box `width` wide at (10, 10).
    CRect Measure(LPCTSTR text, UINT format, int width = 1000, int* height = nullptr)
    {
        // The box starts with no height, so whatever height comes back was set by DrawText. A
        // width of 50 gives a box from 10 to 60.
        CRect rect(10, 10, 10 + width, 10);
        const int result = m_dc.DrawText(text, -1, &rect, format | DT_CALCRECT);
        if (height) *height = result;
        return rect;
    }
    int Width(LPCTSTR text) { return m_dc.GetTextExtent(text, int(strlen(text))).cx; }

    CFont m_font;
    TEXTMETRIC m_tm{};
};

const char kLongText[] = "The quick brown fox jumps over the lazy dog and keeps on running far away";

} // namespace

TEST_F(DrawText, CalcRectWithWordBreakGrowsDownwardsInWholeLines)
{
    int height = 0;
    const CRect rect = Measure(kLongText, DT_WORDBREAK, 100, &height);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 10);
    EXPECT_LE(rect.Width(), 100);
    // The box shrinks to its widest line, but wrapping too early would leave that line much
    // shorter than the 100 allowed.
    EXPECT_GT(rect.Width(), 60);
    EXPECT_GE(height, 4 * m_tm.tmHeight);
    EXPECT_EQ(height % m_tm.tmHeight, 0);
    EXPECT_EQ(rect.Height(), height);

    // Drawn, the text stays in the box measured for it.
    m_dc.DrawText(kLongText, -1, const_cast<CRect*>(&rect), DT_WORDBREAK);
    // Intersecting the ink with the box changes nothing exactly when the ink lies wholly inside
    // it.
    CRect ink = InkBounds(), inside;
    inside.IntersectRect(ink, rect);
    EXPECT_EQ(Str(inside), Str(ink));
    // The ink must reach into the last measured line, so a drawing that stops a line early fails.
    EXPECT_GT(ink.bottom, rect.bottom - m_tm.tmHeight);
}

TEST_F(DrawText, CalcRectMeasuresLines)
{
    // Each case gets a box 50 wide. CR LF counts as one break, a break at the end opens no further
    // line, and DT_SINGLELINE joins the parts without a gap. A word that cannot be broken keeps
    // its full width, and empty text still has the height of one line.
    const struct
    {
        const char* text;
        UINT format;
        int lines;
        const char* widest; // the line that sets the width
    } cases[] = {
        {"Hello", 0, 1, "Hello"},
        {"Hello", DT_SINGLELINE, 1, "Hello"},
        {"ab\ncdef\r\ngh", 0, 3, "cdef"},
        {"ab\r\n", 0, 1, "ab"},
        {"ab\ncd", DT_SINGLELINE, 1, "abcd"},
        {"Unbreakablewordwiderthanthebox", DT_WORDBREAK, 1, "Unbreakablewordwiderthanthebox"},
        {"", 0, 1, ""},
    };
    for (const auto& c : cases) {
        int height = 0;
        const CRect rect = Measure(c.text, c.format, 50, &height);
        EXPECT_EQ(height, c.lines * m_tm.tmHeight) << c.text;
        EXPECT_EQ(rect.Width(), Width(c.widest)) << c.text;
    }
}

TEST_F(DrawText, SingleLineCentresBothWays)
{
    CRect rect(20, 20, 120, 60);
    const int result = m_dc.DrawText("H", 1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // With a line height of 14 the top is (20 + 60 - 14) / 2 = 33, and the result is 33 + 14 - 20
    // = 27.
    const int top = (20 + 60 - m_tm.tmHeight) / 2;
    EXPECT_EQ(result, top + m_tm.tmHeight - 20); // from the box's top to the text's bottom
    const CRect ink = InkBounds();
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 70.0, 1.0);
    EXPECT_EQ(ink.bottom, top + m_tm.tmAscent);

    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    EXPECT_EQ(m_dc.DrawText("H", 1, &rect, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE), 40);
    // An H has no descender, so its ink ends on the baseline, tmDescent above the box's bottom.
    EXPECT_EQ(InkBounds().bottom, 60 - m_tm.tmDescent);
    EXPECT_LE(InkBounds().right, 120);
    EXPECT_GE(InkBounds().right, 118);
}

TEST_F(DrawText, PrefixesUnderlineTheirCharacterAndDoubleAmpersandsShowOne)
{
    EXPECT_EQ(Measure("&&", 0).Width(), Measure("&", DT_NOPREFIX).Width());
    EXPECT_EQ(Measure("&Open", 0).Width(), Width("Open"));
    EXPECT_EQ(Measure("Save &As", 0).Width(), Width("Save As"));
    EXPECT_EQ(Measure("end&", 0).Width(), Width("end"));
    EXPECT_EQ(Measure("&Open", DT_NOPREFIX).Width(), Width("&Open"));

    // The underline lies under the prefixed character only, on the first row below the letters.
    const int baseline = 10 + m_tm.tmAscent;
    CRect rect(10, 10, 200, 40);
    m_dc.DrawText("H&H", -1, &rect, 0);
    const int h = Width("H");
    // The first h characters of the row lie under the first H and must be blank; the rest lie
    // under the prefixed one.
    const std::string below = Row(baseline, 10, 10 + 2 * h - 1);
    EXPECT_EQ(below.substr(0, size_t(h)), std::string(size_t(h), '.'));
    EXPECT_NE(below.substr(size_t(h)).find('#'), std::string::npos) << below;

    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    m_dc.DrawText("H&H", -1, &rect, DT_HIDEPREFIX);
    EXPECT_EQ(InkBounds().bottom, baseline);
}

TEST_F(DrawText, EndEllipsisKeepsTheLineInsideTheBox)
{
    const CRect measured = Measure(kLongText, DT_SINGLELINE | DT_END_ELLIPSIS, 100);
    EXPECT_LE(measured.Width(), 100);
    EXPECT_GE(measured.Width(), 100 - Width("W..."));
    CRect rect(10, 10, 110, 40);
    // DT_NOCLIP makes sure that the shortened text itself stays inside, not that clipping hides
    // the excess.
    m_dc.DrawText(kLongText, -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(InkBounds().right, 110);
    // The short text fits and keeps its width.
    EXPECT_EQ(Measure("Fox", DT_SINGLELINE | DT_END_ELLIPSIS, 100).Width(), Width("Fox"));
}

TEST_F(DrawText, TabsExpandToEightAverageCharactersWhenAsked)
{
    EXPECT_EQ(Measure("a\tb", DT_EXPANDTABS).Width(), 8 * m_tm.tmAveCharWidth + Width("b"));
    DRAWTEXTPARAMS params{sizeof(DRAWTEXTPARAMS), 2, 0, 0, 0};
    CRect rect(10, 10, 1000, 10);
    m_dc.DrawTextEx("a\tb", -1, &rect, DT_EXPANDTABS | DT_CALCRECT, &params);
    EXPECT_EQ(rect.Width(), 2 * m_tm.tmAveCharWidth + Width("b"));
    EXPECT_EQ(params.uiLengthDrawn, 3u);

    // DT_TABSTOP's high byte is the tab width (and takes the place of DT_CALCRECT and its neighbours).
    rect.SetRect(10, 10, 200, 40);
    // 4 << 8 is 0x400, the same bit as DT_CALCRECT; with DT_TABSTOP it means a tab of four
    // characters, so this call really draws.
    m_dc.DrawText("\tb", -1, &rect, DT_EXPANDTABS | DT_TABSTOP | (4 << 8));
    EXPECT_GE(InkBounds().left, 10 + 4 * m_tm.tmAveCharWidth);
    EXPECT_LT(InkBounds().left, 10 + 5 * m_tm.tmAveCharWidth);
}

TEST_F(DrawText, ClipsToTheBoxUnlessNoClip)
{
    CRect rect(10, 10, 20, 20);
    m_dc.DrawText(kLongText, -1, &rect, DT_SINGLELINE);
    EXPECT_LE(InkBounds().right, 20);
    // No wiping is needed here: the wider drawing's ink can only extend the bounds.
    m_dc.DrawText(kLongText, -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(InkBounds().right, 100);
}
