/*
 * Writes colours as hexadecimal text and reads the form with "#" back. ColourToHtml and
 * ParseHtmlColour are counterparts that both know the word "Default", while ColourToHex has no
 * such word and gives six digits for any colour.
 */
#include "text/ColourText.h"

namespace {

// -1 lies outside the digit values 0 to 15, so callers can test for a negative result.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte of two hexadecimal digits, or -1 when either is not one.
int HexPair(const char* p)
{
    const int high = HexDigit(p[0]);
    const int low = HexDigit(p[1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

} // namespace

CString ColourToHtml(COLORREF colour)
{
    if (colour == DEFAULT_COLOUR) return CString("Default");
    CString text;
    text.Format("#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

BOOL ParseHtmlColour(LPCTSTR text, COLORREF& colour)
{
    if (!text || !*text) return FALSE;
    if (CString(text).CompareNoCase("Default") == 0) {
        colour = DEFAULT_COLOUR;
        return TRUE;
    }
    // With the length fixed at 7, the pairs at 1, 3 and 5 lie inside the text.
    if (CString(text).GetLength() != 7 || text[0] != '#') return FALSE;
    const int red = HexPair(text + 1);
    const int green = HexPair(text + 3);
    const int blue = HexPair(text + 5);
    // The colour is set only once all three pairs are valid, so a refused text leaves it alone.
    // "#ff8000" gives 255, 128 and 0.
    if (red < 0 || green < 0 || blue < 0) return FALSE;
    colour = RGB(BYTE(red), BYTE(green), BYTE(blue));
    return TRUE;
}

CString ColourToHex(COLORREF colour)
{
    if (colour == DEFAULT_COLOUR)
        colour = 0;
    else if (colour == 0xFFFFFFFFu)
        colour = 0xFFFFFF;
    CString text;
    text.Format("%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}
