/*
 * Makes the shared dialog font on the first call and derives a row height from the system's dialog
 * base units.
 */
#include "ui/controls/gui/DialogFont.h"

#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"

#include <algorithm>

namespace {

constexpr int kPictureHeight = 15;

} // namespace

CFont* GetDialogFont()
{
    static CFont* font = [] {
        const LOGFONT logFont = GetDefaultDialogLogFont();
        auto* made = new CFont;
        made->CreateFontIndirect(&logFont);
        return made;
    }();
    return font;
}

int GetStandardItemHeight()
{
    // The high word is the character height: 13 gives 15, 20 gives 20.
    return std::max(kPictureHeight, int(HIWORD(DWORD(GetDialogBaseUnits()))));
}
