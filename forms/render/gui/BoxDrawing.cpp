/*
 * Draws one box in a fixed order: placeholder alone, or frame, background and contents, each later
 * step painting over the earlier ones. Sizes in layout units are scaled by the ratio of the device
 * rectangle to the layout size, and the painter passed in supplies the placeholder and the
 * contents.
 */
#include "forms/render/gui/BoxDrawing.h"

#include "forms/model/FormBox.h"
#include "forms/render/gui/FrameDrawing.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "ui/drawing/HatchedLabelBox.h"

namespace {

constexpr int kPlaceholderPointSize = 10;

} // namespace

void CBoxPainter::DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint, const CRect& device, const CRect&,
                                  int)
{
    // Drawn over the whole device rectangle, not just its visible part.
    DrawHatchedLabelBox(&dc, device, box.m_geometry.m_name, kPlaceholderPointSize, FALSE, kPlaceholderLine,
                        kPlaceholderBackground, DEFAULT_COLOUR);
}

void DrawFormBox(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device, const CRect& clip,
                 int flags, CBoxPainter& painter)
{
    CRect visible;
    // A layout size of 0 or less must stop here, because the scaling below divides by it.
    if (box.m_layoutWidth <= 0 || box.m_layoutHeight <= 0 || clip.IsRectEmpty() ||
        !visible.IntersectRect(device, clip))
        return;
    if ((flags & kBoxDrawPlaceholders) && !(flags & kBoxDrawPrinting)) {
        painter.DrawPlaceholder(dc, box, offset, device, visible, flags);
        return;
    }

    // The layout's units scaled to the device's.
    const int width = device.Width(), height = device.Height();
    // A layout of 100 units per inch and 200 units wide, drawn 400 wide, gives 200 per inch.
    const double xPerInch = double(box.m_layoutXRes) * width / box.m_layoutWidth;
    const double yPerInch = double(box.m_layoutYRes) * height / box.m_layoutHeight;
    CRect inner = device;
    if (box.HasFrameInsets()) {
        const CRect& insets = box.m_frameInsets;
        const CRect scaled(MulDiv(insets.left, width, box.m_layoutWidth),
                           MulDiv(insets.top, height, box.m_layoutHeight),
                           MulDiv(insets.right, width, box.m_layoutWidth),
                           MulDiv(insets.bottom, height, box.m_layoutHeight));
        // Only the frame gets shifted rectangles, along with the offset itself; the background and
        // contents use the unshifted ones.
        CRect framed = device, framedClip = visible;
        framed.OffsetRect(offset);
        framedClip.OffsetRect(offset);
        DrawFrame(dc, box.m_geometry.m_frame,
                  CFrameDrawPlace{framed, framedClip, offset, scaled, xPerInch, yPerInch});
        inner.DeflateRect(scaled.left, scaled.top, scaled.right, scaled.bottom);
    }
    CRect contents;
    // A frame that leaves no room inside the clip ends the drawing here, with the frame already
    // drawn.
    if (!contents.IntersectRect(clip, inner)) return;
    const COLORREF background = box.m_geometry.m_background;
    if (background != DEFAULT_COLOUR) {
        CBrush brush;
        if (brush.CreateSolidBrush(background)) dc.FillRect(&contents, &brush);
    }
    // Without the screen flag a reminder still has its frame and background; only its contents are
    // left out.
    if (box.IsScreenReminder() && !(flags & kBoxDrawScreen)) return;
    painter.DrawContents(dc, box, offset, inner, contents, flags);
}
