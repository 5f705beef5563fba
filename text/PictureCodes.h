#pragma once
// The code letters under which picture and text boxes of form templates store their anchor and
// tiling mode. The parsers ignore case; a value outside a table writes its fallback code.

#include "platform/base/Types.h"

// Anchors 0 to 8: centre, north, south, east, west, north-east, north-west, south-east, south-west.
// Codes "c", "n", "s", "e", "w", "ne", "nw", "se", "sw"; another value writes "c".
LPCTSTR AnchorCode(int anchor);
BOOL ParseAnchorCode(LPCTSTR text, int& anchor);
// Name suffixes "_centred", "_n", "_s", ... "_sw"; another value gives "_nw".
LPCTSTR AnchorSuffix(int anchor);

// Tiling modes: 0 not tiled "n", 1 whole copies only "w", 2 tiled "t"; another value writes "n".
LPCTSTR TilingCode(int mode);
BOOL ParseTilingCode(LPCTSTR text, int& mode);
