/*
 * Draws frames, shape cells and page borders into bitmaps and compares the pixels they leave with
 * positions worked out as inches times resolution. Most tests go through RenderFrame, which takes
 * the insets from the style, builds the place to draw in and passes the drawing on to Render,
 * which supplies a 300 by 200 bitmap and returns its picture. The last test uses larger bitmaps of
 * its own, one for each stock frame, and looks for ink outside the box. Right and bottom edges are
 * exclusive throughout, so a box from 10 to 210 ends at pixel 209.
 */
#include "forms/model/DocForm.h"
#include "forms/render/gui/FrameDrawing.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"
#include "forms/model/StockFrameStyles.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/RectPlacement.h"
#include "platform/gui/QtText.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// COLORREF keeps red in its low byte, while QRgb has alpha on top and blue in the low byte. A
// colour therefore needs one constant for drawing and another for reading back.
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kBluePixel = 0xFF0000FF;

// What a drawing leaves on a 300 x 200 bitmap of the background colour.
QImage Render(const std::function<void(CDC&)>& draw, COLORREF background = RGB(255, 255, 255))
{
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 300, 200));
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 300, 200, background);
    draw(dc);
    // The bitmap must be out of the device context before it is destroyed at the end of this
    // function.
    dc.SelectObject(previous);
    // The deep copy lets the picture outlive the bitmap it came from.
    return bitmap.GetQImage().copy().convertToFormat(QImage::Format_ARGB32);
}

QImage RenderFrame(const CFrameStyle& style, const CRect& box, double resolution,
                   COLORREF background = RGB(255, 255, 255))
{
    const CFrameInsets insets = style.GetInsets(int(resolution), int(resolution));
    // The last rectangle holds four inset widths in dots, not the corners of an area.
    const CFrameDrawPlace place{box,          CRect(0, 0, 300, 200),
                                CPoint(0, 0), CRect(insets.left, insets.top, insets.right, insets.bottom),
                                resolution,   resolution};
    return Render([&](CDC& dc) { DrawFrame(dc, style, place); }, background);
}

int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}

// A frame of one line of the width and colour on the edges asked for.
CFrameStyle OneLine(double width, COLORREF colour, bool top = true, bool others = true)
{
    CFrameStyle style;
    style.SetSimple(width, 0, colour);
    // Set after SetSimple, so these choices stand whatever edges it turns on.
    style.m_rightEdge = style.m_bottomEdge = style.m_leftEdge = others;
    style.m_topEdge = top;
    return style;
}

TEST(FrameDrawing, AResetFrameDrawsNothing)
{
    const QImage image = RenderFrame(CFrameStyle(), CRect(10, 10, 200, 150), 600);
    EXPECT_EQ(CountPixels(image, kWhitePixel), 300 * 200);
}

TEST(FrameDrawing, SingleLineFrameDrawsThreeDotLinesRoundTheWholeBox)
{
    CFrameStyle style = GetSingleLineFrameStyle();
    style.m_lines[0].colour = kRed;
    // Three dots at 600 per inch are 0.005 inch. The left line fills columns 10 to 12 and the
    // right one 207 to 209; the bottom line fills rows 107 to 109.
    const QImage image = RenderFrame(style, CRect(10, 10, 210, 110), 600);
    for (int y : {10, 11, 12})
        for (int x : {10, 100, 209})
            EXPECT_EQ(image.pixel(x, y), kRedPixel) << x << "," << y;
    EXPECT_EQ(image.pixel(100, 13), kWhitePixel);
    EXPECT_EQ(image.pixel(9, 10), kWhitePixel);
    EXPECT_EQ(image.pixel(210, 10), kWhitePixel);
    for (int x : {10, 12, 207, 209})
        EXPECT_EQ(image.pixel(x, 60), kRedPixel) << x;
    EXPECT_EQ(image.pixel(13, 60), kWhitePixel);
    EXPECT_EQ(image.pixel(100, 108), kRedPixel);
    EXPECT_EQ(image.pixel(100, 60), kWhitePixel);

    // A line of a thousandth of an inch is one dot at 72 dots per inch, never none.
    const QImage thin = RenderFrame(OneLine(0.001, kRed), CRect(10, 10, 210, 110), 72);
    // 0.001 inch at 72 dots per inch is 0.072 of a dot, which plain rounding would turn into
    // nothing.
    EXPECT_EQ(thin.pixel(100, 10), kRedPixel);
    EXPECT_EQ(thin.pixel(100, 11), kWhitePixel);
}

TEST(FrameDrawing, WhiteSolidLinesPaintOnlyWhenNotTransparent)
{
    constexpr COLORREF grey = RGB(128, 128, 128);
    // 0.05 inch at 100 dots per inch is five dots, rows 10 to 14, so row 11 is well inside the
    // line. The grey background tells a line painted white from one left out.
    CFrameStyle style = OneLine(0.05, RGB(255, 255, 255));
    EXPECT_EQ(RenderFrame(style, CRect(10, 10, 210, 110), 100, grey).pixel(100, 11), 0xFF808080);
    // SetSimple left the line transparent, which is why the first drawing kept the grey.
    style.m_lines[0].transparent = 0;
    EXPECT_EQ(RenderFrame(style, CRect(10, 10, 210, 110), 100, grey).pixel(100, 11), kWhitePixel);
}

TEST(FrameDrawing, WholeTilesCentreAndTilesRunPastTheEnd)
{
    const CRect area(0, 50, 105, 150); // 1.05 cells of 100
    int rectangle = 0;
    // The cells take their shape by index, which this lookup fills in.
    ASSERT_TRUE(FindFrameShape("Rectangle", &rectangle));
    const auto draw = [&](int tiling, int anchor) {
        return Render([&](CDC& dc) {
            DrawShapeCells(dc, area, CRect(0, 0, 300, 200), CPoint(0, 0),
                           CShapeCells{kRed, rectangle, CSize(100, 100), tiling, FALSE, anchor}, 100);
        });
    };
    // Only one whole cell fits in 105 dots. The 5 left over are split, so the cell starts at
    // column 2 and its last column is 101.
    const QImage whole = draw(kTiledWhole, PlaceTop); // a top line's whole tiles anchor at its middle
    // Row 100 is halfway down the area from 50 to 150, so it crosses the rectangle's side bars and
    // misses its top and bottom ones.
    EXPECT_EQ(whole.pixel(1, 100), kWhitePixel);
    EXPECT_EQ(whole.pixel(2, 100), kRedPixel); // centred: (105 - 100) / 2 in, bars 2 dots at 100 per inch
    EXPECT_EQ(whole.pixel(101, 100), kRedPixel);
    EXPECT_EQ(whole.pixel(102, 100), kWhitePixel);
    // Cells start at 0 and 100. The second is drawn in full up to 199 although the area ends at
    // 105.
    const QImage tiled = draw(kTiled, PlaceBottomLeft);
    EXPECT_EQ(tiled.pixel(0, 100), kRedPixel);
    EXPECT_EQ(tiled.pixel(100, 100), kRedPixel); // the second cell's left bar ...
    EXPECT_EQ(tiled.pixel(199, 100), kRedPixel); // ... and its right bar past the area's end
}

TEST(FrameDrawing, HollowEllipsesDrawInTheDevicesPen)
{
    // Half an inch at 100 dots per inch gives the 50 dot insets written out below. The style is
    // red and the pen blue, so the colour found tells which of the two drew the ellipses.
    CFrameStyle style = OneLine(0.5, kRed);
    style.m_lines[0].element = "Hollow Ellipse";
    const QImage image = Render([&](CDC& dc) {
        CPen pen(PS_SOLID, 1, kBlue);
        CPen* previous = dc.SelectObject(&pen);
        DrawFrame(dc, style,
                  CFrameDrawPlace{CRect(0, 0, 300, 200), CRect(0, 0, 300, 200), CPoint(0, 0),
                                  CRect(50, 50, 50, 50), 100, 100});
        // The pen is a local of this lambda and must be deselected before it goes.
        dc.SelectObject(previous);
    });
    EXPECT_EQ(CountPixels(image, kRedPixel), 0);
    EXPECT_GT(CountPixels(image, kBluePixel), 0);
}

TEST(FrameDrawing, SeparatorsStopAtTheCornerGapAcrossTheirOwnAxis)
{
    // A frame with a single edge, the top or else the left. Both kinds carry the same gap across
    // and none down, so only the top band should be shortened.
    const auto separator = [](bool top) {
        CFrameStyle style = OneLine(0.05, kRed, top, false);
        style.m_leftEdge = !top;
        style.m_corners[kCornerNorthWest].gapX = MakeMeasurement(0.2);
        return style;
    };
    const QImage top = RenderFrame(separator(true), CRect(10, 10, 210, 110), 100);
    // The gap is 0.2 x 100 = 20 dots from the box's left at 10: column 29 is the last one empty
    // and 30 the first one painted.
    EXPECT_EQ(top.pixel(29, 11), kWhitePixel);
    EXPECT_EQ(top.pixel(30, 11), kRedPixel); // 0.2 inch in
    const QImage left = RenderFrame(separator(false), CRect(10, 10, 210, 110), 100);
    EXPECT_EQ(left.pixel(11, 10), kRedPixel); // a left band looks at the gap down, which is 0

    // Corners alone are drawn through the top and bottom bands.
    CFrameStyle corner;
    corner.m_corners[kCornerNorthWest].size = MakeMeasurement(0.5);
    corner.m_corners[kCornerNorthWest].colour = kRed;
    const QImage corners = RenderFrame(corner, CRect(10, 10, 210, 110), 100);
    // 0.5 inch at 100 dots per inch is 50. The exact count shows a filled square and no red
    // anywhere else.
    EXPECT_EQ(CountPixels(corners, kRedPixel), 50 * 50);
    EXPECT_EQ(corners.pixel(10, 10), kRedPixel);
}

TEST(FrameDrawing, PageBorderScalesTheLayoutsMarginsToThePage)
{
    CDocForm form;
    form.m_layout.pageWidth = 1000;
    form.m_layout.pageHeight = 2000;
    form.m_layout.xResolution = 100;
    form.m_layout.yResolution = 200;
    form.m_layout.margins = CRect(75, 30, 15, 1);
    // The rectangle is 333 by 500 against a layout of 1000 by 2000, so the scale is 0.333 across
    // and 0.25 down. Left and right insets use the first, top and bottom the second.
    const CFrameDrawPlace place = PageBorderPlace(form, CPoint(5, 6), CRect(10, 20, 343, 520));
    EXPECT_EQ(place.insets, CRect(25, 8, 5, 0)); // 24.975, 7.5, 4.995 and 0.25 rounded to nearest
    // The resolutions scale with the page: 100 x 0.333 and 200 x 0.25.
    EXPECT_DOUBLE_EQ(place.xResolution, 33.3);
    EXPECT_DOUBLE_EQ(place.yResolution, 50);
    EXPECT_EQ(place.origin, CPoint(5, 6));

    // Without a layout there is no page size to scale from, so nothing is drawn even though the
    // border has a line.
    CDocForm unlaid;
    unlaid.m_settings.m_pageBorder = OneLine(0.1, kRed);
    const QImage image =
        Render([&](CDC& dc) { DrawPageBorder(dc, unlaid, CPoint(0, 0), CRect(0, 0, 300, 200)); });
    EXPECT_EQ(CountPixels(image, kWhitePixel), 300 * 200);
}

} // namespace

namespace {

// Every stock frame round a box of its own with its name inside, at 300 dots per inch: the ink of each
// frame stays inside its box, and a frame of solid lines on its edges draws something there. With shots
// asked for, the frames are put together on one sheet at half size.
TEST(FrameDrawing, StockFramesKeepToTheirBoxes)
{
    // The box is 780 by 600 dots, 2.6 by 2 inches. The 30 dots left round it are where stray ink
    // would show.
    constexpr int resolution = 300, columns = 6, cellWidth = 840, cellHeight = 660, margin = 30;
    const int count = GetStockFrameStyleCount();
    const bool shots = !ShotFolder().IsEmpty();
    QImage sheet;
    // The number of rows is rounded up: 13 frames in 6 columns need (13 + 5) / 6 = 3 rows.
    if (shots)
        sheet = QImage(columns * cellWidth / 2, (count + columns - 1) / columns * cellHeight / 2,
                       QImage::Format_ARGB32);
    QPainter painter;
    if (shots) {
        sheet.fill(Qt::white);
        painter.begin(&sheet);
    }
    const CRect box(margin, margin, cellWidth - margin, cellHeight - margin);
    for (int i = 0; i < count; ++i) {
        const CFrameStyle& style = GetStockFrameStyle(i);
        const CString name = GetStockFrameStyleName(i);
        const CFrameInsets insets = style.GetInsets(resolution, resolution);
        const CRect inner(box.left + insets.left, box.top + insets.top, box.right - insets.right,
                          box.bottom - insets.bottom);
        CDC dc;
        CBitmap bitmap;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, cellWidth, cellHeight));
        CBitmap* previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, cellWidth, cellHeight, RGB(255, 255, 255));
        DrawFrame(dc, style,
                  CFrameDrawPlace{box, box, CPoint(0, 0),
                                  CRect(insets.left, insets.top, insets.right, insets.bottom), resolution,
                                  resolution});
        // The name is clipped to the area inside the insets, so a long one cannot spill out of the
        // box and count as stray ink.
        dc.ExtTextOut(inner.left + 4, inner.top + 4, ETO_CLIPPED, &inner, name, UINT(name.GetLength()),
                      nullptr);
        dc.SelectObject(previous);
        const QImage cell = bitmap.GetQImage().convertToFormat(QImage::Format_ARGB32);
        // Frame 7 goes to column 1 of row 1, at 420, 330 on the sheet. The target is half the
        // cell's size, so drawImage scales it down.
        if (shots)
            painter.drawImage(QRect(i % columns * cellWidth / 2, i / columns * cellHeight / 2, cellWidth / 2,
                                    cellHeight / 2),
                              cell);
        int inside = 0, outside = 0;
        for (int y = 0; y < cellHeight; ++y)
            for (int x = 0; x < cellWidth; ++x) {
                // Whatever is not pure white counts as ink, faint edge pixels included.
                if (cell.pixel(x, y) == kWhitePixel) continue;
                const bool in = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                (in ? inside : outside)++;
            }
        EXPECT_EQ(outside, 0) << LPCTSTR(name);
        bool solidLines = false, pictures = false;
        // Lines of no width are passed over. An element known to FindFrameShape counts as solid
        // and any other as a picture; a style with both kinds sets both flags and is left out of
        // the check below.
        for (const CFrameLine& line : style.m_lines)
            if (line.width.ToDouble() > 0) (FindFrameShape(line.element) ? solidLines : pictures) = true;
        const bool edges = style.m_topEdge || style.m_leftEdge || style.m_bottomEdge || style.m_rightEdge;
        // The pictures of the other elements are not installed where the tests run.
        if (edges && solidLines && !pictures) {
            EXPECT_GT(inside, 0) << LPCTSTR(name);
        }
    }
    if (shots) {
        // The painter has to finish with the sheet before the sheet is saved.
        painter.end();
        sheet.save(ToQString(ShotFolder() + "/stock_frames_300dpi.png"));
    }
}

} // namespace
