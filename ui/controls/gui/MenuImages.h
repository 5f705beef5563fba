#pragma once
// Where a menu item's image comes from and how a disabled one looks: the image lists of toolbar
// bitmaps (cached for the program or for one menu tree), the search of the registered toolbars and
// image aliases, and the embossed look of a greyed item's image.

#include "platform/base/Array.h"
#include "platform/base/Geometry.h"

class CDC;
class CImageList;
class CMenuItemRecord;
class CMyMenu;

// The images are 16 by 15, the size of toolbar images.
inline constexpr int MENU_IMAGE_WIDTH = 16;
inline constexpr int MENU_IMAGE_HEIGHT = 15;

// The images of a toolbar (its resource and the bitmap of the same id, from the program's resources
// unless a module is given): a reference to the cache entry that holds them, with the toolbar's
// command ids in image order. The root menu's cache is searched first, then the program's; a toolbar
// in neither is loaded into the program's cache with bGlobal, else into the root menu's. The answer is
// the local index + 1 (positive), the complement of a program cache index (negative), or 0 when the
// toolbar or its bitmap is missing or not a version-1 toolbar. Bitmap colours follow the system's:
// black, 0x808080, 0xC0C0C0 and white become button text, shadow, face and highlight, and the face
// colour is transparent.
int GetToolbarImages(CMyMenu& rootMenu, UINT nToolbarId, BOOL bGlobal, const CUIntArray*& pCommands,
                     HINSTANCE hModule = nullptr);
// The image list of a reference that GetToolbarImages answered; null for 0 or a stale reference.
CImageList* GetToolbarImageList(const CMyMenu& rootMenu, int nReference);

// Finds the item's image: its own toolbar when it names one, otherwise the first registered toolbar
// holding the image command (its own command when -1), trying the command's alias once when none
// does. Sets the item resolved with the cache reference and image index, or without an image.
void ResolveItemImage(CMyMenu& rootMenu, CMenuItemRecord& item, HINSTANCE hModule = nullptr);

// A greyed item's image at pt: the cell in the button face colour, and the image's dark pixels
// (seen on the menu colour) in the shadow colour over a highlight copy one pixel right and down.
void DrawDisabledMenuImage(CDC& dc, const CImageList& images, int nImage, POINT pt);
