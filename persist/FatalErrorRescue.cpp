/*
 * Keeps one callback for the whole process and runs it at most one level deep.
 */
#include "persist/FatalErrorRescue.h"

#include <utility>

namespace {

FatalErrorRescue& InstalledRescue()
{
    static FatalErrorRescue rescue;
    return rescue;
}

bool g_bRescuing = false;

} // namespace

FatalErrorRescue SetFatalErrorRescue(FatalErrorRescue rescue)
{
    return std::exchange(InstalledRescue(), std::move(rescue));
}

void RunFatalErrorRescue()
{
    if (g_bRescuing || !InstalledRescue()) return;
    g_bRescuing = true;
    try {
        // A copy: the rescue may replace itself while it runs.
        const FatalErrorRescue rescue = InstalledRescue();
        rescue();
    } catch (...) {
    }
    // Reached after a throw too, since the catch takes everything; otherwise the flag would block
    // every later run.
    g_bRescuing = false;
}
