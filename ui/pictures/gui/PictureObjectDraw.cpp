// Drawing the picture object: its bitmap through a DIB section made at the first drawing (masked when
// the load asked for it), its metafiles through the players; placing and tiling it in an area.

#include "pictures/DibLimits.h"
#include "pictures/PictureObject.h"
#include "ui/pictures/gui/DibPicture.h"
#include "ui/pictures/gui/MetafilePlayer.h"
#include "ui/pictures/gui/PictureTiles.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/Palette.h"
#include "ui/values/gui/PictureScaling.h"

#include <cstring>

namespace {

constexpr WORD kEnhPaletteVersion = 0x300;

// GetDrawingForm creates the form as this type, which is what the static_casts from CDrawingForm
// in the methods below rely on.
struct CPictureDrawing : CPictureObject::CDrawingForm
{
    CDibPicture m_dib;
    // The enhanced metafile's own palette.
    CPalette m_palette;
};

// A DIB section holding the packed bitmap, taken over by the DIB picture without further inking or fading
// (the object's bitmap has had both).
void MakeSection(CDibPicture& picture, const std::vector<BYTE>& packed, BOOL makeMask)
{
    BITMAPINFOHEADER header;
    if (packed.size() < sizeof header) return;
    std::memcpy(&header, packed.data(), sizeof header);
    const int64_t pixelsAt = DibPixelsOffset(header);
    const int64_t imageBytes = DibStride(header.biWidth, DibBitsPerPixel(header)) * DibRows(header);
    if (pixelsAt > int64_t(packed.size())) return;
    void* pixels = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(packed.data()),
                                             DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!section) return;
    // Copies no more than both sides hold: if the image needs 4000 bytes and only 3000 are left
    // from pixelsAt on, 3000 are copied and the rest of the new section stays as it was made.
    if (pixels)
        std::memcpy(pixels, packed.data() + pixelsAt,
                    size_t(std::min<int64_t>(imageBytes, int64_t(packed.size()) - pixelsAt)));
    if (!picture.SetBitmap(section, 0xFFFFFFFF, nullptr, 1.0, makeMask)) ::DeleteObject(section);
}

void MakePalette(CPalette& palette, const std::vector<DWORD>& entries)
{
    // No entries leave the palette without a handle, which GetPalette reports as null.
    if (entries.empty()) return;
    std::vector<BYTE> logical(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* made = reinterpret_cast<LOGPALETTE*>(logical.data());
    made->palVersion = kEnhPaletteVersion;
    made->palNumEntries = WORD(entries.size());
    // Each entry holds red in its lowest byte, then green, blue and the flags: 0x00CC8040 becomes
    // red 0x40, green 0x80, blue 0xCC and flags 0.
    for (size_t i = 0; i < entries.size(); ++i)
        made->palPalEntry[i] = PALETTEENTRY{BYTE(entries[i]), BYTE(entries[i] >> 8), BYTE(entries[i] >> 16),
                                            BYTE(entries[i] >> 24)};
    palette.CreatePalette(made);
}

} // namespace

CPictureObject::CDrawingForm& CPictureObject::GetDrawingForm() const
{
    // Built once and then shared by drawing, palette and description calls. This holds even when
    // MakeSection failed, so a bitmap that could not be made is not tried again while the form is
    // kept. A Windows metafile gets an empty form.
    if (!m_pDrawingForm) {
        auto drawing = std::make_unique<CPictureDrawing>();
        if (HasBitmap())
            MakeSection(drawing->m_dib, m_dib, m_bMakeMask);
        else if (m_enhMetafile.IsLoaded())
            MakePalette(drawing->m_palette, m_enhMetafile.GetPaletteEntries());
        m_pDrawingForm = std::move(drawing);
    }
    return *m_pDrawingForm;
}

int CPictureObject::Draw(CDC* dc, const CRect& destination, const CRect& clip, CPoint origin) const
{
    if (!dc) return 0;
    if (HasBitmap()) {
        auto& drawing = static_cast<CPictureDrawing&>(GetDrawingForm());
        return drawing.m_dib.Draw(dc, destination, clip, origin, kDibDrawMayUseDrawDib, nullptr, nullptr);
    }
    // The bitmap branch passes the origin on, while the metafile players take rectangles already
    // moved by it: a left edge of 150 with an origin of 100 becomes 50.
    CRect target = destination, visible = clip;
    target.OffsetRect(-origin.x, -origin.y);
    visible.OffsetRect(-origin.x, -origin.y);
    if (m_metafile.IsLoaded()) return PlayWindowsMetafile(*dc, m_metafile, target, visible);
    if (!m_enhMetafile.IsLoaded()) return 0;
    CPalette* palette = GetPalette();
    CPalette* previous = palette ? dc->SelectPalette(palette, TRUE) : nullptr;
    if (palette) dc->RealizePalette();
    const BOOL drawn = PlayEnhMetafile(*dc, m_enhMetafile, target, visible);
    // The palette belongs to the drawing form, so the device context must not keep it selected
    // after the call.
    if (palette) dc->SelectPalette(previous, TRUE);
    return drawn;
}

void CPictureObject::DrawPlaced(CDC* dc, const CRect& area, const CRect& clip, CPoint origin, CSize size,
                                int alignment, int tiling, BOOL fit, CPoint offset) const
{
    // Fitting comes before placing, so that tiles are spaced by the fitted size. The offset comes
    // after it: it moves the chosen tiles without changing which ones were chosen, and the clip
    // stays where it was.
    if (fit) size = FitSizeToDevice(dc, area.Width(), area.Height(), size.cx, size.cy);
    for (CRect tile : PlacePictureTiles(area, size, alignment, tiling)) {
        tile.OffsetRect(offset.x, offset.y);
        Draw(dc, tile, clip, origin);
    }
}

CPalette* CPictureObject::GetPalette() const
{
    if (!HasBitmap() && !m_enhMetafile.IsLoaded()) return nullptr;
    auto& drawing = static_cast<CPictureDrawing&>(GetDrawingForm());
    CPalette& palette = HasBitmap() ? drawing.m_dib.GetPalette() : drawing.m_palette;
    // The pointer is owned by the drawing form and is good only while that form lives.
    return palette.GetSafeHandle() ? &palette : nullptr;
}

int CPictureObject::RealizePalette(CWnd* window, BOOL foreground) const
{
    CPalette* palette = GetPalette();
    if (!palette || !window) return -1;
    CClientDC dc(window);
    // The second argument forces background mapping, hence the negation. When entries were mapped,
    // the window is redrawn without erasing its background.
    CPalette* previous = dc.SelectPalette(palette, !foreground);
    const int realised = int(dc.RealizePalette());
    dc.SelectPalette(previous, TRUE);
    if (realised > 0) window->InvalidateRect(nullptr, FALSE);
    return realised;
}

CString CPictureObject::GetDescription() const
{
    if (HasBitmap()) return static_cast<CPictureDrawing&>(GetDrawingForm()).m_dib.GetColourDepthName();
    if (m_metafile.IsLoaded()) return CMetafilePicture::GetDescription();
    if (m_enhMetafile.IsLoaded()) return CEnhMetafilePicture::GetDescription();
    return CString();
}
