/*
 * Hands out icon handles and keeps each live one in a single map with its QIcon. A load tries the
 * desktop style's icons when no module is given, then the icon resources, and enters what it found
 * in the map. Lookup and destruction go through the same map, so a handle means nothing once its
 * entry is gone.
 */
#include "platform/gui/Icon.h"

#include "platform/gui/IconResource.h"

#include <QApplication>
#include <QStyle>

#include <map>

namespace {

std::map<HICON, QIcon>& LiveIcons()
{
    static std::map<HICON, QIcon> icons;
    return icons;
}

QIcon SystemIcon(UINT nId)
{
    QStyle* style = QApplication::style();
    if (!style) return QIcon();
    switch (nId) {
    case IDI_HAND:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case IDI_QUESTION:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case IDI_EXCLAMATION:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case IDI_ASTERISK:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case IDI_APPLICATION:
        return QApplication::windowIcon();
    default:
        return QIcon();
    }
}

} // namespace

HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpszIconName)
{
    const uintptr_t number = reinterpret_cast<uintptr_t>(lpszIconName);
    // A name below 0x10000 is a resource number held in the pointer, not text to read.
    const bool system = !hInstance && number < 0x10000;
    // A system icon is shared, as on Windows: every load answers the same handle, which nobody destroys.
    static std::map<uintptr_t, HICON> s_systemHandles;
    if (system) {
        const auto shared = s_systemHandles.find(number);
        // DestroyIcon can erase a shared handle too, so a remembered one counts only while the map
        // still holds it.
        if (shared != s_systemHandles.end() && LiveIcons().count(shared->second)) return shared->second;
    }
    QIcon icon = system ? SystemIcon(UINT(number)) : QIcon();
    if (icon.isNull()) icon = LoadIconResource(hInstance, lpszIconName);
    if (icon.isNull()) return nullptr;
    static uintptr_t s_nextHandle = 0x5000;
    // Counts up before use, so the first handle is 0x5001. Numbers are not used again, so a stale
    // handle does not find a newer icon.
    const HICON handle = reinterpret_cast<HICON>(++s_nextHandle);
    LiveIcons()[handle] = icon;
    if (system) s_systemHandles[number] = handle;
    return handle;
}

BOOL DestroyIcon(HICON hIcon)
{
    return LiveIcons().erase(hIcon) != 0;
}

QIcon IconOfHandle(HICON hIcon)
{
    const auto found = LiveIcons().find(hIcon);
    return found == LiveIcons().end() ? QIcon() : found->second;
}
