#pragma once
// A short marked-up text laid out and drawn centred in a rectangle, as the coloured caption buttons
// show their captions in markup mode.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;

// Laid out in the rectangle's width with the style (a name of the default text styles or a
// description), its lines centred, the block centred in the rectangle and clipped to it.
void DrawCentredMarkup(CDC& dc, const CRect& rect, LPCTSTR style, LPCTSTR markup);
// As DrawCentredMarkup; greyed, every text is drawn in the DC's text colour, as a control that is not
// in use shows its text in the colour the caller chose for that.
void DrawCentredMarkupGreyed(CDC& dc, const CRect& rect, LPCTSTR style, LPCTSTR markup, BOOL greyed);

// Makes the coloured caption buttons draw their markup through DrawCentredMarkup.
void InstallColourButtonMarkupDrawer();
