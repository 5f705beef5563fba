#pragma once
// CBrush: fills. Solid, hatched (an 8x8 pixel pattern in the brush colour over the background colour
// when the background mode is OPAQUE), hollow, or a pattern from a bitmap (a monochrome pattern draws in
// the text and background colours of the DC it fills in).

#include "platform/gui/GdiObject.h"

class CBitmap;

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(int hatchStyle, COLORREF colour) { CreateHatchBrush(hatchStyle, colour); }
    explicit CBrush(CBitmap* bitmap) { CreatePatternBrush(bitmap); }

    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int hatchStyle, COLORREF colour);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* logBrush);
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }

    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH handle) { return static_cast<CBrush*>(CGdiObject::FromHandle(handle)); }
};
