/*
 * Draws a hatched shape and writes a label over its middle. DrawHatchedLabelBox sets up the
 * colours, brush and pen, draws the shape, lets DrawLabel do the text and then restores the
 * context. DrawLabel measures the text, shrinks the font at most once, and draws the text several
 * times to build the halo. It changes the text colour and background mode without restoring them,
 * relying on its caller for that.
 */
#include "ui/drawing/HatchedLabelBox.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "ui/drawing/ResolutionDC.h"

#include <algorithm>

namespace {

// The RGB macro leaves the top byte 0, so this value cannot be confused with a real colour, not
// even black.
constexpr COLORREF kDefaultColour = 0xFF000000;
// Measuring and drawing agree on the layout; an ampersand in a box name shows as itself.
constexpr UINT kLabelFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

void CreateLabelFont(CFont& font, CDC* dc, int pointSize)
{
    // A point is 1/72 inch, so 12 points at 96 pixels per inch give 16. The minus sign asks for
    // that character height rather than the cell height.
    font.CreateFont(-MulDiv(pointSize, GetLogPixelsY(dc), 72), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                    "Arial");
}

// A box of the size centred in the rectangle, cut to it where it is larger.
CRect CentreBox(CSize size, const RECT& rect)
{
    const CRect area(rect);
    const int width = std::min<int>(size.cx, area.Width());
    const int height = std::min<int>(size.cy, area.Height());
    // A box 30 wide in an area 100 wide that starts at 10 gets its left edge at 10 + 70 / 2 = 45.
    const int left = area.left + (area.Width() - width) / 2;
    const int top = area.top + (area.Height() - height) / 2;
    return CRect(left, top, left + width, top + height);
}

void DrawLabel(CDC* dc, const RECT& rect, LPCTSTR label, int pointSize, COLORREF haloColour, COLORREF colour)
{
    const CRect area(rect);
    CFont font;
    CSize measured;
    for (int attempt = 0;; ++attempt) {
        CreateLabelFont(font, dc, pointSize);
        CFont* previous = dc->SelectObject(&font);
        CRect extent(area);
        dc->DrawText(label, -1, &extent, kLabelFormat | DT_CALCRECT);
        measured = extent.Size();
        // The font must be out of the context before it is deleted for the second try.
        dc->SelectObject(previous);
        // Only one smaller try: the second measurement stands whatever it gives.
        if (attempt > 0 || (measured.cx < area.Width() && measured.cy < area.Height())) break;
        // Reached also when the text exactly fills the width or height. The division drops the
        // fraction: 12 points become 9.
        pointSize = pointSize * 8 / 10;
        font.DeleteObject();
    }

    CFont* previous = dc->SelectObject(&font);
    const CRect box = CentreBox(measured, area);
    // Without a background behind the text, the hatching stays visible up to the halo.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(haloColour);
    static const POINT haloOffsets[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}};
    for (const POINT& offset : haloOffsets) {
        CRect moved(box);
        moved.OffsetRect(offset.x, offset.y);
        dc->DrawText(label, -1, &moved, kLabelFormat);
    }
    dc->SetTextColor(colour);
    CRect moved(box);
    moved.OffsetRect(-1, 0);
    dc->DrawText(label, -1, &moved, kLabelFormat);
    dc->SelectObject(previous);
}

} // namespace

void DrawHatchedLabelBox(CDC* dc, const RECT& rect, LPCTSTR label, int pointSize, BOOL ellipse,
                         COLORREF lineColour, COLORREF backgroundColour, COLORREF labelColour)
{
    // In opaque mode the gaps between the hatch lines are filled with the background colour.
    const int oldMode = dc->SetBkMode(OPAQUE);
    const COLORREF oldText = dc->SetTextColor(lineColour);
    const COLORREF oldBack = dc->SetBkColor(backgroundColour);

    CBrush hatch(HS_BDIAGONAL, lineColour);
    CPen pen(PS_SOLID, 1, lineColour);
    CBrush* oldBrush = dc->SelectObject(&hatch);
    CPen* oldPen = dc->SelectObject(&pen);
    if (ellipse)
        dc->Ellipse(&rect);
    else
        dc->Rectangle(&rect);

    if (label && *label)
        DrawLabel(dc, rect, label, pointSize, backgroundColour,
                  labelColour == kDefaultColour ? lineColour : labelColour);

    // The brush and pen are locals, so the old objects must be selected again before these are
    // destroyed on return.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
}
