/*
 * Builds four shared fonts from copies of the default dialog font, each on the first call of its
 * getter. Later calls return the same pointer, so callers must not delete it.
 */
#include "ui/dialogs/DialogFonts.h"

#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"

#include <cstdio>

namespace {

CFont* MakeScaledFont(int numerator, int weight)
{
    LOGFONT logFont = GetDefaultDialogLogFont();
    // Integer division truncates toward zero: a height of -13 becomes -11 at nine tenths. A zero
    // weight keeps the dialog font's own.
    logFont.lfHeight = logFont.lfHeight * numerator / 10;
    if (weight) logFont.lfWeight = weight;
    auto* font = new CFont;
    font->CreateFontIndirect(&logFont);
    return font;
}

} // namespace

CFont* GetDialogFont()
{
    static CFont* font = MakeScaledFont(10, 0);
    return font;
}

CFont* GetDialogNoteFont()
{
    static CFont* font = MakeScaledFont(9, 0);
    return font;
}

CFont* GetDialogBoldFont()
{
    static CFont* font = MakeScaledFont(12, 700);
    return font;
}

CFont* GetFixedWidthFont()
{
    static CFont* font = [] {
        LOGFONT logFont = GetDefaultDialogLogFont();
        logFont.lfWeight = 0;
        std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", "Courier New");
        auto* made = new CFont;
        made->CreateFontIndirect(&logFont);
        return made;
    }();
    return font;
}
