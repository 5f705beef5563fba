#pragma once
// Frames drawn on a device: the bands of lines along the edges of a box, its corners, the shapes and
// pictures lines and corners are drawn with, and the page border of a laid-out form. Rectangles are
// given in a space shifted by the origin; every drawing call moves them by minus the origin. The
// device context's colours, brush and clipping are as before when a call returns.

#include "forms/model/FrameStyle.h"
#include "platform/base/Geometry.h"

class CDC;
class CDocForm;

// Where and at what resolution a frame is drawn: the box (the frame's outer edge), what needs drawing,
// the origin, the frame's insets in device units and the device units per inch (fractional for a
// scaled preview).
struct CFrameDrawPlace
{
    CRect box;
    CRect clip;
    CPoint origin;
    CRect insets;
    double xResolution = 0;
    double yResolution = 0;
};

void DrawFrame(CDC& dc, const CFrameStyle& style, const CFrameDrawPlace& place);

// The form's page border inside a page rectangle of the output, its margins and resolution scaled from
// the form's last layout to the rectangle; nothing before a layout.
void DrawPageBorder(CDC& dc, const CDocForm& form, CPoint origin, const CRect& page);
// Where the page border goes: the margins scaled to the rectangle as MulDiv rounds, the resolution in
// floating point. The form must have a page size.
CFrameDrawPlace PageBorderPlace(const CDocForm& form, CPoint origin, const CRect& page);

// Cells of a shape (GetFrameShapeNames index) of the colour (none for -1) filling `area`: one at the
// anchor (EPlace code), repeated when tiled (EFrameTiling), fitted to the area keeping their proportions
// when stretched. "Hollow Ellipse" draws in the device context's own pen; hollow rectangles have bars
// 0.02 inch thick.
struct CShapeCells
{
    COLORREF colour = 0;
    int shape = 0;
    CSize cell;
    int tiling = kNotTiled;
    BOOL stretch = FALSE;
    int anchor = 0;
};
void DrawShapeCells(CDC& dc, const CRect& area, const CRect& clip, CPoint origin, const CShapeCells& cells,
                    double xResolution);

// The largest size of the cell's proportions that fits the area, the proportions taken in the device's
// physical units (its pixels need not be square), each side rounded half up.
CSize FitCellInArea(CDC& dc, const CRect& area, CSize cell);
