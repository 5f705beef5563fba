/*
 * Shrinks a rectangle by the group box insets, which EnsureDialogMetrics must have ready before
 * the getters are read.
 */
#include "ui/listdialogs/FrameInsets.h"

#include "ui/dialogs/DialogMetricsProbe.h"

CRect& InflateRectByFrame(CRect& out, const CRect& rect)
{
    EnsureDialogMetrics();
    out.SetRect(rect.left + GetGroupInsetLeft(), rect.top + GetGroupInsetTop(),
                rect.right - GetGroupInsetRight(), rect.bottom - GetGroupInsetBottom());
    return out;
}
