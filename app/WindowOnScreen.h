#pragma once
// Keeping a remembered window where it can be seen. The settings file lies outside the database and
// screens change between runs: a window whose rectangle meets none of today's screens comes back at
// the top left of the work area, no larger than it. The main window is also kept at a size it can be
// used at: one smaller than the smallest useful (a rectangle kept while no window manager maximised
// the window, say) comes back at three quarters of the work area each way, where it was as far as it
// fits. Small windows such as floating toolbars keep their size.

#include "platform/base/Geometry.h"

#include <vector>

// The smallest main window kept as it was, on a work area that holds it.
inline constexpr int kSmallestKeptWindowWidth = 640;
inline constexpr int kSmallestKeptWindowHeight = 480;

CRect KeepOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea);
CRect KeepMainWindowOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea);
