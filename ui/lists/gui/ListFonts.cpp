#include "ui/lists/gui/ListFonts.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"

#include <QApplication>

namespace {

struct CListFonts
{
    CFont normal;
    CFont bold;
    TEXTMETRIC normalMetrics{};
    TEXTMETRIC boldMetrics{};
};

void ReadMetrics(CDC& dc, CFont& font, TEXTMETRIC& metrics)
{
    CFont* previous = dc.SelectObject(&font);
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(previous);
}

const CListFonts& ListFonts()
{
    static const CListFonts* fonts = [] {
        auto* made = new CListFonts;
        LOGFONT logFont = GetDefaultDialogLogFont();
        logFont.lfHeight = -ListFontPtSize;
        made->normal.CreateFontIndirect(&logFont);
        logFont.lfWeight = FW_BOLD;
        made->bold.CreateFontIndirect(&logFont);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        ReadMetrics(dc, made->normal, made->normalMetrics);
        ReadMetrics(dc, made->bold, made->boldMetrics);
        return made;
    }();
    return *fonts;
}

} // namespace

CFont* GetListFont()
{
    return const_cast<CFont*>(&ListFonts().normal);
}

CFont* GetListBoldFont()
{
    return const_cast<CFont*>(&ListFonts().bold);
}

const TEXTMETRIC& GetListFontMetrics()
{
    return ListFonts().normalMetrics;
}

int GetListBoldFontHeight()
{
    return ListFonts().boldMetrics.tmHeight;
}

int GetWheelScrollLines()
{
    // Differs from Windows: there is no mouse driver's companion window to ask; the desktop's setting
    // stands for it.
    static const int lines = [] {
        const int desktop = QApplication::wheelScrollLines();
        return desktop > 0 ? desktop : 3;
    }();
    return lines;
}
