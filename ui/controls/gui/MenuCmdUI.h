#pragma once
// Menu items whose states come from the command update handlers: the answers of one command's
// handlers, menu items appended with them, and a whole menu brought up to date before it opens.

#include "persist/CmdUIRecorder.h"

class CMyMenu;

// Asks the target's update handlers about the command when constructed and keeps what they answered.
// A command without an answer stays disabled; commands without a handler are not disabled for that.
class CMenuCmdUI : public CCmdUIRecorder
{
public:
    CMenuCmdUI(UINT nID, CCmdTarget* pTarget);
};

// Appends the command with the text its handlers answer, else the default text; enabled, checked or
// radio-checked as they answer. FALSE, appending nothing, when both texts are empty.
BOOL AppendUpdatedCommand(CMyMenu& menu, UINT nId, int nImageToolbar, int nImageCommand, CCmdTarget* pTarget,
                          LPCTSTR lpszDefaultText);
// The same with a default text formatted from a format (raw, terms substituted after formatting).
BOOL AppendUpdatedCommandF(CMyMenu& menu, UINT nId, int nImageToolbar, int nImageCommand, CCmdTarget* pTarget,
                           LPCTSTR lpszFormat, ...) __attribute__((format(printf, 6, 7)));

// Asks the target about every command of the menu and its submenus: a text answered replaces the
// item's text (its image from then on its own command's), and the item is enabled or greyed as
// answered. Check marks stay as they are.
void UpdateMenuStates(CMyMenu& menu, CCmdTarget* pTarget);
