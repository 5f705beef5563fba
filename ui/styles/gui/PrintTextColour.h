#pragma once
// The colour that printed and displayed texts take when their style leaves it to the program.

#include "platform/base/Types.h"

class CDC;

// The "DefaultPrintTextColour" preference unless it is the automatic colour; otherwise the window-text
// colour on a display, and black on a printer or without a device context.
COLORREF GetDefaultPrintTextColour(CDC* pDC);
