#pragma once
// How a form's watermark picture is rendered: the colour depth on a device (the form's choice of black
// and white, 16 or 256 colours, full colour, the device's own depth, or automatic, capped by a device
// of few colours, and whether it is smoothed), and the memory one page of it takes at a resolution.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdint>

// Bits per pixel (1, 4, 8 or 24) for the choice (EWatermarkColours) on a device of `deviceDepth` bits,
// by the program's colour-depth rule; `smoothing` is the form's smoothing flag, kept only where there
// are colours to smooth with. Automatic takes full colour: every machine this runs on draws it quickly
// enough.
int WatermarkBitsPerPixel(int colours, int deviceDepth, BOOL& smoothing);

// One page of the user's paper (Letter, 8.5 by 11 inches, with American spelling, else A4, 8.27 by
// 11.69) rendered as an image: its size in pixels and the bytes of its rows, each padded to 4 bytes.
struct CWatermarkPageImage
{
    CString pageName;
    int width = 0;
    int height = 0;
    int64_t bytes = 0;
};
CWatermarkPageImage WatermarkPageImage(int dpi, int bitsPerPixel, BOOL american);
