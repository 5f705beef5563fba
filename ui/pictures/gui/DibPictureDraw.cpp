// Drawing a DIB picture clipped into a DC: a masked picture paints its ink through the mask, any other
// is blitted (there is no DrawDib here, so the "UseAlternatePictureRendering" preference changes nothing).

#include "ui/pictures/gui/DibPicture.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaletteTypes.h"
#include "ui/values/gui/BitmapDrawing.h"

namespace {

constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr COLORREF kMaskBlack = RGB(0, 0, 0);

} // namespace

int CDibPicture::Draw(CDC* dc, const CRect& destination, const CRect& clip, CPoint origin, int flags,
                      const CRect* source, CPalette* palette)
{
    if (!m_hObject || !dc) return 0;
    int result = 1;
    CRect visible;
    if (!visible.IntersectRect(destination, clip)) return result;
    visible.OffsetRect(-origin.x, -origin.y);
    CRect target = destination;
    target.OffsetRect(-origin.x, -origin.y);

    const int saved = dc->SaveDC();
    dc->IntersectClipRect(visible);
    CPalette* drawingPalette = palette ? palette : m_palette.GetSafeHandle() ? &m_palette : nullptr;
    CPalette* previousPalette = nullptr;
    if (drawingPalette) {
        previousPalette = dc->SelectPalette(drawingPalette, !(flags & kDibDrawForegroundPalette));
        dc->RealizePalette();
    }
    dc->SetStretchBltMode(COLORONCOLOR);

    if (m_bHasMask) {
        // White and black first, so the mask clears the ink's pixels and keeps the rest; then the mask's
        // black takes the ink and its white adds nothing.
        const COLORREF oldBack = dc->SetBkColor(kMaskWhite);
        const COLORREF oldText = dc->SetTextColor(kMaskBlack);
        DrawBitmap(dc, &m_mask, &target, source, SRCAND);
        dc->SetBkColor(kMaskBlack);
        dc->SetTextColor(m_inkColour);
        DrawBitmap(dc, &m_mask, &target, source, SRCPAINT);
        dc->SetBkColor(oldBack);
        dc->SetTextColor(oldText);
    } else {
        result = DrawBitmap(dc, this, &target, source, SRCCOPY);
    }

    if (drawingPalette) dc->SelectPalette(previousPalette, TRUE);
    if (saved) dc->RestoreDC(saved);
    return result;
}
