/*
 * Checks text on a device context: how a requested font height turns into metrics, how alignment,
 * background, clipping, advances and rotation place the ink, and how character advances add up to
 * a width. The fixture holds one font, which SelectFont rebuilds and selects into the inherited
 * DC. The tests then measure with GetTextMetrics or GetTextExtent and compare the numbers with
 * each other or with the bounds of the ink drawn. Where a test needs the bounds of a new drawing
 * alone, it first fills the surface with white.
 */
#include "DrawFixture.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/ReferencePrinter.h"

#include <vector>

namespace {

class DCText : public DrawTest
{
protected:
    // Rebuilds the one CFont, so a test can call this again for another size or face. A negative
    // height asks for a character height, a positive one for a cell height.
    void SelectFont(int height, LPCTSTR face = "Arial")
    {
        m_font.DeleteObject();
        m_font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
        m_dc.SelectObject(&m_font);
    }
    CFont m_font;
};

} // namespace

TEST_F(DCText, NegativeHeightIsTheCharacterHeightAndPositiveTheCellHeight)
{
    const struct
    {
        LPCTSTR face;
        int height;
        int cell; // tmHeight
    } cases[] = {
        {"Arial", -12, 14},
        {"Times New Roman", -12, 14},
        {"Courier New", -12, 14},
        {"Arial", 14, 14},
        {"Arial", 20, 20},
        // No whole character height gives a cell of 13: the cell never grows beyond what was asked.
        {"Arial", 13, 12},
    };
    for (const auto& c : cases) {
        SelectFont(c.height, c.face);
        TEXTMETRIC tm{};
        ASSERT_TRUE(m_dc.GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmHeight, c.cell) << c.face << " " << c.height;
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.face << " " << c.height;
        if (c.height < 0) {
            // The character height is the cell without its internal leading: for -12 the cell is
            // 14, so the leading must be 2.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.height) << c.face;
        }
        // The height of an extent is that of the font's cell, whatever the characters are.
        EXPECT_EQ(m_dc.GetTextExtent("Hello", 5).cy, tm.tmHeight) << c.face;
    }
}

TEST_F(DCText, MetricsDescribeTheFont)
{
    SelectFont(-12, "Courier New");
    TEXTMETRIC tm{};
    m_dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0); // set means variable pitch
    EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth);
    // With a fixed pitch four narrow letters take as much room as four wide ones; the proportional
    // face below must differ.
    EXPECT_EQ(m_dc.GetTextExtent("iiii", 4).cx, m_dc.GetTextExtent("MMMM", 4).cx);
    SelectFont(-12, "Arial");
    m_dc.GetTextMetrics(&tm);
    EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    EXPECT_LT(m_dc.GetTextExtent("iiii", 4).cx, m_dc.GetTextExtent("MMMM", 4).cx);
    EXPECT_EQ(m_dc.GetTextExtent("", 0).cx, 0);

    CString face;
    m_dc.GetTextFace(face);
    EXPECT_EQ(face, "Arial");
    char shortBuffer[3];
    // Three bytes hold two characters and the terminator; the count returned leaves the terminator
    // out.
    EXPECT_EQ(m_dc.GetTextFace(3, shortBuffer), 2);
    EXPECT_STREQ(shortBuffer, "Ar");
}

TEST_F(DCText, StockFontsHaveTheirWindowsSizes)
{
    m_dc.SelectStockObject(SYSTEM_FONT);
    TEXTMETRIC tm{};
    m_dc.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    m_dc.SelectStockObject(DEFAULT_GUI_FONT);
    m_dc.GetTextMetrics(&tm);
    // This font is checked by its character height, whereas the system font above is checked by
    // its whole cell.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
}

TEST_F(DCText, TextOutPlacesTheTextByItsAlignment)
{
    SelectFont(-20);
    TEXTMETRIC tm{};
    m_dc.GetTextMetrics(&tm);
    const int width = m_dc.GetTextExtent("HH", 2).cx;
    // Each case draws at the reference point (100, 50) and works the box back from it. Top
    // alignment puts the baseline one ascent below 50, bottom alignment one descent above it;
    // right alignment starts the box a full width before 100, centring half a width.
    const struct
    {
        UINT align;
        int left;   // where the text's box starts
        int bottom; // the baseline
    } cases[] = {
        {TA_LEFT | TA_TOP, 100, 50 + tm.tmAscent},
        {TA_RIGHT | TA_BASELINE, 100 - width, 50},
        {TA_CENTER | TA_BOTTOM, 100 - width / 2, 50 - tm.tmDescent},
    };
    for (const auto& c : cases) {
        // Wipes the previous case, whose ink would otherwise widen the bounds.
        m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        m_dc.SetTextAlign(c.align);
        m_dc.TextOut(100, 50, "HH", 2);
        const CRect ink = InkBounds();
        // H stands on the baseline and has a little side bearing.
        EXPECT_EQ(ink.bottom, c.bottom) << c.align;
        EXPECT_GE(ink.left, c.left) << c.align;
        EXPECT_LE(ink.left, c.left + 3) << c.align;
        EXPECT_LE(ink.right, c.left + width) << c.align;
        EXPECT_GE(ink.right, c.left + width - 3) << c.align;
    }
}

TEST_F(DCText, UpdateCPWritesAtTheCurrentPositionAndMovesIt)
{
    SelectFont(-12);
    m_dc.SetTextAlign(TA_UPDATECP);
    m_dc.MoveTo(10, 10);
    // With TA_UPDATECP the coordinates passed are ignored: the text starts at the current
    // position, which then moves right by its width while y stays at 10.
    m_dc.TextOut(0, 0, "abc", 3);
    m_dc.TextOut(0, 0, "de", 2);
    EXPECT_EQ(m_dc.GetCurrentPosition(),
              CPoint(10 + m_dc.GetTextExtent("abc", 3).cx + m_dc.GetTextExtent("de", 2).cx, 10));
    EXPECT_GE(InkBounds().left, 10);
    EXPECT_GE(InkBounds().top, 10);
}

TEST_F(DCText, OpaqueBackgroundFillsTheTextCell)
{
    SelectFont(-12);
    m_dc.SetBkColor(RGB(255, 0, 0));
    const CSize size = m_dc.GetTextExtent("a", 1);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.TextOut(10, 10, "a", 1);
    // The letter leaves the corner of its cell blank, so this pixel shows whether the background
    // was painted.
    EXPECT_EQ(m_dc.GetPixel(10, 10), RGB(255, 255, 255));
    m_dc.SetBkMode(OPAQUE);
    m_dc.TextOut(50, 10, "a", 1);
    EXPECT_EQ(m_dc.GetPixel(50, 10), RGB(255, 0, 0));
    // The cell's right and bottom edges are exclusive: the last painted pixel is at 50 + cx - 1,
    // and the one at 50 + cx is still white.
    EXPECT_EQ(m_dc.GetPixel(50 + size.cx - 1, 10 + size.cy - 1), RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(50 + size.cx, 10), RGB(255, 255, 255));
    EXPECT_EQ(m_dc.GetPixel(50, 10 + size.cy), RGB(255, 255, 255));
}

TEST_F(DCText, ExtTextOutFillsAndClipsToItsRectangle)
{
    SelectFont(-20);
    m_dc.SetBkColor(RGB(0, 0, 255));
    const CRect fill(5, 5, 15, 10);
    // With ETO_OPAQUE the rectangle is filled in the background colour even though no character is
    // drawn.
    m_dc.ExtTextOut(0, 0, ETO_OPAQUE, &fill, "", 0, nullptr);
    EXPECT_EQ(Str(InkBounds()), Str(fill));

    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    m_dc.SetBkMode(TRANSPARENT);
    const CRect clip(40, 40, 48, 48);
    m_dc.ExtTextOut(30, 30, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
    CRect inside;
    // The ink must meet the rectangle at all, and cutting it to the rectangle must change nothing;
    // together these show that some text was drawn and none of it outside.
    EXPECT_TRUE(inside.IntersectRect(InkBounds(), clip));
    EXPECT_EQ(Str(inside), Str(InkBounds()));

    // Given advances place each character.
    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    const int advances[] = {40, 40};
    m_dc.ExtTextOut(10, 10, 0, nullptr, "ll", 2, advances);
    // The second letter starts at 10 + 40 = 50, so ink beyond 50 shows that the given advance was
    // used and not the narrow letter's own.
    EXPECT_GT(InkBounds().right, 50);
}

TEST_F(DCText, PointFontsMeasureOnTheirDC)
{
    CReferencePrinterDC printer(EReferencePaper::A4);
    CFont font;
    // The size is given in tenths of a point, and the height is worked out for the DC passed in:
    // 12 / 72 * 600 = 100. The minus sign marks a character height.
    font.CreatePointFont(120, "Arial", &printer); // 12 points at 600 dpi: 100 pixels
    LOGFONT logFont{};
    font.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, -100);
    EXPECT_STREQ(logFont.lfFaceName, "Arial");

    printer.SetMapMode(MM_LOMETRIC);
    font.DeleteObject();
    // The height now comes in the DC's logical units, tenths of a millimetre: 12 / 72 * 254 =
    // 42.3, stored as -42.
    font.CreatePointFont(120, "Arial", &printer); // 12 points are 4.23 mm
    font.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, -42);
}

TEST_F(DCText, FontHeightsScaleWithTheMapping)
{
    CReferencePrinterDC printer(EReferencePaper::A4);
    printer.SetMapMode(MM_LOMETRIC);
    CFont font;
    font.CreateFont(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"); // 10 mm
    printer.SelectObject(&font);
    TEXTMETRIC tm{};
    printer.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 100);
    // The font stays selected while the mode changes. Its height of 100 is read in the units in
    // force, first about 236 pixels and now 100, and the metrics come back in those same units, so
    // both checks expect 100.
    printer.SetMapMode(MM_TEXT);
    printer.GetTextMetrics(&tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 100);
}

TEST_F(DCText, CharacterPlacementGivesAdvancesThatAddUpToTheWidth)
{
    SelectFont(-13);
    const CString text = "Rosette Wimbledon";
    // Starts at -1, so an advance that was never written fails the check for negative values
    // below.
    std::vector<int> dx(size_t(text.GetLength()), -1);
    GCP_RESULTS results;
    results.lpDx = dx.data();
    const DWORD size = m_dc.GetCharacterPlacement(text, text.GetLength(), 0, &results, 0);
    EXPECT_EQ(results.nGlyphs, UINT(text.GetLength()));
    int sum = 0;
    for (const int advance : dx) {
        EXPECT_GE(advance, 0);
        sum += advance;
    }
    // The low word of the result is the total width, the sum of the advances.
    EXPECT_EQ(sum, LOWORD(size));
    // One unit of difference is allowed, since the two ways of measuring may round differently.
    EXPECT_NEAR(sum, m_dc.GetTextExtent(text).cx, 1);
    EXPECT_EQ(m_dc.GetCharacterPlacement("", 0, 0, &results, 0), 0u);
}

TEST_F(DCText, EachCharacterKeepsItsOwnAdvanceWhereverItStands)
{
    // At the sizes of a page shown small, a space is under two pixels: it keeps its own rounded advance
    // after any word, else words run together.
    for (const int height : {-6, -7, -8, -9, -11}) {
        SelectFont(height, "Times New Roman");
        GCP_RESULTS results;
        // The advance of a space measured alone is what each space inside the texts is compared
        // with.
        int space = 0;
        results.lpDx = &space;
        m_dc.GetCharacterPlacement(" ", 1, 0, &results, 0);
        for (const CString& text : {CString("Carried Traits"), CString("Inbreeding Coefficient"),
                                    CString("Date Record Created"), CString("Include In Reg. Docs")}) {
            std::vector<int> dx(size_t(text.GetLength()));
            results.lpDx = dx.data();
            m_dc.GetCharacterPlacement(text, text.GetLength(), 0, &results, 0);
            for (int i = 0; i < text.GetLength(); ++i)
                if (text[i] == ' ')
                    EXPECT_EQ(dx[size_t(i)], space) << height << " '" << LPCTSTR(text) << "' " << i;
        }
    }
}

TEST_F(DCText, AnEscapementOfNinetyDegreesTurnsTheTextUpwards)
{
    m_font.DeleteObject();
    // Angles are in tenths of a degree, so 900 is a quarter turn anticlockwise.
    m_font.CreateFont(-16, 0, 900, 900, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    m_dc.SelectObject(&m_font);
    m_dc.SetBkMode(TRANSPARENT);
    // The extent is measured along the line of text, so it is compared with the height of the
    // turned ink and not with its width.
    const int width = m_dc.GetTextExtent("MMMM").cx;
    // Reference point at the text's top-left: the text climbs from it, its cell lying to the right.
    m_dc.TextOut(20, 90, "MMMM");
    const CRect ink = InkBounds();
    EXPECT_GE(ink.left, 19);
    EXPECT_LE(ink.right, 20 + 18);
    EXPECT_LE(ink.bottom, 91);
    EXPECT_NEAR(ink.Height(), width, 4);
    EXPECT_GT(ink.Height(), ink.Width());
}

TEST_F(DCText, TextDrawnIntoAnOpenPathPaintsNothingAndGivesItsOutline)
{
    SelectFont(-20);
    m_dc.BeginPath();
    m_dc.TextOut(10, 10, "oI");
    m_dc.EndPath();
    EXPECT_TRUE(InkBounds().IsRectEmpty());
    // Without buffers and with a count of 0 the call only reports how many points there are.
    const int count = m_dc.GetPath(nullptr, nullptr, 0);
    ASSERT_GT(count, 0);
    std::vector<POINT> points(static_cast<size_t>(count));
    std::vector<BYTE> types(static_cast<size_t>(count));
    // A buffer one point too small gives -1 and not a shortened path.
    EXPECT_EQ(m_dc.GetPath(points.data(), types.data(), count - 1), -1);
    ASSERT_EQ(m_dc.GetPath(points.data(), types.data(), count), count);
    EXPECT_EQ(types[0], PT_MOVETO);
    int curves = 0, closed = 0;
    CRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
    for (int i = 0; i < count; ++i) {
        // The last point of a figure can carry the closing flag along with its type, so the flag
        // is masked off before comparing.
        curves += (types[size_t(i)] & ~PT_CLOSEFIGURE) == PT_BEZIERTO;
        closed += (types[size_t(i)] & PT_CLOSEFIGURE) != 0;
        // Each point counts as a rectangle of one pixel, because UnionRect ignores empty ones.
        bounds.UnionRect(bounds, CRect(points[size_t(i)], CSize(1, 1)));
    }
    // A Bezier segment takes three points, two controls and an end, so the total must divide by
    // three.
    EXPECT_EQ(curves % 3, 0);
    EXPECT_GT(curves, 0); // the "o" is curved
    EXPECT_GE(closed, 2);
    EXPECT_GE(bounds.left, 9);
    EXPECT_GE(bounds.top, 10);
    EXPECT_LT(bounds.bottom, 10 + 25);

    // The path is still there to fill.
    CBrush black(RGB(0, 0, 0));
    m_dc.SelectObject(&black);
    m_dc.SetPolyFillMode(WINDING);
    EXPECT_TRUE(m_dc.FillPath());
    EXPECT_FALSE(InkBounds().IsRectEmpty());
}

TEST_F(DCText, AWidthStretchesTheCharactersToIt)
{
    SelectFont(20);
    TEXTMETRIC natural{};
    m_dc.GetTextMetrics(&natural);
    const int plain = m_dc.GetTextExtent("Cavies").cx;
    for (const int factor : {2, 3}) {
        m_font.DeleteObject();
        // The width argument sets the average character width, so a multiple of the natural
        // average should stretch a whole text by about that factor; the check below allows a tenth
        // for rounding.
        m_font.CreateFont(20, natural.tmAveCharWidth * factor, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0,
                          0, 0, "Arial");
        m_dc.SelectObject(&m_font);
        TEXTMETRIC stretched{};
        m_dc.GetTextMetrics(&stretched);
        EXPECT_EQ(stretched.tmHeight, natural.tmHeight) << factor;
        EXPECT_NEAR(m_dc.GetTextExtent("Cavies").cx, plain * factor, plain * factor / 10) << factor;
    }
}
