#include "app/WindowOnScreen.h"

#include <algorithm>

namespace {

BOOL MeetsAScreen(const CRect& rect, const std::vector<CRect>& screens)
{
    for (const CRect& screen : screens) {
        CRect common;
        if (common.IntersectRect(rect, screen)) return TRUE;
    }
    return FALSE;
}

// The start of a span of `size` that begins at `start` if it can, moved back into [low, high) as far as
// it fits.
int KeptStart(int start, int size, int low, int high)
{
    return std::max(low, std::min(start, high - size));
}

} // namespace

CRect KeepOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea)
{
    if (MeetsAScreen(rect, screens)) return rect;
    const int width = std::min(rect.Width(), workArea.Width());
    const int height = std::min(rect.Height(), workArea.Height());
    return CRect(workArea.left, workArea.top, workArea.left + width, workArea.top + height);
}

CRect KeepMainWindowOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea)
{
    const CRect kept = KeepOnScreens(rect, screens, workArea);
    const int smallestWidth = std::min(kSmallestKeptWindowWidth, workArea.Width());
    const int smallestHeight = std::min(kSmallestKeptWindowHeight, workArea.Height());
    if (kept.Width() >= smallestWidth && kept.Height() >= smallestHeight) return kept;
    const int width = std::max(workArea.Width() * 3 / 4, smallestWidth);
    const int height = std::max(workArea.Height() * 3 / 4, smallestHeight);
    const int left = KeptStart(kept.left, width, workArea.left, workArea.right);
    const int top = KeptStart(kept.top, height, workArea.top, workArea.bottom);
    return CRect(left, top, left + width, top + height);
}
