#pragma once
// Colour depths of pictures in forms: the stored code letters, the names offered to the user, and
// the bits per pixel a picture is drawn with on a device.

#include "platform/base/Types.h"

// Colour depth codes: 0 black and white, 1 16 colours, 2 256 colours, 3 full colour, 4 the
// device's own depth, 5 automatic (chosen by machine speed, resolution and display).
// Codes "1", "4", "8", "f", "d", "a"; another value writes "1". The parser ignores case.
LPCTSTR ColourDepthCode(int code);
BOOL ParseColourDepthCode(LPCTSTR text, int& code);
// "Black + White", "16 Colours", ... in the spelling of the AmericanEnglish preference; the empty
// text for a code outside 0 to 5.
LPCTSTR ColourDepthName(int code);

// The code (0 to 3) that describes a depth in bits per pixel.
int ColourDepthFromBits(int bitsPerPixel);
// Bits per pixel for a code; the device code gives 1 here (ResolveColourDepth applies the device).
int BitsForColourDepth(int code, BOOL forPrinting, int dotsPerInch, BOOL smoothing);
// The bits a picture is drawn with on a device of `deviceBits` per pixel, and whether smoothing stays
// in effect (only above 7 bits). Either output may be null.
void ResolveColourDepth(BOOL forPrinting, int dotsPerInch, int code, BOOL smoothing, int deviceBits,
                        int* bits, BOOL* smoothingInEffect);
