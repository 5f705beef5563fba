#pragma once
// Closing the hole that a hidden button leaves in a row or column of buttons (a dialog's Help button
// when help is off), so that the buttons left stay aligned as the row was designed.

#include "platform/gui/Wnd.h"

// Moves the visible push buttons that share pButton's row (same top) or column (same left) over by its
// width (height) and the gap to its neighbour. A row that was centred in its parent's client area
// closes in from both sides and stays centred; a row nearer the right edge keeps its right end and the
// buttons before pButton move right; one nearer the left edge keeps its left end and the buttons after
// it move left. Columns likewise, top for left. Call it once, when pButton is hidden.
void CloseGapOfHiddenButton(CWnd* pButton);
