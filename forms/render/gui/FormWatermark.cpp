/*
 * Draws a form's watermark by choosing the picture page, then the rendering for screen or print,
 * then the area to place it in. Each stage can end the call with FALSE before anything is drawn.
 * The picture comes from the shared cache, so the rendering settings are part of the lookup, while
 * size and shift are worked out from the device's own resolution.
 */
#include "forms/render/gui/FormWatermark.h"

#include "forms/model/DocForm.h"
#include "forms/render/gui/FrameDrawing.h"
#include "pictures/PdfPageNames.h"
#include "pictures/SharedPictureCache.h"
#include "platform/gui/DC.h"
#include "forms/model/WatermarkDepth.h"

namespace {

// Inches to device pixels, x + 0.5 cut to a whole number.
int Pixels(const CFixedDecimal& inches, int dpi)
{
    return int(inches.ToDouble() * dpi + 0.5);
}

} // namespace

BOOL DrawFormWatermark(CDC& dc, const CDocForm& form, int formPage, const CRect& pageArea,
                       const CRect& sheetArea, BOOL onScreen)
{
    const CPrintSettings& settings = form.m_settings;
    if (form.m_watermarkFile.IsEmpty()) return FALSE;
    int page = 0;
    if (CheckPdfFileName(form.m_watermarkFile).IsEmpty()) {
        // A negative index means that this form page gets no watermark. Files that skip this
        // mapping are looked up with page 0.
        page = MapPdfPageIndex(formPage, settings.m_watermarkPages);
        if (page < 0) return FALSE;
    }
    const BOOL screenSettings = onScreen && !settings.m_usePrintSettingsOnScreen;
    BOOL smoothing = screenSettings ? settings.m_screenSmoothing : settings.m_printSmoothing;
    const int bits =
        WatermarkBitsPerPixel(screenSettings ? settings.m_screenColours : settings.m_printColours,
                              dc.GetDeviceCaps(BITSPIXEL) * dc.GetDeviceCaps(PLANES), smoothing);
    // The handle must outlive the drawing below, because the picture object is reached through its
    // cache entry.
    CSharedGdiCache picture;
    if (!picture.LookupOrAdd(form.m_watermarkFile, settings.m_dpi, settings.m_dpi,
                             settings.m_magnification.ToDouble() / 100, bits, smoothing, page,
                             settings.m_watermarkColour, settings.m_fade.ToDouble() / 100,
                             settings.m_transparent))
        return FALSE;
    const CPictureObject* object = picture.GetEntryObject();
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    const CPoint shift(Pixels(settings.m_shiftX, dpiX), Pixels(settings.m_shiftY, dpiY));
    CRect area = settings.m_bleed ? sheetArea : pageArea;
    // PageBorderPlace needs a form with a page size, so before a layout the plain page area is
    // used.
    if (!settings.m_bleed && form.m_layout.pageWidth > 0 && form.m_layout.pageHeight > 0) {
        const CFrameDrawPlace border = PageBorderPlace(form, CPoint(0, 0), pageArea);
        area = border.box;
        // Taking the insets off the border's box keeps the placement area within the border's
        // lines.
        area.DeflateRect(border.insets.left, border.insets.top, border.insets.right, border.insets.bottom);
    }
    const CSize size = object->GetSize(dpiX, dpiY);
    if (size.cx <= 0 || size.cy <= 0 || area.IsRectEmpty()) return FALSE;
    // The alignments of the settings are the placements' own, in the same order.
    object->DrawPlaced(&dc, area, pageArea, CPoint(0, 0), size, settings.m_watermarkAlign,
                       settings.m_watermarkTiling, settings.m_watermarkStretch, shift);
    return TRUE;
}
