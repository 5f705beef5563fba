#pragma once
// A recent list shown as menu commands: one item per entry, newest first, each with its own command id.

#include "platform/base/Types.h"

class CMenu;
class CRecentList;

// With this flag the items get the mnemonics "&1 " to "&9 ".
inline constexpr UINT RECENT_MENU_NUMBERED = 1;

// Inserts the entries after the item nAfterId (the end when it is not found; the start when nAfterId is
// 0), a separator first when they follow an item; entry i gets command nFirstId + i. In path mode,
// paths under lpszBase show relative to it.
void AppendToMenu(const CRecentList& list, CMenu* pMenu, UINT nFlags, UINT nAfterId, UINT nFirstId,
                  LPCTSTR lpszBase);
