/*
 * A pen is a checked copy of a LOGPEN in shared GDI data; CreatePen only fills the record for
 * CreatePenIndirect.
 */
#include "platform/gui/Pen.h"

#include "platform/gui/GdiData.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

BOOL CPen::CreatePen(int style, int width, COLORREF colour)
{
    const LOGPEN logPen{UINT(style), POINT{width, 0}, colour};
    return CreatePenIndirect(&logPen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    if (!logPen || (logPen->lopnStyle & PS_STYLE_MASK) > UINT(PS_INSIDEFRAME)) return FALSE;
    auto data = std::make_shared<CGdiData>(OBJ_PEN);
    data->m_pen = *logPen;
    // A negative width becomes 0, the one-pixel pen; y carries no width and is cleared.
    data->m_pen.lopnWidth.x = std::max(LONG(0), logPen->lopnWidth.x);
    data->m_pen.lopnWidth.y = 0;
    return AttachNewData(std::move(data));
}
