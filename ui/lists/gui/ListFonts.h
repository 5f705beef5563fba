#pragma once
// The pair of fonts that the program's lists draw in: the list font and its bold form, made on first use
// from the dialog font at the character height of "ListFontPtSize" and kept for the run (a changed
// preference takes effect at the next start). Also the lines that one wheel notch scrolls.

#include "platform/gui/GdiTypes.h"

class CFont;

CFont* GetListFont();
CFont* GetListBoldFont();
const TEXTMETRIC& GetListFontMetrics();
// The bold font's character height (tmHeight).
int GetListBoldFontHeight();

// Lines per wheel notch, worked out once a run: the desktop's setting.
int GetWheelScrollLines();
