#pragma once
// Accelerator tables in the message loop: a key message that matches an entry becomes WM_COMMAND
// (high word of wParam 1) to the window given, instead of reaching the focus window. Entries with
// FVIRTKEY match WM_KEYDOWN and WM_SYSKEYDOWN of that virtual key with exactly the entry's Shift, Ctrl
// and Alt; the others match WM_CHAR of that character.

#include "platform/base/AccelTable.h"
#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

DECLARE_PELLIDOR_HANDLE(HACCEL);

// The table of this RT_ACCELERATOR resource; null when there is none or it is damaged. The table
// lives until DestroyAcceleratorTable.
HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName);
BOOL DestroyAcceleratorTable(HACCEL hAccel);
// TRUE when the message matched an entry of the table and the command was sent to hWnd.
int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* lpMsg);
// The same for a table read already.
BOOL TranslateAccelerator(HWND hWnd, const CAccelTable& table, const MSG* lpMsg);
