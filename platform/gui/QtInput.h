#pragma once
// Inside the window layer: Qt's keyboard and mouse events in the terms of window messages (virtual
// keys, key data, mouse key flags, Windows-1252 characters).

#include "platform/gui/Messages.h"

#include <vector>

class QKeyEvent;
class QInputEvent;
class QMouseEvent;

// The virtual key of a key event; 0 for keys that have none.
UINT VirtualKeyOf(const QKeyEvent* event);
// The key data of WM_KEYDOWN, WM_KEYUP and WM_CHAR: repeat count 1, previous state, transition.
LPARAM KeyDataOf(const QKeyEvent* event);
// The characters a key press types, as WM_CHAR codes (Enter, Esc, Backspace and Tab included).
std::vector<BYTE> CharactersOf(const QKeyEvent* event);
// An Alt combination that would type a character (Alt held without Ctrl, a printable text). Windows
// makes it a system character, which no control types: it is a mnemonic or menu key or nothing.
bool IsSystemCharacterKey(const QKeyEvent* event);
// MK_ flags of the buttons held and the modifier keys.
UINT MouseKeyFlagsOf(const QInputEvent* event);
// The mouse message of a button event (WM_LBUTTONDOWN...), 0 for buttons that have none.
UINT MouseMessageOf(const QMouseEvent* event);
