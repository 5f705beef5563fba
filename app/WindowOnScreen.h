#pragma once
// Keeping a remembered window where it can be seen. The settings file lies outside the database and
// screens change between runs: a window whose rectangle meets none of today's screens comes back at
// the top left of the work area, no larger than it.

#include "platform/base/Geometry.h"

#include <vector>

CRect KeepOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea);
