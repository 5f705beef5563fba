/*
 * Fills a CBrush with brush data of one of four styles: solid, hollow, hatched or pattern. The
 * solid, system colour and hatched creators only build a LOGBRUSH and leave the checking to
 * CreateBrushIndirect, which refuses a pattern style, so patterns come from CreatePatternBrush
 * alone. A refused style or a missing bitmap returns FALSE before AttachNewData, leaving the brush
 * as it was.
 */
#include "platform/gui/Brush.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DibSectionData.h"
#include "platform/gui/GdiData.h"
#include "platform/gui/SysColors.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

BOOL CBrush::CreateSolidBrush(COLORREF colour)
{
    const LOGBRUSH logBrush{BS_SOLID, colour, 0};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateHatchBrush(int hatchStyle, COLORREF colour)
{
    const LOGBRUSH logBrush{BS_HATCHED, colour, UINT_PTR(hatchStyle)};
    return CreateBrushIndirect(&logBrush);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    if (!logBrush) return FALSE;
    // The cast in CreateHatchBrush turns a negative hatch into a huge unsigned value, so -1 fails
    // this upper bound just as 6 does.
    const bool known = logBrush->lbStyle == BS_SOLID || logBrush->lbStyle == BS_NULL ||
                       (logBrush->lbStyle == BS_HATCHED && logBrush->lbHatch <= UINT_PTR(HS_DIAGCROSS));
    if (!known) return FALSE;
    auto data = std::make_shared<CGdiData>(OBJ_BRUSH);
    data->m_brush = *logBrush;
    return AttachNewData(std::move(data));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    const CGdiDataPtr source = bitmap ? FindGdiData(bitmap->m_hObject) : nullptr;
    if (!source) return FALSE;
    EndBitmapPainting(*source);
    auto data = std::make_shared<CGdiData>(OBJ_BRUSH);
    data->m_brush = LOGBRUSH{BS_PATTERN, 0, 0};
    // A DIB section's pattern is its bytes, in its own colours.
    data->m_pattern =
        source->m_pDib ? DibSectionPixels(*source->m_pDib, source->m_image.rect()) : source->m_image.copy();
    data->m_bMonoPattern = source->m_nBitsPixel == 1 && !source->m_pDib;
    return AttachNewData(std::move(data));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    return CreateSolidBrush(GetSysColor(index));
}
