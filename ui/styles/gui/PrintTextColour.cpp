/*
 * Settles the text colour in order of precedence: a fixed preference wins before the device is
 * looked at, so pDC counts only while the preference is the automatic colour.
 */
#include "ui/styles/gui/PrintTextColour.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DC.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/SystemColours.h"

namespace {
// The automatic colour: the output chooses its own.
constexpr COLORREF kAutomatic = 0xFF000000;
constexpr COLORREF kBlack = 0;
} // namespace

COLORREF GetDefaultPrintTextColour(CDC* pDC)
{
    if (DefaultPrintTextColour != kAutomatic) return DefaultPrintTextColour;
    if (!pDC || pDC->GetDeviceCaps(TECHNOLOGY) != DT_RASDISPLAY) return kBlack;
    return SystemColours[COLOR_WINDOWTEXT];
}
