#pragma once
// The three renditions drawn on a device: a flag state as its graphic, a text as a block or in
// character cells, a text of several lines as a block, in line bands or in a grid of cells.

#include "merge/gui/MergeDrawInputs.h"
#include "platform/base/String.h"

class CRenditionBool;
class CRenditionMultiText;
class CRenditionText;

// Draws only with kDrawFlagGraphic in the options (the item passes 3 to draw, 1 for a placeholder).
void DrawRendition(const CRenditionBool& rendition, int flagState, CDC* pDC, const CRect& rect,
                   COLORREF colour, int options);
void DrawRendition(const CRenditionText& rendition, LPCTSTR value, const SMergeDrawInputs& in);
void DrawRendition(const CRenditionMultiText& rendition, LPCTSTR value, const SMergeDrawInputs& in);
