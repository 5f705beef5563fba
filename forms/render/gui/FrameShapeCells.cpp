/*
 * Draws the shapes that frame lines and corners are made of, and fits cells into areas by physical
 * proportion. A solid shape is one clipped fill; the others are placed as tiles and drawn under a
 * clip region. Area and clip are moved by minus the origin before they reach the device.
 */
#include "forms/render/gui/FrameDrawing.h"
#include "ui/pictures/gui/PictureTiles.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"

#include <algorithm>

namespace {

enum EFrameShape
{
    kShapeSolid = 0,
    kShapeRectangle = 1,
    kShapeEllipse = 2,
    kShapeHollowEllipse = 3,
};

// The device's millimetres per pixel across and down, so that stretched cells keep their shape on
// devices whose pixels are not square; square when the device does not say.
void PixelSize(CDC& dc, double& across, double& down)
{
    const int widthMm = dc.GetDeviceCaps(HORZSIZE), heightMm = dc.GetDeviceCaps(VERTSIZE);
    const int widthPixels = dc.GetDeviceCaps(HORZRES), heightPixels = dc.GetDeviceCaps(VERTRES);
    const bool known = widthMm > 0 && heightMm > 0 && widthPixels > 0 && heightPixels > 0;
    across = known ? double(widthMm) / widthPixels : 1;
    down = known ? double(heightMm) / heightPixels : 1;
}

} // namespace

CSize FitCellInArea(CDC& dc, const CRect& area, CSize cell)
{
    double across = 1, down = 1;
    PixelSize(dc, across, down);
    // Both sides of the cell must be above zero. With pixels 0.1 mm wide and 0.2 mm high, a 10 by
    // 10 cell in a 40 by 10 area gets the scale 0.2, giving 20 by 10 pixels, which is 2 mm each
    // way.
    const double scale = std::min(area.Width() * across / cell.cx, area.Height() * down / cell.cy);
    return CSize(int(cell.cx * scale / across + 0.5), int(cell.cy * scale / down + 0.5));
}

namespace {

void DrawHollowRectangle(CDC& dc, const CRect& cell, CBrush& brush, int bar)
{
    // The side bars run between the top and bottom ones, so that the corners are not filled twice.
    const CRect bars[] = {
        {cell.left, cell.top, cell.right, cell.top + bar},
        {cell.left, cell.bottom - bar, cell.right, cell.bottom},
        {cell.left, cell.top + bar, cell.left + bar, cell.bottom - bar},
        {cell.right - bar, cell.top + bar, cell.right, cell.bottom - bar},
    };
    for (const CRect& part : bars)
        dc.FillRect(&part, &brush);
}

} // namespace

void DrawShapeCells(CDC& dc, const CRect& area, const CRect& clip, CPoint origin, const CShapeCells& cells,
                    double xResolution)
{
    if (cells.colour == COLORREF(-1) || cells.cell.cx < 1 || cells.cell.cy < 1) return;
    CBrush brush;
    if (!brush.CreateSolidBrush(cells.colour)) return;
    const CPoint shift(-origin.x, -origin.y);

    if (cells.shape == kShapeSolid) {
        CRect visible;
        // A solid fill looks the same however it is tiled, so cell size, anchor and stretching
        // play no part.
        if (!visible.IntersectRect(area, clip)) return;
        visible.OffsetRect(shift);
        dc.FillRect(&visible, &brush);
        return;
    }

    CRect shiftedArea = area, shiftedClip = clip;
    shiftedArea.OffsetRect(shift);
    shiftedClip.OffsetRect(shift);
    const CSize cell = cells.stretch ? FitCellInArea(dc, shiftedArea, cells.cell) : cells.cell;
    // Fitting into a very thin area can round a side down to 0.
    if (cell.cx < 1 || cell.cy < 1) return;
    const int bar = std::max(1, int(0.02 * xResolution + 0.5));

    // Restoring brings back the old clip region and brush together, and it must happen before the
    // local brush is destroyed while still selected.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&shiftedClip);
    if (cells.shape == kShapeHollowEllipse)
        dc.SelectStockObject(HOLLOW_BRUSH);
    else
        dc.SelectObject(&brush);
    for (const CRect& placed : PlacePictureTiles(shiftedArea, cell, cells.anchor, cells.tiling)) {
        if (cells.shape == kShapeRectangle)
            DrawHollowRectangle(dc, placed, brush, bar);
        else
            dc.Ellipse(&placed);
    }
    dc.RestoreDC(saved);
}
