#pragma once
// What the GUI tests share: the one Qt application (made by QtApplication.cpp before any test runs)
// and bounded waits on Qt's event loop.

#include <functional>

// Handles Qt's events until `done` answers true or `timeoutMs` passes; returns `done`'s last answer.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Handles whatever is waiting, the deferred deletions included.
void PumpPending();
