#pragma once
// A child window's rectangle in its parent's client coordinates, as the record views lay out rows.

#include "platform/gui/Wnd.h"

inline CRect ChildRect(const CWnd& parent, const CWnd& child)
{
    CRect rect;
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}
