#pragma once
// CMenu: menu bars and pop-up menus over Qt menus. An item is a command (id and text), a separator
// or a pop-up; its state (checked, greyed, disabled, breaks) is kept as Windows keeps it. Choosing
// an item posts WM_COMMAND to the menu's owner window; a pop-up about to open sends it
// WM_INITMENUPOPUP, which a frame answers with the command update handlers.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/gui/Messages.h"
#include "platform/gui/OwnerDraw.h"

class CWnd;
class QMenu;

inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_BITMAP = 0x0004;
inline constexpr UINT MF_OWNERDRAW = 0x0100;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBARBREAK = 0x0020;
inline constexpr UINT MF_MENUBREAK = 0x0040;
inline constexpr UINT MF_HILITE = 0x0080;
inline constexpr UINT MF_DEFAULT = 0x1000;
inline constexpr UINT MF_RADIOCHECK = 0x0200;
inline constexpr UINT MF_HELP = 0x4000;
inline constexpr UINT MF_END = 0x0080;

inline constexpr UINT TPM_LEFTBUTTON = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN = 0x0008;
inline constexpr UINT TPM_TOPALIGN = 0x0000;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY = 0x0080;
inline constexpr UINT TPM_RETURNCMD = 0x0100;
inline constexpr UINT TPM_HORIZONTAL = 0x0000;
inline constexpr UINT TPM_VERTICAL = 0x0040;

// Where TrackPopupMenuEx must not cover, in screen coordinates.
struct TPMPARAMS
{
    UINT cbSize;
    RECT rcExclude;
};
using LPTPMPARAMS = TPMPARAMS*;

class CMenu : public CObject
{
    DECLARE_DYNAMIC(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    // Destroys the menu it still holds (Detach first to hand it on).
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Builds the menu of this RT_MENU resource (from the program's resources unless a module is given).
    // FALSE, holding nothing, when the menu already holds one or the resource is missing or damaged.
    BOOL LoadMenu(LPCTSTR lpszResourceName, HINSTANCE hModule = nullptr);
    BOOL LoadMenu(UINT nIDResource, HINSTANCE hModule = nullptr);
    // Destroys the menu and its pop-ups.
    BOOL DestroyMenu();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    // The object for a live menu: the one attached to it, else one that lives as long as the menu.
    static CMenu* FromHandle(HMENU hMenu);

    // For MF_POPUP, nIDNewItem is the HMENU of the pop-up, which the menu then owns.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Replaces the item: its id, text and state all come from the arguments.
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Removes the item and destroys its pop-up.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    // Removes the item and leaves its pop-up alive.
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);

    // Both return the item's previous state (MF_CHECKED; MF_GRAYED | MF_DISABLED), 0xFFFFFFFF when
    // there is no such item. By command, pop-ups are searched too.
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);

    int GetMenuItemCount() const;
    // 0 for a separator, 0xFFFFFFFF for a pop-up or no item.
    UINT GetMenuItemID(int nPos) const;
    // The item's MF_ flags; a pop-up has its item count in bits 8-15. 0xFFFFFFFF when there is no item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;

    // Shows the pop-up at screen point (x, y) and waits until it closes. The choice is posted to
    // pWnd as WM_COMMAND; with TPM_RETURNCMD it is returned instead (0 when nothing was chosen).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
    // The same, moved off the exclusion rectangle when it would cover it (see MenuPositionOutside).
    BOOL TrackPopupMenuEx(UINT nFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lpParams);

    QMenu* GetQMenu() const;

    // An MF_OWNERDRAW item (its text argument is its item data, pointer-wide) is drawn and measured by
    // the object attached to its menu: itemID the command, hwndItem the menu's handle. The defaults
    // draw nothing and leave the size 0 by 0.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    // The window whose commands the menu's items are (set by SetMenu and TrackPopupMenu).
    static void SetMenuOwner(HMENU hMenu, HWND hWndOwner);
    static HWND GetMenuOwner(HMENU hMenu);
};

BOOL IsMenu(HMENU hMenu);

// Where a menu of this size opening at `at` goes so that it leaves `exclude` uncovered: unchanged when
// it does already; with TPM_VERTICAL below the rectangle, or above it when the work area has no room
// below; otherwise right of it, or left of it when there is no room on the right.
POINT MenuPositionOutside(POINT at, SIZE size, const RECT& exclude, const RECT& workArea, UINT nFlags);
