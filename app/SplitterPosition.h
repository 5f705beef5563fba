#pragma once
// The width of the main window's left column (the record list) for each record type, kept in the
// settings as "SplitterPosition<n>" under "FrameState_4.65", n the record type's index. A type never
// placed starts at its share of the window: animals 35 %, contacts 60 %, trial matings 40 %, the
// others half.

#include "platform/base/String.h"

inline constexpr char kFrameStateName[] = "FrameState_4.65";
inline constexpr int kMinimumListColumnWidth = 20;

// The share of the window, in per cent, the record type of register index `type` starts with.
int DefaultListSharePercent(int type);

// The left column's width in a client area `clientWidth` wide: a stored width above 0, kept within
// the client area so that the right pane stays reachable; else the share of the width, or half of it
// when the share gives nothing or all of it; never below kMinimumListColumnWidth.
int ListColumnWidth(int storedWidth, int sharePercent, int clientWidth);

// The settings entry of a record type ("SplitterPosition3").
CString SplitterEntryName(int type);
