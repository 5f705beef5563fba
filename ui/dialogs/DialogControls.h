#pragma once
// What the dialog, sheet and page bases need of the controls that sit above this library: a hint
// control for each window, the default button's frame on the program's owner-drawn buttons, and the
// program's own push button for the progress window. The general controls install them at start-up
// (InstallDialogControls, ui/controls/gui); until then windows have no hints and buttons are plain.

#include "platform/base/Types.h"

#include <memory>

class CButton;
class CHintCtrl;
class CWnd;
struct HELPINFO;
struct MSG;

// A window's hint control, as the bases use it.
class CDialogHints
{
public:
    virtual ~CDialogHints() = default;
    // Mouse messages on their way to the window's controls.
    virtual void RelayEvent(MSG* pMsg) = 0;
    virtual BOOL HasHints() const = 0;
    // WM_HELP: shows the control's hint in full; TRUE when answered.
    virtual BOOL OnHelpInfo(HELPINFO* pHelpInfo) = 0;
    // The control itself as the general controls know it, for data exchange to attach hints to.
    virtual CHintCtrl* AsHintCtrl() = 0;
};

struct CDialogControls
{
    // A new hint control owned by the window (a dialog, sheet or page).
    std::unique_ptr<CDialogHints> (*pfnCreateHints)(CWnd* pOwner) = nullptr;
    // Frames (or unframes) an owner-drawn button of the program as the default one; FALSE, doing
    // nothing, for any other window.
    BOOL (*pfnSetDefaultFrame)(CWnd* pButton, BOOL bDefault) = nullptr;
    // A new push button of the program's own look (created with BS_OWNERDRAW, it draws itself).
    std::unique_ptr<CButton> (*pfnNewPushButton)() = nullptr;
};

void SetDialogControls(const CDialogControls& controls);
const CDialogControls& GetDialogControls();

// A new push button, not yet created: the program's own when installed, else a plain one.
std::unique_ptr<CButton> NewPushButton();
// Whether the button is the program's own, which draws itself (BS_OWNERDRAW).
BOOL IsOwnPushButton(const CButton& button);
