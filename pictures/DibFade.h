#pragma once
// Lightening (fading) a picture toward white and giving black the ink colour, on the bytes of a
// device-independent bitmap: its colour table for palette pictures, its pixels for true-colour ones.

#include "platform/base/DibTypes.h"

// The ink colours that mean "keep black black".
inline constexpr COLORREF kNoInkColour = 0xFFFFFFFF;
inline constexpr COLORREF kNoInkColourAlpha = 0xFF000000;

// A fade within 0.005 of 1.0 leaves a picture as it is, black included.
bool FadeChangesPicture(double fade);

// Every channel c becomes c + trunc((255 - c) * fade); a pure black entry first becomes the ink colour,
// unless the ink is one of the "none" values above.
void FadeColourTable(RGBQUAD* entries, int count, COLORREF ink, double fade);

// Fades every row of a true-colour pixel area laid out as the header says (all |biHeight| rows): 24 and 32
// bits by their blue, green and red bytes (the fourth byte of a 32-bit pixel kept), 16 bits by three
// 5-bit channels toward 31. A BI_BITFIELDS picture whose `masks` (red, green, blue) are given fades each
// masked channel toward its own full value, the bits outside the masks kept. Other depths are not changed.
void FadePixels(BYTE* pixels, const BITMAPINFOHEADER& header, double fade, const DWORD* masks = nullptr);
