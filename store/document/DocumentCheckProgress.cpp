#include "store/document/DocumentCheckProgress.h"

namespace {
// The busy picture, the check's animation and the bar, icon, smooth bar and message line of the
// progress window.
constexpr UINT kCheckAnimation = 103;
constexpr UINT kCheckProgressFlags = ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;
} // namespace

std::unique_ptr<CProgressDisplay> OpenCheckProgress(LPCTSTR message, LONGLONG records)
{
    std::unique_ptr<CProgressDisplay> pDisplay = CreateBusyProgressDisplay();
    if (!pDisplay) return nullptr;
    pDisplay->SetRange(0, records);
    if (!pDisplay->Show(nullptr, kCheckAnimation, "", message, kCheckProgressFlags)) return nullptr;
    return pDisplay;
}
