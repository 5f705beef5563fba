#pragma once
// The column widths the user dragged, remembered across runs: one process-wide map from a column key to
// a width in pixels, kept in the settings under "ListWindows", value "Extents", as the number of entries
// then ",key=width" for each, with no spaces. Keys are a list's prefix, "_" and a column name.

#include "platform/base/Object.h"
#include "platform/base/String.h"

// The stored width, or 0.
int LookupColumnExtent(const CString& strKey);
// Sets the width; a new width marks the settings changed. A key holding "," or "=" would break the
// stored text of every list: its width is kept for the run only.
void StoreColumnExtent(const CString& strKey, int nWidth);
// Forgets every width (tests).
void ClearColumnExtents();

// The stored text of the map, and the map read from one: a text that cannot be read whole (the count
// not a number, fewer entries than it says, a width not a positive number) empties the map.
CString FormatColumnExtents();
void ParseColumnExtents(const CString& strText);

// The settings group "ListWindows": direction 1 loads the map from the settings, 0 saves it.
int ExchangeListWindowSettings(CObject* pContext, int nDirection);
