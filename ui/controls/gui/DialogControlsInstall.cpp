/*
 * Fills a CDialogControls table with three functions that work on CHintCtrl and CMyButton and
 * registers it through SetDialogControls, so that users of the table need not know these classes.
 */
#include "ui/controls/gui/DialogControlsInstall.h"

#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/dialogs/DialogControls.h"

namespace {

std::unique_ptr<CDialogHints> CreateHintsFor(CWnd* pOwner)
{
    auto hints = std::make_unique<CHintCtrl>();
    hints->m_pParent = pOwner;
    return hints;
}

BOOL SetMyButtonDefaultFrame(CWnd* pButton, BOOL bDefault)
{
    auto* button = DynamicDowncast<CMyButton>(pButton);
    if (!button) return FALSE;
    // A frame that already matches is left alone yet counts as handled; FALSE means the window is
    // no CMyButton.
    if (button->m_bDefaultFrame != bDefault) button->SetDefaultFrame(bDefault);
    return TRUE;
}

std::unique_ptr<CButton> NewMyButton()
{
    return std::make_unique<CMyButton>();
}

} // namespace

void InstallDialogControls()
{
    CDialogControls controls;
    controls.pfnCreateHints = CreateHintsFor;
    controls.pfnSetDefaultFrame = SetMyButtonDefaultFrame;
    controls.pfnNewPushButton = NewMyButton;
    SetDialogControls(controls);
}
