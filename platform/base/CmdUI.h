#pragma once
// CCmdUI: one command's user-interface element (a menu item or a control) while the update handlers
// of its command decide whether it is enabled, checked or relabelled. Declared with the command
// targets, so that targets below the GUI (records) can have update handlers; the element it changes
// belongs to the GUI, which implements it (platform/gui/CmdUI.cpp).

#include "platform/base/CmdTarget.h"

class CMenu;
class CWnd;

class CCmdUI
{
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;           // the item's position in m_pMenu
    CMenu* m_pMenu = nullptr;    // the menu holding the item, or null for a control
    CMenu* m_pSubMenu = nullptr; // the pop-up when the item opens one
    CWnd* m_pOther = nullptr;    // the control, or null for a menu item
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    UINT m_nIndexMax = 0;
    CMenu* m_pParentMenu = nullptr;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (controls only).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the targets further along the route answer too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handlers about the command. With bDisableIfNoHndler, a command that no
    // handler updates is enabled exactly when some target handles it. A menu item whose text holds
    // a term placeholder ("~Animal~") then gets the substituted text, keeping its check and grey
    // state. TRUE when an update handler answered (and always for command 0 and ids whose low word is
    // 0xFFFF).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
