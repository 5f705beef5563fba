#pragma once
// CCmdUI: one command's user-interface element (a menu item or a control) while the update handlers
// of its command decide whether it is enabled, checked or relabelled. Declared and defined with the
// command targets, so that targets below the GUI (records) can have update handlers and a program
// without the GUI links them; the element it changes belongs to the GUI, which installs what changing
// it does (CCmdUIElementHandler, platform/gui/CmdUI.cpp).

#include "platform/base/CmdTarget.h"

class CCmdUI;
class CMenu;
class CWnd;

// What changing a command's element does. Without a handler (a program without the GUI) Enable only
// notes the change in m_bEnableChanged, SetRadio sets the check, and nothing else happens.
struct CCmdUIElementHandler
{
    void (*enable)(CCmdUI& cmdUI, BOOL bOn);
    void (*setCheck)(CCmdUI& cmdUI, int nCheck);
    void (*setRadio)(CCmdUI& cmdUI, BOOL bOn);
    void (*setText)(CCmdUI& cmdUI, LPCTSTR lpszText);
};
void SetCmdUIElementHandler(const CCmdUIElementHandler* handler);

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
    // Defined in platform/base, so that the class's type information is there too: a program without
    // the GUI that checks types at run time (the undefined-behaviour sanitizer) needs it.
    virtual ~CCmdUI();

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate (controls only).
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);

    // Lets the targets further along the route answer too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's update handlers about the command (platform/gui). With bDisableIfNoHndler, a command
    // that no handler updates is enabled exactly when some target handles it. A menu item whose text holds a
    // term placeholder ("~Animal~") then gets the substituted text, keeping its check and grey state. TRUE
    // when an update handler answered (and always for command 0 and ids whose low word is 0xFFFF).
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
