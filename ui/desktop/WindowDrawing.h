#pragma once
// Drawing helpers shared by owner-drawn controls, dialogs and the tabbed property window: solid fills
// with a colour, a raised two-pixel frame in the system's 3D colours, and the rectangle of a child
// window in its parent's client coordinates.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;
class CWnd;

// Fills the rectangle with the colour through a solid brush, restoring the DC's brush afterwards.
void FillRectSolid(CDC* dc, int left, int top, int width, int height, COLORREF colour);
// The same for a rectangle given by its corners: nothing when right = left or bottom = top.
void FillRectSolidCorners(CDC* dc, int left, int top, int right, int bottom, COLORREF colour);

// An outer ring on the rectangle's edge (3D light top and left, 3D dark shadow bottom and right) and
// an inner ring one pixel further in (button highlight top and left, button shadow bottom and right),
// in the colours of the SystemColours table.
void DrawRaisedFrame(CDC* dc, const RECT& rect);

// The child's window rectangle in its parent's client coordinates.
CRect GetChildRectInParent(const CWnd* pChild);
