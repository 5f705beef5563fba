#pragma once
// The circular pedigree drawn on a device: its circles, the sectors filled in the chart's colours and
// the dividing lines, the centre's text level in its circle and every ancestor's text bent along its
// sector, its outlines captured from the flat text and each point carried onto the ring.

#include "forms/render/gui/BoxDrawing.h"

class CCircularPedigreePainter : public CBoxPainter
{
public:
    // Without record data the chart shows as a hatched disc with the box's name, in the largest square
    // centred in the box.
    void DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device,
                         const CRect& visible, int flags) override;
    // Bit 0 of `flags` (kTextDrawBlack) draws the lines and texts in black.
    void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner, const CRect& visible,
                      int flags) override;
};
