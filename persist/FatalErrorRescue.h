#pragma once
// The last chance before the program ends on a fatal error: the open database offers to be saved
// under a new name, so that a broken internal invariant costs the breeder no work. The database
// document installs its offer for as long as it lives; the fatal-error box runs it first.

#include <functional>

using FatalErrorRescue = std::function<void()>;
// Returns the rescue it replaces; null removes it.
FatalErrorRescue SetFatalErrorRescue(FatalErrorRescue rescue);
// Runs the installed rescue, if any. A fatal error met inside the rescue does not run it again, and
// whatever the rescue throws is dropped: the program ends either way.
void RunFatalErrorRescue();
