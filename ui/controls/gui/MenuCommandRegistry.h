#pragma once
// The process-wide registry behind menu command images and texts: the default menu text of every
// command of the registered menus, the toolbars whose bitmaps supply command images (in registration
// order), the commands that borrow another command's image, and the commands whose image a submenu
// item shows when it leads to a submenu holding them. Filled once at start-up.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Stores the text (terms substituted, the tab and accelerator kept) of every command of the menu
// resource (from the program's resources unless a module is given), submenus included, in place of
// older texts. FALSE when the menu resource is missing or damaged.
BOOL RegisterMenuTexts(UINT nMenuId, HINSTANCE hModule = nullptr);
// TRUE, with the text, when a registered menu holds the command.
BOOL LookupMenuText(UINT nCommandId, CString& rText);

// Registers a toolbar whose images its commands show; one registered twice is kept once.
void AddImageToolbar(UINT nToolbarId);
// The command shows the image of nImageCommandId when no toolbar has one of its own.
void RegisterImageAlias(UINT nCommandId, UINT nImageCommandId);
// A submenu item leading to a submenu that holds the command shows the image of nImageCommandId.
void RegisterSubmenuImage(UINT nCommandId, UINT nImageCommandId);
// TRUE, with the command whose image such a submenu item shows, when the command has one.
BOOL LookupSubmenuImage(UINT nCommandId, UINT& rImageCommandId);

// Where the command's image lies: the first registered toolbar (toolbar resources from the program's
// resources unless a module is given) that has the command, and the command's index among the
// toolbar's images. Without one, the command's alias is looked up once (an alias of an alias is not
// followed). FALSE when no toolbar has an image for it, and for command 0.
BOOL FindCommandImage(UINT nCommandId, UINT& rToolbarId, int& rImage, HINSTANCE hModule = nullptr);
