#pragma once
// The inner area of a group-box frame: where the controls inside a group box go.

#include "platform/base/Geometry.h"

// The rectangle shrunk by the group box insets that the dialog metrics probe measured: the left edge
// moves right by the left inset, the top down by the top inset, and so on. Returns `out`.
CRect& InflateRectByFrame(CRect& out, const CRect& rect);
