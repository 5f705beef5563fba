/*
 * Answers a form layout's questions about resolution and text from the wrapped device context,
 * which has to outlive this object.
 */
#include "forms/render/gui/DCLayoutDevice.h"

#include "forms/render/gui/LayoutFonts.h"
#include "platform/gui/DC.h"
#include "ui/drawing/ResolutionDC.h"

int CDCLayoutDevice::GetXResolution() const
{
    // A resolution DC's own figure goes before the device's.
    if (const auto* fixed = dynamic_cast<const CResolutionDC*>(&m_dc)) return fixed->m_nLogPixelsX;
    return m_dc.GetDeviceCaps(LOGPIXELSX);
}

int CDCLayoutDevice::GetYResolution() const
{
    return GetLogPixelsY(&m_dc);
}

void CDCLayoutDevice::LayoutText(CTextLayout& layout, LPCTSTR text, const CTextLayoutRequest& request)
{
    LayoutTextOnDC(layout, m_dc, text, request);
}
