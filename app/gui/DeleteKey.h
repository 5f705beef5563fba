#pragma once
// The Delete key in the main window deletes records: Delete the active record, Shift+Delete several
// records of the active record type. Decided once, for the whole window, before any control sees the
// key, except in a text box (the quick-search box, a field), where it deletes a character, in a window
// that takes every key itself (a form being designed deletes its selected items), and in dialogs, which
// keep it.

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

class CWnd;

// The record deletion command the message stands for (33215, or 33216 with Shift), or 0 when it is no
// Delete key press, nothing has the focus, the key goes to a text box that edits with it, there is no
// main window or the focus lies outside it (in a dialog or another top-level window) or in a window that
// wants every key.
UINT GetDeleteKeyCommand(const MSG& msg, CWnd* pFocus, CWnd* pMainWnd, BOOL shiftDown);
