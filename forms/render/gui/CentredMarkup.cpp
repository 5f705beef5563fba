/*
 * Lays out a marked-up text in a rectangle's width and draws it centred there, in two steps: the
 * lines within the widest one, then the block as a whole within the rectangle.
 */
#include "forms/render/gui/CentredMarkup.h"

#include "forms/render/DefaultTextStyles.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/LayoutFonts.h"
#include "forms/render/gui/TextLayoutDrawing.h"
#include "ui/dialogs/RectPlacement.h"
#include "ui/styles/gui/ColourButton.h"

void DrawCentredMarkup(CDC& dc, const CRect& rect, LPCTSTR style, LPCTSTR markup)
{
    DrawCentredMarkupGreyed(dc, rect, style, markup, FALSE);
}

void DrawCentredMarkupGreyed(CDC& dc, const CRect& rect, LPCTSTR style, LPCTSTR markup, BOOL greyed)
{
    // Filled on the first call and shared by later ones.
    static const CNamedStringMap styles = [] {
        CNamedStringMap defaults;
        AddMissingDefaultTextStyles(defaults);
        return defaults;
    }();
    if (rect.IsRectEmpty()) return;
    CTextLayoutRequest request;
    request.markup.styles = &styles;
    request.markup.styleName = style ? style : "";
    // The height stays at -1, no limit, so text too tall for the rectangle is laid out in full and
    // clipped when drawn.
    request.width = rect.Width();
    CTextLayout layout;
    LayoutTextOnDC(layout, dc, markup, request);
    layout.AlignLines(kAlignCentre, TRUE);
    const CRect block = PlaceRectInRect(layout.m_extentWidth, layout.m_extentHeight, rect.left, rect.top,
                                        rect.right, rect.bottom, 0, 0, PlaceCentre);
    DrawTextLayout(layout, dc, block, rect, nullptr, greyed ? kTextDrawInTextColour : 0);
}

void InstallColourButtonMarkupDrawer()
{
    SetColourButtonMarkupDrawer(DrawCentredMarkup);
}
