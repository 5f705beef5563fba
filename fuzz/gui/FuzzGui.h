#pragma once
// What the fuzz targets of the GUI half share: the one Qt application, headless whatever the
// environment says, made before the first input, and a small image drawn on through the layer's DC as
// the program draws on the screen or a printer.

#include "fuzz/FuzzTarget.h"
#include "platform/gui/DC.h"

#include <QApplication>
#include <QImage>

#include <functional>

inline void FuzzStartGui()
{
    static const bool started = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pellidor_fuzz";
        static char* argv[] = {name, nullptr};
        // Lives until the process ends, as the program's own does: objects of a finished input may
        // still hold fonts and pixmaps of it.
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
        return true;
    }();
    (void)started;
}

// The side of the image each input draws on: big enough for scaling, mapping and clipping to matter,
// small enough that filling it costs nothing beside the reading.
inline constexpr int kFuzzCanvasSide = 64;

// Runs `draw` on a DC over a white image of kFuzzCanvasSide pixels a side.
inline void FuzzDrawOnCanvas(const std::function<void(CDC&)>& draw)
{
    QImage image(kFuzzCanvasSide, kFuzzCanvasSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.Attach(&image);
    draw(dc);
    dc.DeleteDC();
}
