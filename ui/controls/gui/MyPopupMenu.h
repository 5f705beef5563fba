#pragma once
// CMyPopupMenu: the program's owner-drawn context menu. It knows the window that receives its
// messages and where it opens, tracks itself and answers the chosen command. An item may carry an id
// of its own that stands for a base command (one id per record of a list, say); the root menu keeps
// each pair, so one lookup serves the whole tree.

#include "ui/controls/gui/MyMenu.h"

#include <map>

class CWnd;

class CMyPopupMenu : public CMyMenu
{
    DECLARE_DYNAMIC(CMyPopupMenu)
public:
    // The window that receives the menu's messages.
    CWnd* m_pOwnerWnd = nullptr;
    // Positions given to SetPosition are relative to the owner's window rectangle.
    BOOL m_bScreenFromWindow = TRUE;
    // The alignment bits given to SetPosition (TPM_CENTERALIGN, TPM_RIGHTALIGN), handed to submenus.
    BOOL m_bCentreAlign = FALSE;
    BOOL m_bRightAlign = FALSE;
    // Where the menu opens, in screen coordinates.
    int m_x = 0;
    int m_y = 0;
    // Item id -> the base command given when the item was added (kept by the root).
    std::map<UINT, UINT> m_baseCommands;
    // The popup at the top of the tree; itself for a root.
    CMyPopupMenu* m_pRoot = this;

    // Makes a new popup menu.
    CMyPopupMenu();

    // Adds the item as CMyMenu does (appending goes through here too), then records item id -> base
    // command (as given) in the root.
    BOOL InsertCommand(int nPosition, UINT nFlags, UINT nId, UINT nBaseCommand = 0,
                       LPCTSTR lpszText = nullptr, int nImageToolbar = -1, int nImageCommand = -1) override;
    // A submenu sharing this menu's owner window, alignment and root.
    CMyMenu* CreateSubMenu() override;

    // The first window given becomes the owner and stays it; x and y are converted with the window
    // given now.
    CMyPopupMenu& SetPosition(CWnd* pWnd, int x, int y, UINT nFlags = 0);
    // Shows the menu and answers the chosen id, 0 when it was cancelled; a menu without items answers
    // 0 and shows nothing.
    UINT Track(UINT nFlags = 0);
    // The same, opening where the menu leaves the exclusion rectangle of lpParams uncovered.
    UINT TrackEx(UINT nFlags, LPTPMPARAMS lpParams);
};
