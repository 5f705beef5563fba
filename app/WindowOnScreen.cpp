#include "app/WindowOnScreen.h"

#include <algorithm>

CRect KeepOnScreens(const CRect& rect, const std::vector<CRect>& screens, const CRect& workArea)
{
    for (const CRect& screen : screens) {
        CRect common;
        if (common.IntersectRect(rect, screen)) return rect;
    }
    const int width = std::min(rect.Width(), workArea.Width());
    const int height = std::min(rect.Height(), workArea.Height());
    return CRect(workArea.left, workArea.top, workArea.left + width, workArea.top + height);
}
