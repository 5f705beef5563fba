/*
 * Finds the picture of a menu item and draws its disabled look. Toolbar bitmaps become image lists
 * stored beside their command ids, in the root menu's cache or the global one, and are named by a
 * signed reference whose sign tells which cache. ResolveItemImage chooses a toolbar, obtains its
 * reference and records it in the item with the image index; GetToolbarImageList later turns the
 * reference back into the image list.
 */
#include "ui/controls/gui/MenuImages.h"

#include "ui/desktop/SysColorBitmap.h"
#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "persist/ToolbarCommands.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MyMenu.h"

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

// The four colours of toolbar artwork that follow the user's colour scheme.
const CColourMapEntry kToolbarColourMap[] = {
    {RGB(0, 0, 0), COLOR_BTNTEXT},
    {RGB(128, 128, 128), COLOR_BTNSHADOW},
    {RGB(192, 192, 192), COLOR_BTNFACE},
    {RGB(255, 255, 255), COLOR_BTNHIGHLIGHT},
};

// Gives null unless commands, bitmap and image list all succeed, so no half-loaded entry reaches a
// cache. A command's position in the list serves later as the index of its image.
std::unique_ptr<CToolbarImageCache::Entry> LoadToolbarImages(UINT toolbarId, HINSTANCE module)
{
    auto entry = std::make_unique<CToolbarImageCache::Entry>();
    entry->nToolbarId = toolbarId;
    if (!LoadToolbarCommands(entry->commands, MAKEINTRESOURCE(toolbarId), TRUE, module)) return nullptr;
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(toolbarId), RT_BITMAP);
    CBitmap bitmap;
    if (!resource || !bitmap.Attach(LoadSysColorBitmap(module, resource, kToolbarColourMap,
                                                       int(std::size(kToolbarColourMap)))))
        return nullptr;
    // The colour map turns light grey into the button face colour, and that same colour is the
    // mask here, so the artwork's light grey becomes transparent.
    if (!entry->images.Create(MENU_IMAGE_WIDTH, MENU_IMAGE_HEIGHT, ILC_MASK, 1, 1) ||
        entry->images.Add(&bitmap, GetSysColor(COLOR_BTNFACE)) < 0)
        return nullptr;
    return entry;
}

// Decodes a reference: index 0 is 1 in the root menu's cache and -1 in the global one, index 2 is
// 3 and -3, and 0 means no images.
CToolbarImageCache::Entry* EntryOf(const CMyMenu& rootMenu, int reference)
{
    if (reference > 0) return rootMenu.m_imageCache.Get(reference - 1);
    if (reference < 0) return GlobalToolbarImages().Get(~reference);
    return nullptr;
}

int IndexOfCommand(const CUIntArray& commands, UINT command)
{
    for (INT_PTR i = 0; i < commands.GetSize(); ++i) {
        if (commands[i] == command) return int(i);
    }
    return -1;
}

// The first registered toolbar with an image of the command, or 0.
UINT FindImageToolbar(CMyMenu& rootMenu, UINT command, HINSTANCE module)
{
    // Toolbars are loaded into the global cache as the search reaches them. One that fails to load
    // gives 0 and a null command list, so the reference is tested before the list is used.
    for (const UINT toolbar : GetImageToolbars()) {
        const CUIntArray* commands = nullptr;
        if (GetToolbarImages(rootMenu, toolbar, TRUE, commands, module) != 0 &&
            IndexOfCommand(*commands, command) >= 0)
            return toolbar;
    }
    return 0;
}

// Compares squared distances to black and white, which comes down to r + g + b below 382.5: grey
// 127 (381) counts as dark, grey 128 (384) does not.
bool IsNearerBlack(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return r * r + g * g + b * b < (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
}

QRgb OpaqueRgb(COLORREF colour)
{
    return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

} // namespace

int GetToolbarImages(CMyMenu& rootMenu, UINT nToolbarId, BOOL bGlobal, const CUIntArray*& pCommands,
                     HINSTANCE hModule)
{
    pCommands = nullptr;
    // The root menu's own images take precedence over global ones. Both caches are searched
    // whatever bGlobal says; it decides only where a newly loaded toolbar is stored.
    if (const int local = rootMenu.m_imageCache.Find(nToolbarId); local >= 0) {
        pCommands = &rootMenu.m_imageCache.Get(local)->commands;
        return local + 1;
    }
    CToolbarImageCache& global = GlobalToolbarImages();
    if (const int index = global.Find(nToolbarId); index >= 0) {
        pCommands = &global.Get(index)->commands;
        return ~index;
    }
    // The caches are searched by toolbar id alone, so the module matters only for the load itself.
    // A failed load is not remembered and is tried again on the next call.
    std::unique_ptr<CToolbarImageCache::Entry> entry = LoadToolbarImages(nToolbarId, hModule);
    if (!entry) return 0;
    CToolbarImageCache& cache = bGlobal ? global : rootMenu.m_imageCache;
    const int index = cache.Add(std::move(entry));
    pCommands = &cache.Get(index)->commands;
    return bGlobal ? ~index : index + 1;
}

CImageList* GetToolbarImageList(const CMyMenu& rootMenu, int nReference)
{
    CToolbarImageCache::Entry* entry = EntryOf(rootMenu, nReference);
    return entry ? &entry->images : nullptr;
}

void ResolveItemImage(CMyMenu& rootMenu, CMenuItemRecord& item, HINSTANCE hModule)
{
    // Set before the search, so that an item left without an image counts as resolved too.
    item.bImageResolved = TRUE;
    item.nImageList = 0;
    item.nImage = -1;
    // In the record -1 means not given: the item's own id then stands in for the image command,
    // and for the toolbar the registered ones are searched.
    UINT command = item.nImageCommand == -1 ? UINT(item.nId) : UINT(item.nImageCommand);
    if (command == 0) return;
    UINT toolbar = item.nImageToolbar == -1 ? 0 : UINT(item.nImageToolbar);
    if (toolbar == 0) {
        toolbar = FindImageToolbar(rootMenu, command, hModule);
        UINT alias = 0;
        // The alias is tried only after the command's own image was not found, and it replaces the
        // command for the index lookup below as well. An item that names its toolbar never gets
        // here.
        if (toolbar == 0 && LookupImageAlias(command, alias) && alias != 0) {
            command = alias;
            toolbar = FindImageToolbar(rootMenu, command, hModule);
        }
        if (toolbar == 0) return;
    }
    const CUIntArray* commands = nullptr;
    // A toolbar found by the search is already cached, so FALSE puts only a toolbar named by the
    // item itself into the root menu's cache.
    const int reference = GetToolbarImages(rootMenu, toolbar, FALSE, commands, hModule);
    const int image = reference == 0 ? -1 : IndexOfCommand(*commands, command);
    if (image < 0) return;
    item.nImageList = reference;
    item.nImage = image;
}

void DrawDisabledMenuImage(CDC& dc, const CImageList& images, int nImage, POINT pt)
{
    const QImage image = images.GetImage(nImage).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return;
    // The image seen on the menu colour, cut to two colours: only its dark pixels are embossed.
    QImage onMenu(image.size(), QImage::Format_ARGB32);
    onMenu.fill(OpaqueRgb(GetSysColor(COLOR_MENU)));
    {
        QPainter painter(&onMenu);
        painter.drawImage(0, 0, image);
    }
    QImage look(image.size(), QImage::Format_ARGB32);
    look.fill(Qt::transparent);
    const QRgb highlight = OpaqueRgb(GetSysColor(COLOR_BTNHIGHLIGHT));
    const QRgb shadow = OpaqueRgb(GetSysColor(COLOR_BTNSHADOW));
    // The highlight goes first, one pixel right and down, and the shadow second, unshifted. A dark
    // pixel at (3,3) lights (4,4); if (4,4) is dark too, the second pass covers that highlight,
    // which the reverse order would leave on top.
    for (int pass = 0; pass < 2; ++pass) {
        const int shift = pass == 0 ? 1 : 0;
        for (int y = 0; y < onMenu.height(); ++y) {
            for (int x = 0; x < onMenu.width(); ++x) {
                if (!IsNearerBlack(onMenu.pixel(x, y))) continue;
                // The shifted highlight of the last column and row would fall outside the image
                // and is dropped.
                if (x + shift < look.width() && y + shift < look.height())
                    look.setPixel(x + shift, y + shift, pass == 0 ? highlight : shadow);
            }
        }
    }
    // The embossed picture is transparent between its pixels, so the background is painted first.
    dc.FillSolidRect(pt.x, pt.y, image.width(), image.height(), GetSysColor(COLOR_BTNFACE));
    dc.DrawQImage(pt.x, pt.y, look);
}
