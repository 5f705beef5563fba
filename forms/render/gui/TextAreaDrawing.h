#pragma once
// The laid-out areas of a text-area box drawn in the room its frame leaves, each text block at its
// area's place: the centre, the middle of a side or a corner.

#include "forms/render/gui/BoxDrawing.h"
#include "platform/base/Geometry.h"

class CDC;
class CTextAreaSet;

// Each area's laid-out size scaled from layout to device units (`deviceWidth` over `layoutWidth`, and
// likewise down) and placed in `inner`, drawn where it meets `clip` and `inner` with the text drawing
// flags; text beyond `inner` is cut off there. Areas whose texts are wide may overlap side by side, but a
// lower row's area never starts above the bottom of an area of the rows above that it meets: in a room
// too small for them all it is pushed down and cut off at the room's bottom.
void DrawTextAreas(const CTextAreaSet& areas, CDC& dc, const CRect& inner, const CRect& clip, int deviceWidth,
                   int deviceHeight, int layoutWidth, int layoutHeight, int flags);

// The painter of boxes with text areas: their areas as the last layout left them, overflowing text
// ended with "..." where the box cuts it.
class CTextAreaBoxPainter : public CBoxPainter
{
public:
    void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner, const CRect& visible,
                      int flags) override;
};
