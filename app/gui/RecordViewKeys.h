#pragma once
// The record views' keys (Find, Find Next, Search, Tag Record, the tag moves, the entry styles, the
// quick search box): the main window translates them wherever its focus is, in a form of the forms
// area as much as in the record list, since their commands act on the record type in front. A key
// that would type into an edit box (the keypad's "+" and "*" without Ctrl), and the keys a text box
// edits with (Ctrl+A, Ctrl+C, Home...), are left to the box.

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

class CWnd;

// TRUE when the key press goes to the focus rather than to the record views' keys.
BOOL IsKeyForEditBox(const MSG& msg, CWnd* pFocus, BOOL ctrlOrAltDown);
