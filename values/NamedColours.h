#pragma once
// The palette of 44 named colours that the colour controls offer, colour names and texts, the 16
// custom colours of the colour dialog with their stored text ("Colours" preference), and the
// lightening rule of printing and drawing.

#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr int kPaletteColourCount = 44;
inline constexpr int kCustomColourCount = 16;

// Entry i of the palette (0..43), 0x00BBGGRR.
COLORREF GetPaletteColour(int index);
// The name of entry i with its terms substituted ("Light ~grey~" follows the user's spelling).
CString GetPaletteColourName(int index);

// The name of the first palette entry of that colour, else "Custom Color" with American spelling
// and "Custom Colour" without.
CString ColourName(COLORREF colour, BOOL americanSpelling);
// The palette name, else the "#rrggbb" text (which also names the automatic colour).
CString ColourText(COLORREF colour);
// A palette name in the current spelling, any letter case, or a "#rrggbb" text. FALSE for an empty
// or unknown text, the colour then unchanged.
BOOL ParseColourText(LPCTSTR text, COLORREF& colour);

// The process-wide custom colours, handed to the colour dialog; white until set.
COLORREF* GetCustomColours();
void ResetCustomColours();
// "a" and the 16 colours as "#rrggbb", as a comma text.
CString CustomColoursToText();
// Resets, then reads the text; TRUE only when all 16 colours read. On failure the colours read so
// far stay and the others are white.
BOOL CustomColoursFromText(LPCTSTR text);

// Each of red, green and blue raised by the percentage of itself, at most 255.
COLORREF LightenColour(COLORREF colour, int percent);
inline COLORREF LightenHalf(COLORREF colour)
{
    return LightenColour(colour, 50);
}
