/*
 * Checks DrawHatchedLabelBox by drawing into a memory bitmap and examining the pixels. Render()
 * supplies the device context and hands back the picture, and Label() wraps it for the rectangular
 * box with the usual colours. Most expectations compare two whole pictures: equal ones show that
 * two calls chose the same font size or colour. LabelWidth() measures a text so that boxes can be
 * made just wide enough for a given point size.
 */
#include "ui/drawing/HatchedLabelBox.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "ui/drawing/ResolutionDC.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr COLORREF kLine = 0x7F7F7F;
constexpr COLORREF kBackground = RGB(255, 255, 255);
// A COLORREF keeps blue in its highest colour byte, so this is blue, although the same digits in a
// QRgb would be red.
constexpr COLORREF kBlue = 0xFF0000;
// The top byte is set, which no RGB() value has, so this cannot be mistaken for a real label
// colour; it asks for the line colour.
constexpr COLORREF kDefault = 0xFF000000;

// What a drawing leaves on a white 300 x 120 bitmap, drawn through a plain memory DC or a CResolutionDC.
QImage Render(const std::function<void(CDC*)>& draw, bool resolutionDC = false)
{
    std::unique_ptr<CDC> dc = resolutionDC ? std::make_unique<CResolutionDC>() : std::make_unique<CDC>();
    CBitmap bitmap;
    EXPECT_TRUE(dc->CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 300, 120));
    CBitmap* previous = dc->SelectObject(&bitmap);
    dc->FillSolidRect(0, 0, 300, 120, kBackground);
    draw(dc.get());
    // The bitmap is taken out of the device context before its pixels are read and before it is
    // destroyed.
    dc->SelectObject(previous);
    // The bitmap ends with this function, so the caller gets a copy with pixels of its own.
    return bitmap.GetQImage().copy();
}

QImage Label(const RECT& rect, LPCTSTR label, int pointSize, COLORREF labelColour = kDefault,
             bool resolutionDC = false)
{
    return Render(
        [&](CDC* dc) {
            DrawHatchedLabelBox(dc, rect, label, pointSize, FALSE, kLine, kBackground, labelColour);
        },
        resolutionDC);
}

// The width of the label in the bold label font of that size on the screen.
int LabelWidth(LPCTSTR label, int pointSize)
{
    int width = 0;
    // Render() is used just for its device context; the picture it returns is dropped.
    Render([&](CDC* dc) {
        CFont font;
        // The negative height asks for a character height without internal leading. At 96 pixels
        // an inch 9 points give -12 and 7 points give -9.
        font.CreateFont(-MulDiv(pointSize, dc->GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, 0, 0, 0,
                        DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
        CFont* previous = dc->SelectObject(&font);
        // Wide enough that the short labels do not wrap; DT_CALCRECT then shrinks the rectangle to
        // the text.
        CRect extent(0, 0, 1000, 1000);
        dc->DrawText(label, -1, &extent, DT_CALCRECT | DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        width = extent.Width();
        dc->SelectObject(previous);
    });
    return width;
}

TEST(HatchedLabelBox, HatchesAndOutlinesTheShapeInTheLineColour)
{
    const CRect rect(20, 20, 120, 80);
    for (const BOOL ellipse : {FALSE, TRUE}) {
        const QImage image = Render([&](CDC* dc) {
            // Settings that the box does not use itself, so a failure to restore them would show.
            dc->SetTextColor(RGB(1, 2, 3));
            dc->SetBkMode(TRANSPARENT);
            DrawHatchedLabelBox(dc, rect, "", 9, ellipse, kLine, RGB(255, 255, 0), kBlue);
            // The DC's own settings come back.
            EXPECT_EQ(dc->GetTextColor(), RGB(1, 2, 3));
            EXPECT_EQ(dc->GetBkMode(), TRANSPARENT);
        });
        int line = 0, background = 0, other = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops the alpha byte. What remains is in QRgb order, so the yellow
                // background reads as 0xFFFF00 and any blue from the label colour would be counted
                // as other.
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                // PtInRect leaves out the right and bottom edges, so a coloured pixel at x = 120
                // or y = 80 counts as other and fails the test.
                const bool inside = rect.PtInRect(CPoint(x, y));
                if (pixel == 0x7F7F7F && inside)
                    ++line;
                else if (pixel == 0xFFFF00 && inside)
                    ++background;
                else if (pixel != 0xFFFFFF)
                    ++other;
            }
        }
        EXPECT_GT(line, 0) << ellipse;
        EXPECT_GT(background, line) << ellipse; // hatch lines on the background colour, nothing else
        EXPECT_EQ(other, 0) << ellipse;
        // The middle of the left edge, here (20, 50), lies on the outline of the rectangle and of
        // the ellipse alike.
        EXPECT_EQ(QColor(image.pixel(rect.left, rect.CenterPoint().y)).rgb() & 0xFFFFFF, 0x7F7F7Fu)
            << ellipse;
    }
    // An empty label and no label draw the same: the shape alone.
    EXPECT_EQ(Label(rect, "", 9), Label(rect, nullptr, 9));
}

TEST(HatchedLabelBox, LabelColourDefaultsToTheLineColour)
{
    const CRect rect(10, 10, 290, 110);
    const QImage defaulted = Label(rect, "Too Small To Show", 9, kDefault);
    EXPECT_EQ(defaulted, Label(rect, "Too Small To Show", 9, kLine));
    EXPECT_NE(defaulted, Label(rect, "Too Small To Show", 9, kBlue));
    // Shows that the label was drawn at all; without this the equality above could hold for two
    // boxes without text.
    EXPECT_NE(defaulted, Label(rect, "", 9));
}

TEST(HatchedLabelBox, LabelThatDoesNotFitIsDrawnOnceAtEightTenths)
{
    const char* label = "Measurement";
    // Eight tenths of 9 is 7.2, taken as 7, and eight tenths of 7 is 5.6, taken as 5. These are
    // the sizes to be told apart.
    const int width9 = LabelWidth(label, 9), width7 = LabelWidth(label, 7), width5 = LabelWidth(label, 5);
    // The boxes below are one pixel wider than the smaller text. They must still be narrower than
    // the next size up, or that size would fit and nothing would be reduced.
    ASSERT_LT(width7 + 1, width9);
    ASSERT_LT(width5 + 1, width7);

    // 9 points does not fit, 7 does: drawn at 7.
    const CRect fitsSeven(10, 10, 10 + width7 + 1, 110);
    EXPECT_EQ(Label(fitsSeven, label, 9), Label(fitsSeven, label, 7));
    const CRect fitsAll(10, 10, 290, 110);
    EXPECT_NE(Label(fitsAll, label, 9), Label(fitsAll, label, 7));

    // Neither 9 nor 7 fits: 9 is drawn at 7 all the same, while 7 goes on to 5.
    const CRect fitsFive(10, 10, 10 + width5 + 1, 110);
    EXPECT_NE(Label(fitsFive, label, 9), Label(fitsFive, label, 7));
}

TEST(HatchedLabelBox, ResolutionDCSetsTheFontHeight)
{
    CResolutionDC resolution;
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    // The resolution DC gives its figure without a device context having been created, unlike the
    // plain one above.
    EXPECT_EQ(GetLogPixelsY(&resolution), 75);
    const int screenPixels = screen.GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(GetLogPixelsY(&screen), screenPixels);

    // 9 points at 75 pixels an inch are 9 pixels, as 7 points are at 96.
    ASSERT_EQ(screenPixels, 96);
    const CRect rect(10, 10, 290, 110);
    // 9 x 75 / 72 is 9.375 and 7 x 96 / 72 is 9.33, so both round to a font height of 9 and the
    // pictures match. 9 points at 96 come to 12, hence the difference below.
    EXPECT_EQ(Label(rect, "Too Small To Show", 9, kDefault, true), Label(rect, "Too Small To Show", 7));
    EXPECT_NE(Label(rect, "Too Small To Show", 9, kDefault, true), Label(rect, "Too Small To Show", 9));
}

} // namespace
