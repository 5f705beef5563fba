/*
 * Keeps a table of system colours and, under the same numbers, brushes and pens that are created
 * on first request. A refresh deletes the drawing objects and rereads the table; the next request
 * then builds them from the new colours. The pointers handed out stay valid meanwhile, as they
 * refer to static array elements.
 */
#include "ui/drawing/SystemColours.h"

#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SysColors.h"
#include "text/WindowsVersion.h"

CSystemColourTable SystemColours;

namespace {

// Static for the life of the process: painters hold on to them between paints.
CBrush s_brushes[SYSTEM_COLOUR_COUNT];
CPen s_pens[SYSTEM_COLOUR_COUNT];

bool IsColourNumber(int colour)
{
    return colour >= 0 && colour < SYSTEM_COLOUR_COUNT;
}

} // namespace

int HighestSystemColourNumber(int windowsVersionLevel)
{
    if (windowsVersionLevel >= 7) return COLOR_MENUBAR;
    return windowsVersionLevel == 6 ? COLOR_GRADIENTINACTIVECAPTION : COLOR_INFOBK;
}

void RefreshSystemColours()
{
    // This must come before m_nHighest changes, because the deletion runs up to the old highest
    // number. At the first refresh that is -1, so nothing is deleted.
    DeleteCachedColourObjects();
    SystemColours.m_nHighest = HighestSystemColourNumber(WindowsVersionLevel);
    // The numbers above the highest are never read: they stay 0.
    for (int i = 0; i < SYSTEM_COLOUR_COUNT; ++i)
        SystemColours.m_colours[i] = i <= SystemColours.m_nHighest ? GetSysColor(i) : 0;
}

void DeleteCachedColourObjects()
{
    for (int i = 0; i <= SystemColours.m_nHighest && i < SYSTEM_COLOUR_COUNT; ++i) {
        s_brushes[i].DeleteObject();
        s_pens[i].DeleteObject();
    }
}

CBrush* GetStockColourBrush(int colour)
{
    if (!IsColourNumber(colour)) return nullptr;
    CBrush& brush = s_brushes[colour];
    // An empty handle means never created or deleted since.
    if (!brush.GetSafeHandle()) brush.CreateSolidBrush(SystemColours[colour]);
    return &brush;
}

CPen* GetStockColourPen(int colour)
{
    if (!IsColourNumber(colour)) return nullptr;
    CPen& pen = s_pens[colour];
    if (!pen.GetSafeHandle()) pen.CreatePen(PS_SOLID, 1, SystemColours[colour]);
    return &pen;
}
