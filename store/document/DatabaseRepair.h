#pragma once
// How the log of a requested check and repair reaches the user. The user interface installs the
// error list; without one the log goes to the message box as one text.

#include "platform/base/Array.h"
#include "platform/base/Types.h"

#include <functional>

// The error list's form for the repair log: the report (OK only), tall.
inline constexpr UINT kRepairLogListKind = 20;

// Shows the lines (each beginning with its kind letter) under the title, in the list form `kind`.
using CRepairLogViewer = std::function<void(const CStringArray& lines, LPCTSTR title, UINT kind)>;
// Returns the previous viewer.
CRepairLogViewer SetRepairLogViewer(CRepairLogViewer viewer);
// Shows the lines under the title through the installed viewer, else in the message box.
void ShowCheckLog(const CStringArray& lines, LPCTSTR title);
