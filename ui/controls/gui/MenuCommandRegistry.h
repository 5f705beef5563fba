#pragma once
// The process-wide registry behind menu command images and texts: the default menu text of every
// command of the registered menus, the toolbars whose bitmaps supply command images (in registration
// order), the commands that borrow another command's image, and the commands whose image a submenu
// item shows when it leads to a submenu holding them. Filled once at start-up.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

// Stores the text (the tab and accelerator kept) of every command of the menu
// resource (from the program's resources unless a module is given), submenus included, in place of
// older texts. FALSE when the menu resource is missing or damaged.
BOOL RegisterMenuTexts(UINT nMenuId, HINSTANCE hModule = nullptr);
// TRUE, with the text, its terms substituted by those in force now, when a registered menu holds the
// command.
BOOL LookupMenuText(UINT nCommandId, CString& rText);

// Registers a toolbar whose images its commands show; one registered twice is kept once.
void AddImageToolbar(UINT nToolbarId);
// The command shows the image of nImageCommandId when no toolbar has one of its own.
void RegisterImageAlias(UINT nCommandId, UINT nImageCommandId);
// A submenu item leading to a submenu that holds the command shows the image of nImageCommandId.
void RegisterSubmenuImage(UINT nCommandId, UINT nImageCommandId);
// TRUE, with the command whose image such a submenu item shows, when the command has one.
BOOL LookupSubmenuImage(UINT nCommandId, UINT& rImageCommandId);

// The registered image toolbars in registration order.
const std::vector<UINT>& GetImageToolbars();
// TRUE, with the command whose image it borrows, when the command has an image alias.
BOOL LookupImageAlias(UINT nCommandId, UINT& rImageCommandId);
