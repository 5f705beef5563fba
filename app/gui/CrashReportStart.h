#pragma once
// The fatal-signal report at start-up: the handler for this run, and the report of a run that ended
// on a fault, shown now, since the handler itself may show nothing.

#include "platform/base/String.h"

// Installs the report for this run, writing to the user's error log.
void InstallProgramCrashReport();
// Shows the report left by a run that ended on a fault in a "Fatal Application Error" box and removes
// it, so that it shows once; nothing when there is none.
void ShowUnshownCrashReport(const CString& unshownPath, const CString& logPath);
