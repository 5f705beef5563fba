/*
 * Scales points and rectangles by whole-number ratios, and fits pictures into boxes by their
 * physical size. Both fitting functions first turn away pictures too small to divide by, then take
 * the pixel size from the device and share one calculation.
 */
#include "ui/values/gui/PictureScaling.h"

#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmallestPictureSide = 0.005;

// Millimetres per pixel of the device on each axis; 1 when the device does not say.
void PixelSizeOf(CDC* pDC, double& mmX, double& mmY)
{
    const int horzRes = pDC ? pDC->GetDeviceCaps(HORZRES) : 0;
    const int vertRes = pDC ? pDC->GetDeviceCaps(VERTRES) : 0;
    mmX = horzRes > 0 ? double(pDC->GetDeviceCaps(HORZSIZE)) / horzRes : 1.0;
    mmY = vertRes > 0 ? double(pDC->GetDeviceCaps(VERTSIZE)) / vertRes : 1.0;
    // A device may report a resolution but a physical size of 0; the fitting divides by these
    // values, so they must stay above 0.
    if (mmX <= 0) mmX = 1.0;
    if (mmY <= 0) mmY = 1.0;
}

CSize FitPhysicalSize(double boxWidth, double boxHeight, double pictureWidth, double pictureHeight,
                      double mmPerPixelX, double mmPerPixelY)
{
    // The tighter axis sets the scale for both. A 200 x 100 picture in a box of 100 x 100 pixels
    // of 0.25 mm gets min(25 / 200, 25 / 100) = 0.125, and so 100 x 50 pixels.
    const double scale =
        std::min(boxWidth * mmPerPixelX / pictureWidth, boxHeight * mmPerPixelY / pictureHeight);
    return CSize(int(pictureWidth * scale / mmPerPixelX + 0.5),
                 int(pictureHeight * scale / mmPerPixelY + 0.5));
}

} // namespace

CRect ScaleRect(const CRect& rect, int xNum, int yNum, int xDenom, int yDenom)
{
    // The edges are scaled, not the width and height, so rectangles that share an edge still share
    // it afterwards.
    return CRect(MulDiv(rect.left, xNum, xDenom), MulDiv(rect.top, yNum, yDenom),
                 MulDiv(rect.right, xNum, xDenom), MulDiv(rect.bottom, yNum, yDenom));
}

CPoint ScalePoint(const CPoint& point, int xNum, int yNum, int xDenom, int yDenom)
{
    return CPoint(MulDiv(point.x, xNum, xDenom), MulDiv(point.y, yNum, yDenom));
}

CSize FitSizeToDevice(CDC* pDC, int boxWidth, int boxHeight, int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0) return CSize(boxWidth, boxHeight);
    double mmX, mmY;
    PixelSizeOf(pDC, mmX, mmY);
    return FitPhysicalSize(boxWidth, boxHeight, pictureWidth, pictureHeight, mmX, mmY);
}

CSize ScaleToDevice(CDC* pDC, double boxWidth, double boxHeight, double pictureWidth, double pictureHeight)
{
    // The box is cut to whole pixels here, whereas a fitted size is rounded: a side of 10.9
    // becomes 10.
    if (std::fabs(pictureWidth) < kSmallestPictureSide || std::fabs(pictureHeight) < kSmallestPictureSide)
        return CSize(int(boxWidth), int(boxHeight));
    double mmX, mmY;
    PixelSizeOf(pDC, mmX, mmY);
    return FitPhysicalSize(boxWidth, boxHeight, pictureWidth, pictureHeight, mmX, mmY);
}
