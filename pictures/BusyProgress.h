#pragma once
// The progress window of a long operation, with the busy picture in its picture panel.

#include "persist/UiServices.h"

#include <memory>

// A new progress window, not shown yet, holding a copy of the busy picture; null when the user
// interface makes no progress windows.
std::unique_ptr<CProgressDisplay> CreateBusyProgressDisplay();
