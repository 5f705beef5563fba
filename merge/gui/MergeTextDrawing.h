#pragma once
// A merge item's text drawn in its rectangle: as one block, line by line in fixed bands, or one
// character per cell; the bands and cells outlined while a form is being designed.

#include "merge/gui/MergeDrawInputs.h"
#include "platform/base/String.h"

class CFont;

// Options of DrawMergeText.
inline constexpr int kMergeTextLineByLine = 0x1;

// The font at the zoom, made into `font`; the stock system font when it cannot be made.
CFont* CreateZoomedFont(const LOGFONT* pLogFont, int width, int height, CFont& font, int zoomNumX,
                        int zoomNumY, int zoomDenX, int zoomDenY);
// One block placed by the anchor, or with kMergeTextLineByLine the lines wrapped to the width and drawn
// one per band; lines beyond the last band are left out.
void DrawMergeText(const SMergeDrawInputs& in, LPCTSTR text, double lineHeight, double lineGap, int options);
// One character per cell (options of MergeTextLayout.h), each placed in its cell by the anchor.
void DrawMergeTextCells(const SMergeDrawInputs& in, LPCTSTR text, double cellWidth, double cellHeight,
                        double gapX, double gapY, int options, LPCTSTR joinText);
