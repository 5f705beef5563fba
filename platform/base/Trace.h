#pragma once
// The diagnostic trace channel: messages for the developer, not the user. They go to standard error
// unless a sink (a test, a log) takes them.

#include "platform/base/Types.h"

#include <functional>

void AfxTrace(LPCTSTR lpszText);

// Replaces the sink; an empty function restores standard error. Returns the previous sink.
std::function<void(LPCTSTR)> SetTraceSink(std::function<void(LPCTSTR)> sink);
