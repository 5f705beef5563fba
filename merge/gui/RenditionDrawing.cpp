/*
 * Draws a flag graphic with pen and brush on the device context itself, and texts through the
 * shared text drawing. The two text overloads first let the rendition turn the value into the text
 * to draw, then convert its measurements to zoomed pixels, and pass both to DrawMergeText for a
 * block or to DrawMergeTextCells for cells.
 */
#include "merge/gui/RenditionDrawing.h"

#include "merge/MergeTextLayout.h"
#include "merge/RenditionBool.h"
#include "merge/RenditionFields.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "merge/gui/MergeTextDrawing.h"
#include "persist/LineBreaks.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Pen.h"

void DrawRendition(const CRenditionBool& rendition, int flagState, CDC* pDC, const CRect& rect,
                   COLORREF colour, int options)
{
    const int graphic = rendition.GraphicFor(flagState);
    // Leaving before the pen is made means that nothing has to be put back in the device context.
    if (graphic == kGraphicNothing || !(options & kDrawFlagGraphic)) return;
    const SFlagGraphicShape shape = ShapeFlagGraphic(graphic, rect);
    CPen pen(PS_SOLID, shape.penWidth, colour);
    CPen* pOldPen = pDC->SelectObject(&pen);
    // The hollow brush leaves the ellipse unfilled, so what lies under it stays visible.
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    for (const auto& line : shape.lines)
        pDC->Polyline(line.data(), int(line.size()));
    if (shape.ellipse) pDC->Ellipse(&rect);
    // Black whatever the item's colour: the box blanks out what is printed under it.
    if (shape.blackout)
        pDC->FillRect(&rect, static_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(BLACK_BRUSH))));
    // The pen is a local object and must be out of the device context before it is destroyed at
    // the end of the function; the caller also gets its own pen and brush back.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void DrawRendition(const CRenditionText& rendition, LPCTSTR value, const SMergeDrawInputs& in)
{
    const CString text = rendition.TextToDraw(value);
    if (!(rendition.m_nFlags & kTextCells)) {
        DrawMergeText(in, text, 0, 0, 0);
        return;
    }
    // One row of cells as high as the item's rectangle: only the gap across is given, and the gap
    // down, the options and the join text stay empty.
    DrawMergeTextCells(
        in, text, MeasurementToPixels(rendition.m_cellSize, in.pixelsPerInchX, in.zoomNumX, in.zoomDenX),
        in.rect.bottom - in.rect.top,
        MeasurementToPixels(rendition.m_cellGap, in.pixelsPerInchX, in.zoomNumX, in.zoomDenX), 0, 0, nullptr);
}

void DrawRendition(const CRenditionMultiText& rendition, LPCTSTR value, const SMergeDrawInputs& in)
{
    CString text = rendition.TextToDraw(value);
    const DWORD flags = rendition.m_nFlags;
    // Heights and the gap down go by the vertical resolution and zoom, widths and the gap across
    // by the horizontal ones, as the two can differ.
    const double lineHeight =
        MeasurementToPixels(rendition.m_lineHeight, in.pixelsPerInchY, in.zoomNumY, in.zoomDenY);
    const double gapY = MeasurementToPixels(rendition.m_gapY, in.pixelsPerInchY, in.zoomNumY, in.zoomDenY);
    if (flags & kMultiTextCells) {
        // Cells win over line bands when both flags are set. Joining is left to
        // DrawMergeTextCells, which gets the join text, so the text goes there with its line
        // breaks still in it.
        int options = kCellsSeveralRows;
        if (flags & kMultiTextWordWrap) options |= kCellsWordWrap;
        if (flags & kMultiTextJoinLines) options |= kCellsJoinLines;
        DrawMergeTextCells(
            in, text, MeasurementToPixels(rendition.m_cellWidth, in.pixelsPerInchX, in.zoomNumX, in.zoomDenX),
            lineHeight, MeasurementToPixels(rendition.m_gapX, in.pixelsPerInchX, in.zoomNumX, in.zoomDenX),
            gapY, options, rendition.m_strJoinText);
        return;
    }
    if (flags & kMultiTextJoinLines) {
        // The lines are split off before text is overwritten with them: "A" and "B" on two lines
        // with the join text ", " become "A, B".
        CStringArray lines;
        SplitLinesAtCrLf(text, lines);
        JoinStringRange(text, lines, rendition.m_strJoinText);
    }
    // Word wrap alone is enough for drawing line by line, even without the lined flag.
    const BOOL lineByLine = (flags & (kMultiTextLined | kMultiTextWordWrap)) != 0;
    DrawMergeText(in, text, lineHeight, gapY, lineByLine ? kMergeTextLineByLine : 0);
}
