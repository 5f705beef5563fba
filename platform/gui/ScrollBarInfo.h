#pragma once
// Inside the window layer: the scroll-bar state and actions that a scroll bar control and a window's own
// scroll bars share. Windows keeps the range's top and the page; Qt's maximum is the largest position.

#include "platform/gui/ScrollBar.h"

#include <functional>

class QScrollBar;

// An empty bar of the orientation, as a scroll bar of Windows starts.
void ResetScrollBarRange(QScrollBar* bar);
BOOL SetScrollBarInfo(QScrollBar* bar, const SCROLLINFO& info);
BOOL GetScrollBarInfo(const QScrollBar* bar, SCROLLINFO& info, UINT nMask);
// The range's top as set (not Qt's maximum).
int GetScrollBarTop(const QScrollBar* bar);
// The user's actions on the bar, as scroll codes with the position they carry.
void ConnectScrollBarActions(QScrollBar* bar, std::function<void(UINT code, int pos)> send);
