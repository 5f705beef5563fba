// The colour of texts whose style leaves it to the program, on displays and printers.

#include "ui/styles/gui/PrintTextColour.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DC.h"
#include "platform/gui/DeviceCaps.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/SystemColours.h"

#include <QImage>
#include <QTransform>

#include <gtest/gtest.h>

// Shows that a set preference colour is used on any device, while the automatic value gives the
// window text colour on a screen and black on a printer or without a device context.
TEST(PrintTextColour, ThePreferenceUnlessAutomaticElseByTheDevice)
{
    RefreshSystemColours();
    QImage surface(10, 10, QImage::Format_RGB32);
    CDeviceCaps display = CDeviceCaps::Screen();
    CDeviceCaps printer = display;
    // The two devices differ in technology alone, so that is what must decide between the results.
    printer.m_nTechnology = DT_RASPRINTER;
    CDC screenDC;
    ASSERT_TRUE(screenDC.Attach(&surface, display, QTransform()));
    CDC printerDC;
    ASSERT_TRUE(printerDC.Attach(&surface, printer, QTransform()));

    // The preference is a global, saved here and put back at the end.
    const COLORREF saved = DefaultPrintTextColour;
    DefaultPrintTextColour = RGB(0, 0, 128);
    EXPECT_EQ(GetDefaultPrintTextColour(&printerDC), RGB(0, 0, 128));
    EXPECT_EQ(GetDefaultPrintTextColour(nullptr), RGB(0, 0, 128));
    // With this value the preference gives way, and the choice falls to the device.
    DefaultPrintTextColour = 0xFF000000;
    EXPECT_EQ(GetDefaultPrintTextColour(&screenDC), SystemColours[COLOR_WINDOWTEXT]);
    EXPECT_EQ(GetDefaultPrintTextColour(&printerDC), COLORREF(0));
    EXPECT_EQ(GetDefaultPrintTextColour(nullptr), COLORREF(0));
    DefaultPrintTextColour = saved;
}
