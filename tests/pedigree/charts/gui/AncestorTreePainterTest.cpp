/*
 * Draws ancestor tree charts into an off-screen bitmap and reads single pixels back to check cell
 * backgrounds, lines and the placeholder. PreparedTree gives an element that is styled and laid
 * out but has no texts, and a test calls PrepareForRecord on it when it wants filled cells. Draw
 * then paints it into a device rectangle that may differ from the laid-out size, which leaves the
 * layout really used in m_drawLayout for the checks. The painter must be installed before drawing.
 */
#include "pedigree/charts/gui/AncestorTreePainter.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A COLORREF keeps red in its low byte, so 0x0000FF is red and 0xFF0000 is blue; Rgb() swaps the
// order for comparison with QImage pixels.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGreen = 0x00FF00;

// Three generations without titles, laid out 600 by 400 at 100 units an inch, lines of 0.03 inch.
CPedigreeTreeElement PreparedTree(int grid)
{
    CPedigreeTreeElement element;
    element.m_style.m_gridStyle = grid;
    element.m_style.m_nGenerationLabels = 0;
    element.m_style.m_lineColour = kRed;
    element.m_style.m_lineThickness.FromDouble(0.03);
    element.m_style.m_nGenderCoded = 1;
    element.m_style.m_maleBackground = kBlue;
    element.m_style.m_femaleBackground = kGreen;
    element.m_layoutWidth = 600;
    element.m_layoutHeight = 400;
    element.m_layoutXRes = element.m_layoutYRes = 100;
    CDocForm form;
    CResolutionOnlyDevice device(100, 100);
    element.LayoutContents(0, form, device, 600, 400, -1, -1);
    return element;
}

QImage Draw(const CFormBox& box, const CRect& device)
{
    CDC dc;
    CBitmap bitmap;
    EXPECT_TRUE(dc.CreateCompatibleDC(nullptr));
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 1000, 700));
    // The bitmap is destroyed before the DC, being declared after it, so the previous one has to
    // be selected back before the function ends.
    CBitmap* previous = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 1000, 700, RGB(255, 255, 255));
    CFormBoxPainter painter;
    DrawFormBox(dc, box, CPoint(0, 0), device, CRect(0, 0, 1000, 700), kBoxDrawPrinting, painter);
    dc.SelectObject(previous);
    return bitmap.GetQImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Rgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

int CountPixels(const QImage& image, COLORREF colour)
{
    int count = 0;
    // Exact matches count and near ones do not, so a blended edge pixel adds to neither colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == Rgb(colour);
    return count;
}

TEST(AncestorTreePainter, EverySlotGetsItsCellBackgroundAndTheLinesAreDrawnAtTheDeviceSize)
{
    InstallAncestorTreePainter();
    CPedigreeTreeElement element = PreparedTree(kGridTable);
    element.PrepareForRecord(nullptr, 0);
    const QImage image = Draw(element, CRect(50, 50, 950, 650));
    const CAncestorLayout& drawn = element.m_drawLayout;
    ASSERT_TRUE(drawn.m_valid);
    EXPECT_EQ(drawn.m_laidOutWidth, 900);
    // The tree may use less than the 900 by 600 it is given and is centred in the rest: with 880
    // used across, the shift is 50 + 20 / 2 = 60.
    const CPoint shift(50 + (900 - drawn.m_usedWidth) / 2, 50 + (600 - drawn.m_usedHeight) / 2);
    for (size_t slot = 0; slot < drawn.m_cellRects.size(); ++slot) {
        const CRect& cell = drawn.m_cellRects[slot];
        const CPoint middle = cell.CenterPoint() + shift;
        EXPECT_EQ(image.pixel(middle.x, middle.y), Rgb(slot % 2 ? kGreen : kBlue)) << slot;
    }
    for (const CRect& line : drawn.m_lineRects) {
        const CPoint middle = line.CenterPoint() + shift;
        EXPECT_EQ(image.pixel(middle.x, middle.y), Rgb(kRed));
    }
    // The outer border at the device's scale: 0.03 inch at 100 units an inch is 3 units, 4.5 on the device.
    EXPECT_EQ(image.pixel(shift.x + 2, 300), Rgb(kRed));
    // The line covers 4.5 pixels from the left edge, so 2 is still inside it and 5 is already in
    // the cell.
    EXPECT_EQ(image.pixel(shift.x + 5, 300), Rgb(kBlue));
    // Clears the painter for kind 'r', so that the registration does not outlast the test.
    InstallBoxKindPainter('r', nullptr);
}

TEST(AncestorTreePainter, WithoutBuiltTextsOnlyTheLinesShow)
{
    InstallAncestorTreePainter();
    // PrepareForRecord is left out on purpose here: without it the cells get no background.
    const CPedigreeTreeElement element = PreparedTree(kGridBoxes);
    const QImage image = Draw(element, CRect(0, 0, 600, 400));
    EXPECT_GT(CountPixels(image, kRed), 0);
    EXPECT_EQ(CountPixels(image, kBlue), 0);
    InstallBoxKindPainter('r', nullptr);
}

TEST(AncestorTreePainter, TooSmallToShowInPlaceOfTheChart)
{
    InstallAncestorTreePainter();
    CPedigreeTreeElement element = PreparedTree(kGridTable);
    element.PrepareForRecord(nullptr, 0);
    // Shrinks the box after it was laid out, so the layout made at drawing time has to fit 6 units
    // of height and fails.
    element.m_layoutHeight = 6;
    const QImage image = Draw(element, CRect(0, 0, 300, 6));
    EXPECT_FALSE(element.m_drawLayout.m_valid);
    EXPECT_EQ(CountPixels(image, kRed), 0);
    EXPECT_EQ(CountPixels(image, kBlue), 0);
    EXPECT_GT(CountPixels(image, kPlaceholderLine), 0);
    InstallBoxKindPainter('r', nullptr);
}

} // namespace
