#pragma once
// Dialog units: templates place their controls in quarters of the dialog font's average character
// width and eighths of its height, so a dialog grows and shrinks with its font. These functions give
// the base units of a font or a window and turn dialog units into pixels.

#include "platform/base/DialogTemplate.h"
#include "platform/base/Geometry.h"
#include "platform/gui/GdiTypes.h"

class CWnd;
class QFont;

// nNumber * nNumerator / nDenominator with a 64-bit product, rounded to the nearest integer (halves away
// from zero); -1 when nDenominator is 0 or the result does not fit in an int.
int MulDiv(int nNumber, int nNumerator, int nDenominator);

// The base units of a font: the width of "A".."Z" and "a".."z" divided by 52 and rounded, and the
// height of its character cell; at least 1 each.
CSize GetFontBaseUnits(const QFont& font);

// The font of dialogs whose template names none: "MS Sans Serif" at 8 points on the screen.
LOGFONT GetDefaultDialogLogFont();
// The font a template names (point size, weight, italic, face) at the screen's resolution, or the default
// dialog font when it names none.
LOGFONT GetDialogTemplateLogFont(const CDialogTemplate& dlgTemplate);

// The base units of the default dialog font: horizontal in the low word, vertical in the high word.
LONG GetDialogBaseUnits();

// The base units of a window, horizontal in the low word: those of its font (SetFont, or WM_GETFONT),
// else GetDialogBaseUnits().
DWORD GetDialogTextExtent(CWnd* pWnd);

// x and y dialog units in pixels of the window's base units, rounded (MulDiv).
CSize DialogUnitsToPixels(int x, int y, CWnd* pWnd);

// A rectangle in dialog units to pixels of the window its controls go into. A dialog maps it through
// its own font (CDialog::MapDialogRect); any other host through its base units, multiplying first and
// truncating the division, so that a 4 x 8 rectangle becomes one base unit each way.
void MapDialogUnits(CWnd* pHost, RECT& rect);
