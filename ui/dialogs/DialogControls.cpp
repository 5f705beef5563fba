/*
 * Holds one process-wide set of control hooks and falls back to a plain button when no factory is
 * installed.
 */
#include "ui/dialogs/DialogControls.h"

#include "platform/gui/Button.h"

namespace {

CDialogControls& InstalledDialogControls()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static CDialogControls controls;
    return controls;
}

} // namespace

void SetDialogControls(const CDialogControls& controls)
{
    InstalledDialogControls() = controls;
}

const CDialogControls& GetDialogControls()
{
    return InstalledDialogControls();
}

std::unique_ptr<CButton> NewPushButton()
{
    if (const auto make = GetDialogControls().pfnNewPushButton) return make();
    return std::make_unique<CButton>();
}

BOOL IsOwnPushButton(const CButton& button)
{
    return button.GetRuntimeClass() != RUNTIME_CLASS(CButton);
}
