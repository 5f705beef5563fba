/*
 * Checks drawing calls by reading back the pixels they leave on the fixture's device context. Row
 * and Column turn a run of pixels, both ends included, into one character each: '#' for black, '.'
 * for white and 'o' for the other colours used here. InkBounds gives the box around what was
 * drawn, with its right and bottom edges exclusive, so it compares directly with the rectangles
 * passed in. Pens, brushes, modes and clipping stay selected from one call to the next within a
 * test, so the order of the steps matters.
 */
#include "DrawFixture.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"
#include "platform/gui/SysColors.h"

#include <algorithm>

using DCDraw = DrawTest;

TEST_F(DCDraw, RectangleWithOnePixelPenCoversLeftToRightMinusOne)
{
    m_dc.SelectStockObject(BLACK_PEN);
    m_dc.SelectStockObject(NULL_BRUSH);
    m_dc.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Row(10, 9, 20), ".##########.");
    EXPECT_EQ(Row(15, 9, 20), ".#........#.");
    EXPECT_EQ(Row(19, 9, 20), ".##########.");
    EXPECT_EQ(Row(20, 9, 20), "............");
    EXPECT_EQ(Str(InkBounds()), "10,10,20,20");
}

TEST_F(DCDraw, RectangleFillsInsideItsOutlineAndWithoutPenOnePixelLess)
{
    CBrush grey(RGB(128, 128, 128));
    m_dc.SelectObject(&grey);
    // The default black pen takes columns 10 and 14, which leaves 11 to 13 for the grey fill.
    m_dc.Rectangle(10, 10, 15, 15);
    EXPECT_EQ(Row(12, 9, 15), ".#ooo#.");
    m_dc.SelectStockObject(NULL_PEN);
    // Without a pen the fill stops at column 33 and row 33 - 20 = 13, one short of where an
    // outline would have ended.
    m_dc.Rectangle(30, 10, 35, 15);
    EXPECT_EQ(Row(12, 29, 35), ".oooo..");
    EXPECT_EQ(Column(31, 9, 15), ".oooo..");
}

TEST_F(DCDraw, FillRectExcludesRightAndBottom)
{
    CBrush black(RGB(0, 0, 0));
    const CRect rect(5, 5, 8, 7);
    m_dc.FillRect(&rect, &black);
    EXPECT_EQ(Str(InkBounds()), Str(rect));
    m_dc.FillSolidRect(20, 20, 0, 5, RGB(0, 0, 0)); // empty: nothing
    EXPECT_EQ(Str(InkBounds()), Str(rect));
}

TEST_F(DCDraw, LineToLeavesOutItsLastPixelAndMovesTheCurrentPosition)
{
    m_dc.MoveTo(2, 3);
    m_dc.LineTo(8, 3);
    m_dc.LineTo(8, 6);
    // The first line covers x 2 to 7 only. The pixel at (8, 3) is black because the second line
    // starts there.
    EXPECT_EQ(Row(3, 1, 9), ".#######.");
    EXPECT_EQ(Column(8, 3, 6), "###.");
    EXPECT_EQ(m_dc.GetCurrentPosition(), CPoint(8, 6));

    const POINT points[] = {{20, 10}, {25, 10}, {25, 12}};
    // The joint at (25, 10) is drawn as the start of the second segment, while the final point
    // (25, 12) stays white.
    m_dc.Polyline(points, 3);
    EXPECT_EQ(Row(10, 19, 26), ".######.");
    EXPECT_EQ(Column(25, 10, 12), "##.");
}

TEST_F(DCDraw, EllipseStaysInsideItsBox)
{
    m_dc.Ellipse(10, 20, 30, 30);
    EXPECT_EQ(Str(InkBounds()), "10,20,30,30");
}

TEST_F(DCDraw, WidePensCentreOnTheOutlineUnlessInsideFrame)
{
    CPen wide(PS_SOLID, 3, RGB(0, 0, 0));
    m_dc.SelectObject(&wide);
    m_dc.SelectStockObject(NULL_BRUSH);
    m_dc.Rectangle(10, 10, 20, 20);
    // The outline runs through pixels 10 and 19. Three pixels centred on it reach 9 and 20, hence
    // the exclusive edge at 21.
    EXPECT_EQ(Str(InkBounds()), "9,9,21,21");

    // Wipes the first rectangle, whose larger bounds would otherwise hide those of the second.
    m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    CPen inside(PS_INSIDEFRAME, 3, RGB(0, 0, 0));
    m_dc.SelectObject(&inside);
    m_dc.Rectangle(10, 10, 20, 20);
    EXPECT_EQ(Str(InkBounds()), "10,10,20,20");
    EXPECT_EQ(Row(15, 9, 20), ".###....###.");
}

TEST_F(DCDraw, DashedPensLeaveGapsInTheBackgroundColourWhenOpaque)
{
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    m_dc.SelectObject(&dotted);
    m_dc.SetBkColor(RGB(255, 0, 0));
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.MoveTo(0, 1);
    m_dc.LineTo(12, 1);
    EXPECT_EQ(Row(1, 0, 11), "###...###...");
    // The same dots as before, three on and three off, but the gaps now take the red background
    // colour and read as 'o'.
    m_dc.SetBkMode(OPAQUE);
    m_dc.MoveTo(0, 2);
    m_dc.LineTo(12, 2);
    EXPECT_EQ(Row(2, 0, 11), "###ooo###ooo");
}

TEST_F(DCDraw, Draw3dRectGivesTheCornersOfTheBottomRightToItsColour)
{
    // The box covers x 10 to 13 and y 10 to 12. The top-right and bottom-left corners both go to
    // the second colour, and the inside is left untouched.
    m_dc.Draw3dRect(10, 10, 4, 3, RGB(0, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(Row(10, 10, 13), "###o");
    EXPECT_EQ(Row(11, 10, 13), "#..o");
    EXPECT_EQ(Row(12, 10, 13), "oooo");
}

TEST_F(DCDraw, DrawEdgeSunkenDrawsTwoBordersAndAdjusts)
{
    CRect rect(10, 10, 20, 20);
    // Each of the two borders is one pixel wide, so BF_ADJUST moves every side in by two. Without
    // BF_MIDDLE the interior keeps its white.
    m_dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(rect, CRect(12, 12, 18, 18));
    EXPECT_EQ(m_dc.GetPixel(10, 15), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(m_dc.GetPixel(11, 15), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(m_dc.GetPixel(19, 15), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(m_dc.GetPixel(18, 15), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(m_dc.GetPixel(19, 10), GetSysColor(COLOR_3DHILIGHT)); // the top-right corner
    EXPECT_EQ(m_dc.GetPixel(15, 15), RGB(255, 255, 255));
}

TEST_F(DCDraw, FocusRectAndInvertRectUndoThemselves)
{
    const CRect rect(10, 10, 20, 16);
    m_dc.DrawFocusRect(&rect);
    const std::string top = Row(10, 10, 19);
    // Either phase of the alternating dots is accepted; only the alternation itself is fixed.
    EXPECT_TRUE(top == "#.#.#.#.#." || top == ".#.#.#.#.#") << top;
    EXPECT_EQ(Row(13, 11, 18), "........");
    EXPECT_EQ(Str(InkBounds()), Str(rect));
    m_dc.DrawFocusRect(&rect);
    EXPECT_TRUE(InkBounds().IsRectNull());

    m_dc.InvertRect(&rect);
    EXPECT_EQ(Row(12, 9, 20), ".##########.");
    m_dc.InvertRect(&rect);
    EXPECT_TRUE(InkBounds().IsRectNull());
}

TEST_F(DCDraw, StockBrushesFillInTheirColours)
{
    const struct
    {
        int stock;
        COLORREF colour;
    } cases[] = {{WHITE_BRUSH, RGB(255, 255, 255)},
                 {LTGRAY_BRUSH, RGB(192, 192, 192)},
                 {GRAY_BRUSH, RGB(128, 128, 128)},
                 {DKGRAY_BRUSH, RGB(64, 64, 64)},
                 {BLACK_BRUSH, RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        m_dc.SelectStockObject(c.stock);
        m_dc.PatBlt(0, 0, 4, 4, PATCOPY);
        EXPECT_EQ(m_dc.GetPixel(2, 2), c.colour) << c.stock;
    }
    // A known colour goes down first, so that the null brush can be seen to leave the inside of
    // the outlined rectangle as it was.
    m_dc.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
    m_dc.SelectStockObject(NULL_BRUSH);
    m_dc.Rectangle(0, 0, 4, 4);
    EXPECT_EQ(m_dc.GetPixel(2, 2), RGB(1, 2, 3));
}

TEST_F(DCDraw, HatchBrushesDrawTheirLinesOverTheBackgroundWhenOpaque)
{
    CBrush hatch(HS_HORIZONTAL, RGB(0, 0, 0));
    m_dc.SetBkColor(RGB(255, 0, 0));
    const CRect rect(0, 0, 8, 8);
    m_dc.SetBkMode(OPAQUE);
    m_dc.FillRect(&rect, &hatch);
    const std::string opaque = Column(3, 0, 7);
    // Counts the pixels instead of naming a row, so the test holds wherever in the eight rows the
    // hatch line falls.
    EXPECT_EQ(std::count(opaque.begin(), opaque.end(), '#'), 1) << opaque;
    EXPECT_EQ(std::count(opaque.begin(), opaque.end(), 'o'), 7) << opaque;
    m_dc.SetBkMode(TRANSPARENT);
    // Whitens the square again, since a transparent hatch would leave the red of the opaque pass
    // showing between its lines.
    m_dc.FillSolidRect(&rect, RGB(255, 255, 255));
    m_dc.FillRect(&rect, &hatch);
    const std::string transparent = Column(3, 0, 7);
    EXPECT_EQ(std::count(transparent.begin(), transparent.end(), '.'), 7) << transparent;
}

TEST_F(DCDraw, ClippingExcludesWhatLiesOutside)
{
    CBrush black(RGB(0, 0, 0));
    m_dc.IntersectClipRect(10, 10, 20, 20);
    m_dc.ExcludeClipRect(12, 12, 14, 14);
    const CRect all(0, 0, kWidth, kHeight);
    m_dc.FillRect(&all, &black);
    EXPECT_EQ(Str(InkBounds()), "10,10,20,20");
    CRect box;
    // The excluded hole makes the region complex but does not change its bounding box.
    EXPECT_EQ(m_dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_EQ(Str(box), "10,10,20,20");
    EXPECT_EQ(m_dc.GetPixel(13, 13), CLR_INVALID);
    // GetPixel answers CLR_INVALID for clipped points, so the clipping has to go before the hole
    // at 12 and 13 can be read as white.
    m_dc.SelectClipRgn(nullptr);
    EXPECT_EQ(Row(13, 9, 20), ".##..######.");

    CRgn ellipse;
    ellipse.CreateEllipticRgn(40, 40, 60, 60);
    EXPECT_EQ(m_dc.SelectClipRgn(&ellipse), COMPLEXREGION);
    m_dc.FillRect(&all, &black);
    EXPECT_EQ(m_dc.GetPixel(50, 50), RGB(0, 0, 0));
    // Inside the ellipse's box but outside its curve: about 12.7 pixels from the centre, with a
    // radius of 10.
    EXPECT_EQ(m_dc.GetPixel(41, 41), CLR_INVALID);
    EXPECT_EQ(m_dc.SelectClipRgn(nullptr), SIMPLEREGION);
    EXPECT_EQ(m_dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(Str(box), "0,0,200,120");
}

TEST_F(DCDraw, RestoreDCBringsBackObjectsColoursAndClipping)
{
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    const int level = m_dc.SaveDC();
    EXPECT_EQ(level, 1);
    m_dc.SelectObject(&red);
    m_dc.SetTextColor(RGB(1, 2, 3));
    m_dc.IntersectClipRect(0, 0, 5, 5);
    m_dc.SaveDC();
    m_dc.SetMapMode(MM_LOMETRIC);
    // Restoring level 1 also discards the second save made above it, together with the mapping
    // mode set afterwards.
    EXPECT_TRUE(m_dc.RestoreDC(level));
    EXPECT_EQ(m_dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(m_dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(m_dc.GetCurrentPen(), CPen::FromHandle(static_cast<HPEN>(GetStockObject(BLACK_PEN))));
    CRect box;
    m_dc.GetClipBox(&box);
    EXPECT_EQ(Str(box), "0,0,200,120");
    // Both saved states are used up by now, so there is no most recent one to go back to.
    EXPECT_FALSE(m_dc.RestoreDC(-1));
}

TEST_F(DCDraw, SetPixelAndGetPixelAnswerOutsideTheSurfaceWithInvalid)
{
    EXPECT_EQ(m_dc.SetPixel(3, 4, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(m_dc.GetPixel(3, 4), RGB(10, 20, 30));
    EXPECT_EQ(m_dc.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(m_dc.GetPixel(kWidth, 0), CLR_INVALID);
}

TEST_F(DCDraw, PieAndArcFollowTheirRaysCounterClockwise)
{
    // From three o'clock to twelve o'clock: the upper right quarter.
    m_dc.SelectStockObject(BLACK_BRUSH);
    // The rays run from the centre (20, 20) to (40, 20) and to (20, 0). Taken clockwise, the pie
    // would fill the other three quarters, and with them the two points expected to be white.
    m_dc.Pie(0, 0, 40, 40, 40, 20, 20, 0);
    EXPECT_EQ(m_dc.GetPixel(28, 12), RGB(0, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(12, 12), RGB(255, 255, 255));
    EXPECT_EQ(m_dc.GetPixel(28, 28), RGB(255, 255, 255));
}

TEST_F(DCDraw, MonochromePatternBrushesTakeTheTextAndBackgroundColours)
{
    // The highest bit is the leftmost pixel, so 0x40 gives 0 then 1. The second byte pads the row
    // to 16 bits.
    const BYTE bits[] = {0x40, 0}; // black, white
    CBitmap pattern;
    pattern.CreateBitmap(2, 1, 1, 1, bits);
    CBrush brush(&pattern);
    m_dc.SetTextColor(RGB(255, 0, 0));
    m_dc.SetBkColor(RGB(0, 0, 255));
    const CRect rect(0, 0, 4, 1);
    // A 0 bit takes the text colour and a 1 bit the background colour. The pattern repeats every
    // two pixels, so x = 2 is red again.
    m_dc.FillRect(&rect, &brush);
    EXPECT_EQ(m_dc.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(m_dc.GetPixel(1, 0), RGB(0, 0, 255));
    EXPECT_EQ(m_dc.GetPixel(2, 0), RGB(255, 0, 0));
}
