/*
 * Maps colours to names and back through a fixed palette, and keeps the custom colours in one
 * process-wide array. The table writes colours red first, so ToColourRef converts an entry before
 * it is compared or returned. Names can hold terms between "~" and pass through SubstitutedTerms
 * before they are shown or matched. Outside the palette, ColourText and ParseColourText use the
 * "#rrggbb" form, which also stores the custom colours.
 */
#include "values/NamedColours.h"

#include "persist/CommaText.h"
#include "text/AnsiChars.h"
#include "text/ColourText.h"
#include "text/TermTable.h"

namespace {

struct PaletteEntry
{
    DWORD rgb; // red, green, blue from the high byte down, as colours are usually written
    const char* name;
};

// The order is that of the palette grid, 11 to a row. Entries 1 and 34 share a colour: a colour
// names its first entry.
constexpr PaletteEntry kPalette[kPaletteColourCount] = {
    {0xFF00FF, "Magenta"},
    {0x800080, "Dark magenta"},
    {0x00FFFF, "Cyan"},
    {0x008080, "Dark cyan"},
    {0x8B0000, "Dark red"},
    {0xFF6820, "Orange"},
    {0x8B8B00, "Dark yellow"},
    {0x009300, "Green"},
    {0x388E8E, "Teal"},
    {0x0000FF, "Blue"},
    {0x7B7BC0, "Blue-~grey~"},
    {0x666666, "~Grey~ - 40"},
    {0x000000, "Black"},
    {0xA52A00, "Brown"},
    {0x004040, "Dark olive green"},
    {0x005500, "Dark green"},
    {0x00005E, "Dark teal"},
    {0x00008B, "Dark blue"},
    {0x4B0082, "Indigo"},
    {0x282828, "Dark ~grey~"},
    {0xFFC0CB, "Pink"},
    {0xFFD700, "Gold"},
    {0xFFFF00, "Yellow"},
    {0x00FF00, "Bright green"},
    {0x40E0D0, "Turquoise"},
    {0xC0FFFF, "Skyblue"},
    {0x480048, "Plum"},
    {0xC0C0C0, "Light ~grey~"},
    {0xFF0000, "Red"},
    {0xFFAD5B, "Light orange"},
    {0x32CD32, "Lime"},
    {0x3CB371, "Sea green"},
    {0x7FFFD4, "Aqua"},
    {0x7D9EC0, "Light blue"},
    {0x800080, "Violet"},
    {0x7F7F7F, "~Grey~ - 50"},
    {0xFFE4E1, "Rose"},
    {0xD2B48C, "Tan"},
    {0xFFFFE0, "Light yellow"},
    {0x98FB98, "Pale green "},
    {0xAFEEEE, "Pale turquoise"},
    {0x68838B, "Pale blue"},
    {0xE6E6FA, "Lavender"},
    {0xFFFFFF, "White"},
};

// White reads the same in both byte orders, so it needs no ToColourRef.
constexpr COLORREF kWhite = 0xFFFFFF;

// COLORREF has red in the low byte: 0xFF6820 (orange) becomes 0x002068FF.
COLORREF ToColourRef(DWORD rgb)
{
    return RGB(BYTE(rgb >> 16), BYTE(rgb >> 8), BYTE(rgb));
}

// The converted entries have a zero top byte, so a value with any bit set there matches none of
// them and gives -1.
int FindPaletteEntry(COLORREF colour)
{
    for (int i = 0; i < kPaletteColourCount; ++i) {
        if (ToColourRef(kPalette[i].rgb) == colour) return i;
    }
    return -1;
}

COLORREF s_customColours[kCustomColourCount] = {
    kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite,
    kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite,
};

} // namespace

// An index out of range gives 0, which is also the colour of entry 12, black; the result alone
// does not tell them apart.
COLORREF GetPaletteColour(int index)
{
    return index >= 0 && index < kPaletteColourCount ? ToColourRef(kPalette[index].rgb) : 0;
}

CString GetPaletteColourName(int index)
{
    return index >= 0 && index < kPaletteColourCount ? SubstitutedTerms(kPalette[index].name) : CString();
}

CString ColourName(COLORREF colour, BOOL americanSpelling)
{
    const int index = FindPaletteEntry(colour);
    if (index >= 0) return SubstitutedTerms(kPalette[index].name);
    return americanSpelling ? "Custom Color" : "Custom Colour";
}

CString ColourText(COLORREF colour)
{
    const int index = FindPaletteEntry(colour);
    return index >= 0 ? SubstitutedTerms(kPalette[index].name) : ColourToHtml(colour);
}

BOOL ParseColourText(LPCTSTR text, COLORREF& colour)
{
    if (!text || !*text) return FALSE;
    // The typed text is substituted as well, so both the stored spelling "Light ~grey~" and the
    // name as the user sees it match. "Violet" is found too, but its colour is later named "Dark
    // magenta", the first entry with that value.
    const CString wanted = SubstitutedTerms(text);
    for (int i = 0; i < kPaletteColourCount; ++i) {
        if (CompareAnsiNoCase(wanted, SubstitutedTerms(kPalette[i].name)) == 0) {
            colour = ToColourRef(kPalette[i].rgb);
            return TRUE;
        }
    }
    return ParseHtmlColour(text, colour);
}

// The caller can write through this pointer to kCustomColourCount entries, and CustomColoursToText
// sees the changes at once.
COLORREF* GetCustomColours()
{
    return s_customColours;
}

void ResetCustomColours()
{
    for (COLORREF& colour : s_customColours)
        colour = kWhite;
}

CString CustomColoursToText()
{
    CStringArray items;
    // The leading "a" is required by CustomColoursFromText, which expects it in front of the
    // colours, 17 items in all.
    items.Add("a");
    for (COLORREF colour : s_customColours)
        items.Add(ColourToHtml(colour));
    return EncodeStringList(items);
}

BOOL CustomColoursFromText(LPCTSTR text)
{
    ResetCustomColours();
    CStringArray items;
    // The count is tested before items[0] is read, so an empty list is refused without touching an
    // item.
    if (!DecodeStringList(text, items) || items.GetSize() != kCustomColourCount + 1 || items[0] != "a")
        return FALSE;
    for (int i = 0; i < kCustomColourCount; ++i) {
        if (!ParseHtmlColour(items[i + 1], s_customColours[i])) return FALSE;
    }
    return TRUE;
}

// Each part grows in proportion to itself: at 50 percent 100 becomes 150, 200 would be 300 and
// stops at 255, and 0 stays 0, so black does not lighten. A negative percentage darkens, with 0 as
// the floor.
COLORREF LightenColour(COLORREF colour, int percent)
{
    const auto lighten = [percent](int c) {
        const int value = c + c * percent / 100;
        return BYTE(value > 255 ? 255 : value < 0 ? 0 : value);
    };
    return RGB(lighten(GetRValue(colour)), lighten(GetGValue(colour)), lighten(GetBValue(colour)));
}
