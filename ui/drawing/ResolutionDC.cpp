/*
 * Checks the context's runtime class first, so a resolution of its own outranks the device's.
 */
#include "ui/drawing/ResolutionDC.h"

#include "platform/gui/DCTypes.h"

IMPLEMENT_DYNAMIC(CResolutionDC, CDC)

int GetLogPixelsY(const CDC* dc)
{
    if (dc->IsKindOf(RUNTIME_CLASS(CResolutionDC)))
        return static_cast<const CResolutionDC*>(dc)->m_nLogPixelsY;
    return dc->GetDeviceCaps(LOGPIXELSY);
}
