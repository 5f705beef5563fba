#pragma once
// The system colour dialog with the custom colours: Qt's own dialog stands in, given and giving back
// the 16 custom colours. Tests put their own dialog in its place.

#include "platform/base/Types.h"

class CWnd;

// Shows the dialog fully open on `colour`; TRUE with the chosen colour on OK. The custom colours are
// updated as the user left them, OK or not.
using ColourDialogFunction = BOOL (*)(CWnd* pParent, COLORREF& colour, COLORREF* pCustomColours);
BOOL RunColourDialog(CWnd* pParent, COLORREF& colour, COLORREF* pCustomColours);
// Replaces the dialog; null restores Qt's. Returns the previous one.
ColourDialogFunction SetColourDialogFunction(ColourDialogFunction function);
