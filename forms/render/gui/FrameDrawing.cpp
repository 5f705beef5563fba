/*
 * Draws a frame as four bands, top, bottom, left and right, each made of lines laid from the outer
 * edge inwards. The top and bottom bands also draw the corners; the side bands measure them again
 * just to know where their lines stop. A line or corner whose element names a shape goes to
 * DrawShapeCells, and otherwise its picture file is loaded and drawn tile by tile. Missing
 * pictures leave their space empty and the rest of the frame is still drawn.
 */
#include "forms/render/gui/FrameDrawing.h"

#include "forms/model/FramePictures.h"
#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/PictureTiles.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "ui/dialogs/RectPlacement.h"
#include "ui/styles/gui/PrintTextColour.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kNoPictureInk = 0xFF000000;
constexpr int kAutomaticPictureDepth = 0;
constexpr int kFullColourPicture = 1;
constexpr int kFirstPicturePage = 0;
// A corner picture smaller than this, in inches, keeps the corner's square.
constexpr double kLeastCornerPictureInches = 0.005;

bool IsAbove0(const CFixedDecimal& value)
{
    return value.ToDouble() > 0;
}

// A length in device units, rounded to nearest; `atLeast1` for lines, which never vanish.
int DeviceLength(const CFixedDecimal& inches, double resolution, bool atLeast1)
{
    // At 96 units per inch, 0.02 inch gives 1.92 + 0.5, cut to 2. A length of 0.004 inch gives
    // 0.884, cut to 0, which becomes 1 for a line.
    const int length = int(inches.ToDouble() * resolution + 0.5);
    return atLeast1 ? std::max(1, length) : length;
}

// The room a corner takes from the bands that meet there, in device units. A corner with a gap but
// no size has zero width and height: it is not drawn but still holds the lines back.
struct CCornerSize
{
    int width = 0;
    int height = 0;
    int gapX = 0;
    int gapY = 0;
};

// One end of a band: the corner (compass code) it stops at, or else whether its lines step in to meet
// the neighbouring edge's.
struct CBandEnd
{
    int corner = 0;
    bool join = false;
};

// Keeps references to the device context, style and place, so all three must outlive it; DrawFrame
// uses it as a temporary within one call.
class CFrameDrawer
{
public:
    CFrameDrawer(CDC& dc, const CFrameStyle& style, const CFrameDrawPlace& place)
        : m_dc(dc), m_style(style), m_place(place)
    {
    }

    void Draw()
    {
        const CFrameStyle& s = m_style;
        const CRect& box = m_place.box;
        const CRect& insets = m_place.insets;
        const bool top = s.m_topEdge, bottom = s.m_bottomEdge, left = s.m_leftEdge, right = s.m_rightEdge;
        // The band also runs with its edge switched off when one of its corners has a size, since
        // the corners are drawn there. The side bands draw lines alone and need no such case.
        if (top || HasSize(kCompassNorthWest) || HasSize(kCompassNorthEast))
            DrawHorizontalBand(true, CRect(box.left, box.top, box.right, box.top + insets.top),
                               End(kCompassNorthWest, true, top && left),
                               End(kCompassNorthEast, true, top && right));
        if (bottom || HasSize(kCompassSouthWest) || HasSize(kCompassSouthEast))
            DrawHorizontalBand(false, CRect(box.left, box.bottom - insets.bottom, box.right, box.bottom),
                               End(kCompassSouthWest, true, bottom && left),
                               End(kCompassSouthEast, true, bottom && right));
        if (left)
            DrawVerticalBand(true, CRect(box.left, box.top, box.left + insets.left, box.bottom),
                             End(kCompassNorthWest, false, left && top),
                             End(kCompassSouthWest, false, left && bottom));
        if (right)
            DrawVerticalBand(false, CRect(box.right - insets.right, box.top, box.right, box.bottom),
                             End(kCompassNorthEast, false, right && top),
                             End(kCompassSouthEast, false, right && bottom));
    }

private:
    const CFrameCorner& Corner(int code) const { return m_style.m_corners[CornerIndexFromCode(code)]; }
    bool HasSize(int code) const { return IsAbove0(Corner(code).size); }

    // A horizontal band stops at a corner with a size or a gap across; a vertical one at a corner with
    // a size or a gap down.
    CBandEnd End(int code, bool horizontal, bool join) const
    {
        const CFrameCorner& corner = Corner(code);
        // A corner wins over a join. With a gap across but no size or gap down, the horizontal
        // lines stop short of the corner while the vertical ones may still step in to join.
        if (HasSize(code) || IsAbove0(horizontal ? corner.gapX : corner.gapY)) return CBandEnd{code, false};
        return CBandEnd{0, join};
    }

    COLORREF InkOf(COLORREF colour) const
    {
        return colour == DEFAULT_COLOUR ? GetDefaultPrintTextColour(&m_dc) : colour;
    }

    CCornerSize MeasureCorner(int code)
    {
        CCornerSize size;
        // Code 0 marks a band end without a corner, which takes no room.
        if (!code) return size;
        const CFrameCorner& corner = Corner(code);
        size.gapX = DeviceLength(corner.gapX, m_place.xResolution, false);
        size.gapY = DeviceLength(corner.gapY, m_place.yResolution, false);
        if (!IsAbove0(corner.size)) return size;
        size.width = DeviceLength(corner.size, m_place.xResolution, true);
        size.height = DeviceLength(corner.size, m_place.yResolution, true);
        CDibPicture picture;
        // Shapes keep the full square; a picture shrinks it to its own proportions. Inches are
        // scaled by 10000 so that whole numbers hold them closely, and the least size of 0.005
        // inch becomes about 50, which keeps zero out of the division in FitCellInArea. With
        // square pixels, a 2 by 1 inch picture in a 40 by 40 corner becomes 40 by 20.
        if (!FindFrameShape(corner.element) && LoadCornerPicture(code, picture) &&
            picture.GetWidthInches() >= kLeastCornerPictureInches &&
            picture.GetHeightInches() >= kLeastCornerPictureInches) {
            const CSize fitted = FitCellInArea(
                m_dc, CRect(0, 0, size.width, size.height),
                CSize(int(picture.GetWidthInches() * 10000), int(picture.GetHeightInches() * 10000)));
            size.width = fitted.cx;
            size.height = fitted.cy;
        }
        return size;
    }

    BOOL LoadCornerPicture(int code, CDibPicture& picture)
    {
        const CFrameCorner& corner = Corner(code);
        const CString path = FindCornerPictureFile(corner.element, code);
        // The loading resolution is the screen's, whatever device the frame is drawn on. Measuring
        // and drawing both load through here, so the proportions measured are those of the picture
        // drawn.
        CClientDC screen(nullptr);
        const int dpi = screen.GetDeviceCaps(LOGPIXELSX);
        return !path.IsEmpty() &&
               picture.LoadFile(path, dpi, dpi, corner.magnification.ToDouble() / 100, kAutomaticPictureDepth,
                                kFullColourPicture, kFirstPicturePage, InkOf(corner.colour),
                                corner.fade.ToDouble() / 100, corner.transparent);
    }

    void DrawCorner(int code, const CRect& rect)
    {
        const CFrameCorner& corner = Corner(code);
        const COLORREF colour = InkOf(corner.colour);
        int shape = 0;
        if (FindFrameShape(corner.element, &shape)) {
            // The cell is the whole corner rectangle, so one untiled cell fills it.
            DrawShapeCells(m_dc, rect, m_place.clip, m_place.origin,
                           CShapeCells{colour, shape, rect.Size(), kNotTiled, FALSE, PlaceCentre},
                           m_place.xResolution);
            return;
        }
        CDibPicture picture;
        // The lines still stop short of a corner whose picture does not load, because
        // MeasureCorner has already given it its square.
        if (!LoadCornerPicture(code, picture)) return;
        DrawPicture(picture, colour, {rect});
    }

    void DrawPicture(CDibPicture& picture, COLORREF colour, const std::vector<CRect>& places)
    {
        // The ink is set as the text colour over a white background while the picture draws. Both
        // former colours are put back afterwards, as callers expect the device context unchanged.
        const COLORREF text = m_dc.SetTextColor(colour);
        const COLORREF back = m_dc.SetBkColor(kWhite);
        for (const CRect& place : places)
            picture.Draw(&m_dc, place, m_place.clip, m_place.origin, 0, nullptr, nullptr);
        m_dc.SetTextColor(text);
        m_dc.SetBkColor(back);
    }

    // Tiled lines start at the top left and run clockwise round the frame; whole tiles centre on
    // their edge.
    static int LineAnchor(int tiling, int edge)
    {
        if (tiling == kTiledWhole) return edge;
        if (tiling != kTiled) return PlaceCentre;
        switch (edge) {
        case kCompassNorth:
            return kCompassNorthWest;
        case kCompassSouth:
            return kCompassSouthEast;
        case kCompassEast:
            return kCompassNorthEast;
        // The left edge is the one case remaining, and clockwise it starts at its lower end.
        default:
            return kCompassSouthWest;
        }
    }

    void DrawLine(int index, const CRect& rect, int edge)
    {
        const CFrameLine& line = m_style.m_lines[index];
        const COLORREF colour = InkOf(line.colour);
        const int anchor = LineAnchor(line.tiling, edge);
        int shape = 0;
        if (FindFrameShape(line.element, &shape)) {
            // White on a transparent line leaves what lies beneath untouched. The band still
            // counts the line's thickness, so the lines further in keep their places.
            if (colour == kWhite && line.transparent) return;
            // Shape cells are squares as wide as the line is thick, whichever way the line runs.
            const int side = std::min(rect.Width(), rect.Height());
            DrawShapeCells(m_dc, rect, m_place.clip, m_place.origin,
                           CShapeCells{colour, shape, CSize(side, side), line.tiling, line.stretch, anchor},
                           m_place.xResolution);
            return;
        }
        const CString path = FindBorderPictureFile(line.element, edge);
        CDibPicture picture;
        if (path.IsEmpty() || !picture.LoadFile(path, line.dpi, line.dpi, line.magnification.ToDouble() / 100,
                                                kAutomaticPictureDepth, kFullColourPicture, kFirstPicturePage,
                                                colour, line.fade.ToDouble() / 100, line.transparent))
            return;
        CSize tile = picture.GetSize(m_place.xResolution, m_place.yResolution);
        // FitCellInArea divides by both sides of the tile, so an empty tile must not reach it.
        if (line.stretch && tile.cx > 0 && tile.cy > 0) tile = FitCellInArea(m_dc, rect, tile);
        DrawPicture(picture, colour, PlacePictureTiles(rect, tile, anchor, line.tiling));
    }

    void DrawHorizontalBand(bool top, const CRect& band, CBandEnd left, CBandEnd right)
    {
        const CCornerSize leftCorner = MeasureCorner(left.corner);
        const CCornerSize rightCorner = MeasureCorner(right.corner);
        // Corners sit against the frame's outer edge. At the bottom, a corner lower than the band
        // is therefore measured up from band.bottom, and a taller one reaches above the band.
        const int cornerTop = top ? band.top : band.bottom - leftCorner.height;
        if (leftCorner.width > 0 && leftCorner.height > 0)
            DrawCorner(left.corner, CRect(band.left, cornerTop, band.left + leftCorner.width,
                                          cornerTop + leftCorner.height));
        const int rightTop = top ? band.top : band.bottom - rightCorner.height;
        if (rightCorner.width > 0 && rightCorner.height > 0)
            DrawCorner(right.corner, CRect(band.right - rightCorner.width, rightTop, band.right,
                                           rightTop + rightCorner.height));
        // The corners are done by now; an edge that is switched off has no lines to add.
        if (!(top ? m_style.m_topEdge : m_style.m_bottomEdge)) return;
        int x1 = band.left + leftCorner.width + leftCorner.gapX;
        int x2 = band.right - rightCorner.width - rightCorner.gapX;
        int offset = 0;
        for (int i = 0; i < kFrameLineCount; ++i) {
            const CFrameLine& line = m_style.m_lines[i];
            // A line without width takes no room, and the next line moves out into its place.
            if (!IsAbove0(line.width)) continue;
            // The thickness is needed in both resolutions: `across` is the height of this line,
            // `along` the width that the same line has on the side edges. At 600 units per inch
            // across and 300 down, a line of 0.01 inch is 3 units high and steps in by 6.
            const int across = DeviceLength(line.width, m_place.yResolution, true);
            const int along = DeviceLength(line.width, m_place.xResolution, true);
            const CRect rect = top ? CRect(x1, band.top + offset, x2, band.top + offset + across)
                                   : CRect(x1, band.bottom - offset - across, x2, band.bottom - offset);
            DrawLine(i, rect, top ? kCompassNorth : kCompassSouth);
            offset += across;
            if (left.join) x1 += along;
            if (right.join) x2 -= along;
        }
    }

    void DrawVerticalBand(bool left, const CRect& band, CBandEnd top, CBandEnd bottom)
    {
        // Corners are measured here but not drawn: Draw has run the horizontal bands first, and
        // they draw every corner that has a size.
        const CCornerSize topCorner = MeasureCorner(top.corner);
        const CCornerSize bottomCorner = MeasureCorner(bottom.corner);
        int y1 = band.top + topCorner.height + topCorner.gapY;
        int y2 = band.bottom - bottomCorner.height - bottomCorner.gapY;
        int offset = 0;
        for (int i = 0; i < kFrameLineCount; ++i) {
            const CFrameLine& line = m_style.m_lines[i];
            if (!IsAbove0(line.width)) continue;
            // The resolutions swap roles here: thickness is counted across the device and the step
            // at a join down it, matching the heights of the top and bottom lines.
            const int across = DeviceLength(line.width, m_place.xResolution, true);
            const int along = DeviceLength(line.width, m_place.yResolution, true);
            const CRect rect = left ? CRect(band.left + offset, y1, band.left + offset + across, y2)
                                    : CRect(band.right - offset - across, y1, band.right - offset, y2);
            DrawLine(i, rect, left ? kCompassWest : kCompassEast);
            offset += across;
            if (top.join) y1 += along;
            if (bottom.join) y2 -= along;
        }
    }

    CDC& m_dc;
    const CFrameStyle& m_style;
    const CFrameDrawPlace& m_place;
};

} // namespace

void DrawFrame(CDC& dc, const CFrameStyle& style, const CFrameDrawPlace& place)
{
    CFrameDrawer(dc, style, place).Draw();
}
