#pragma once
// What surrounds a sheet of paper on the form window: a raised frame that lifts the sheet off the
// window, and the crop marks that show where the printing area ends inside the paper's margins.

#include "platform/base/Geometry.h"

#include <array>

class CDC;

inline constexpr int kCropMarkCount = 8;

// The crop marks, one pixel wide: each edge line of `formArea` (its left and right columns, its top and
// bottom rows) continued into the two margins it meets, from the paper's edge to half that margin.
// A margin of less than two pixels gives empty marks.
std::array<CRect, kCropMarkCount> GetCropMarks(const CRect& paper, const CRect& formArea);

// The raised frame outside `paper`: 2 pixels at the left and top, 4 at the right and bottom.
void DrawRaisedPaperFrame(CDC& dc, const CRect& paper);
// The crop marks in the window's face colour.
void DrawCropMarks(CDC& dc, const CRect& paper, const CRect& formArea);
