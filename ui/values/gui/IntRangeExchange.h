#pragma once
// Dialog data exchange of a whole number within limits with an edit box; an empty edit stands for no
// value (NO_INT_VALUE).

#include "platform/gui/DataExchange.h"
#include "values/IntRange.h"

// Loading shows the number clamped into the limits (NO_INT_VALUE: an empty edit). Saving reads the text
// by IntRangeFromText with the flags (INTRANGE_NO_CHECKS, INTRANGE_REQUIRED); a refused text is shown
// with its message and fails the exchange, the focus back in the edit.
void DDX_IntRange(CDataExchange* pDX, int nIDC, int& value, int minimum, int maximum, int flags);
