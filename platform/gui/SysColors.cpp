/*
 * Looks colours up by index in a table that pairs a classic RGB value with an optional Qt palette
 * role. GetSysColor prefers the palette and falls back to the classic value, which is all that
 * GetClassicSysColor reads. GetSysColorBrush puts the result of GetSysColor into a brush kept for
 * each index. All three ask Known first, because SourceOf itself does not check its index.
 */
#include "platform/gui/SysColors.h"

#include "platform/gui/GdiData.h"

#include <QGuiApplication>
#include <QPalette>

#include <optional>

namespace {

// Holds as long as COLOR_MENUBAR is the highest index; a higher one needs this raised and a row
// added to the table.
constexpr int kColourCount = COLOR_MENUBAR + 1;

// A colour without a role is classic on any desktop. The group matters only with a role, and is
// Active unless a row names another, as COLOR_GRAYTEXT does to get the disabled text colour.
struct Source
{
    COLORREF classic;
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group = QPalette::Active;
};

// The classic Windows scheme, and the palette role that stands for each colour here.
const Source& SourceOf(int index)
{
    // The position of a row is its index, so the rows must stay in the order of the COLOR_ values.
    // The unused row 25 keeps COLOR_HOTLIGHT at 26 and the others after it in place.
    static const Source sources[kColourCount] = {
        {RGB(192, 192, 192), QPalette::Button},                   // COLOR_SCROLLBAR
        {RGB(0, 128, 128), std::nullopt},                         // COLOR_BACKGROUND
        {RGB(0, 0, 128), std::nullopt},                           // COLOR_ACTIVECAPTION
        {RGB(128, 128, 128), std::nullopt},                       // COLOR_INACTIVECAPTION
        {RGB(192, 192, 192), QPalette::Window},                   // COLOR_MENU
        {RGB(255, 255, 255), QPalette::Base},                     // COLOR_WINDOW
        {RGB(0, 0, 0), std::nullopt},                             // COLOR_WINDOWFRAME
        {RGB(0, 0, 0), QPalette::WindowText},                     // COLOR_MENUTEXT
        {RGB(0, 0, 0), QPalette::Text},                           // COLOR_WINDOWTEXT
        {RGB(255, 255, 255), std::nullopt},                       // COLOR_CAPTIONTEXT
        {RGB(192, 192, 192), std::nullopt},                       // COLOR_ACTIVEBORDER
        {RGB(192, 192, 192), std::nullopt},                       // COLOR_INACTIVEBORDER
        {RGB(128, 128, 128), QPalette::Mid},                      // COLOR_APPWORKSPACE
        {RGB(0, 0, 128), QPalette::Highlight},                    // COLOR_HIGHLIGHT
        {RGB(255, 255, 255), QPalette::HighlightedText},          // COLOR_HIGHLIGHTTEXT
        {RGB(192, 192, 192), QPalette::Button},                   // COLOR_BTNFACE
        {RGB(128, 128, 128), QPalette::Dark},                     // COLOR_BTNSHADOW
        {RGB(128, 128, 128), QPalette::Text, QPalette::Disabled}, // COLOR_GRAYTEXT
        {RGB(0, 0, 0), QPalette::ButtonText},                     // COLOR_BTNTEXT
        {RGB(192, 192, 192), std::nullopt},                       // COLOR_INACTIVECAPTIONTEXT
        {RGB(255, 255, 255), QPalette::Light},                    // COLOR_BTNHIGHLIGHT
        {RGB(0, 0, 0), QPalette::Shadow},                         // COLOR_3DDKSHADOW
        {RGB(192, 192, 192), QPalette::Midlight},                 // COLOR_3DLIGHT
        {RGB(0, 0, 0), QPalette::ToolTipText},                    // COLOR_INFOTEXT
        {RGB(255, 255, 225), QPalette::ToolTipBase},              // COLOR_INFOBK
        {RGB(192, 192, 192), std::nullopt},                       // 25: unused
        {RGB(0, 0, 255), QPalette::Link},                         // COLOR_HOTLIGHT
        {RGB(16, 132, 208), std::nullopt},                        // COLOR_GRADIENTACTIVECAPTION
        {RGB(181, 181, 181), std::nullopt},                       // COLOR_GRADIENTINACTIVECAPTION
        {RGB(0, 0, 128), QPalette::Highlight},                    // COLOR_MENUHILIGHT
        {RGB(192, 192, 192), QPalette::Window},                   // COLOR_MENUBAR
    };
    return sources[index];
}

bool Known(int index)
{
    return index >= 0 && index < kColourCount && index != 25;
}

} // namespace

COLORREF GetClassicSysColor(int index)
{
    // 0 is also black, so a caller cannot tell an unknown index from a black entry by the result.
    return Known(index) ? SourceOf(index).classic : 0;
}

COLORREF GetSysColor(int index)
{
    if (!Known(index)) return 0;
    const Source& source = SourceOf(index);
    // The cast gives null both with no application object and with a plain QCoreApplication.
    // COLOR_BACKGROUND has no role, so it is RGB(0, 128, 128) even in a GUI application.
    if (!source.role || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return source.classic;
    // The palette is read on each call, so a changed palette shows in the next colour asked for.
    const QColor colour = QGuiApplication::palette().color(source.group, *source.role);
    return RGB(BYTE(colour.red()), BYTE(colour.green()), BYTE(colour.blue()));
}

HBRUSH GetSysColorBrush(int index)
{
    if (!Known(index)) return nullptr;
    // Allocated once and not freed, so the handles last until the process ends. The trailing
    // parentheses set them all to null, which marks an index whose brush is not made yet.
    static HGDIOBJ* brushes = new HGDIOBJ[kColourCount]();
    // The brush follows the palette, also where it is already selected.
    const COLORREF colour = GetSysColor(index);
    CGdiDataPtr data = FindGdiData(brushes[index]);
    // The first request for an index makes the brush and keeps its handle; later ones find the
    // same data again.
    if (!data) {
        data = std::make_shared<CGdiData>(OBJ_BRUSH);
        data->m_bStock = true;
        brushes[index] = RegisterGdiData(data);
    }
    // The data is changed in place, so handles given out earlier stay valid and take the new
    // colour. This happens only when the index is asked for again, not at the moment the palette
    // changes.
    data->m_brush = LOGBRUSH{BS_SOLID, colour, 0};
    return static_cast<HBRUSH>(brushes[index]);
}
