#pragma once
// The keys a text box edits with: Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z, Home, End and Delete. In
// the box that takes the keys they select, copy, paste, cut, undo, move and delete there, whatever
// command a frame's accelerator table or the program gives the same key elsewhere (Ctrl+A going to
// another list, Delete deleting a record).

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

// TRUE when the message is the key press of an editing key for a text box (a single-line or multi-line
// edit, the edit of a combo box) that takes it: a read-only box keeps only the keys that select, copy
// and move (Ctrl+A, Ctrl+C, Home, End). Alt with the key, and keys for other windows, are no editing keys.
BOOL IsTextEditingKey(const MSG& msg);
