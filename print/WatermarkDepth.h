#pragma once
// The colour depth a form's watermark picture is rendered in on a device: the form's colour choice
// (black and white, 16 or 256 colours, full colour, the device's own depth, or automatic), capped by a
// device of few colours, and whether it is smoothed.

#include "platform/base/Types.h"

// Bits per pixel (1, 4, 8 or 24) for the choice (EWatermarkColours) on a device of `deviceDepth` bits,
// by the program's colour-depth rule; `smoothing` is the form's smoothing flag, kept only where there
// are colours to smooth with. Automatic takes full colour: every machine this runs on draws it quickly
// enough.
int WatermarkBitsPerPixel(int colours, int deviceDepth, BOOL& smoothing);
