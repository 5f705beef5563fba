/*
 * Forwards the service interface's calls to the dialog framework: messages to the program's
 * message box, progress to a new window object, and the wait cursor to one shared command target.
 * The class itself holds no state.
 */
#include "ui/dialogs/DialogUiServices.h"

#include "platform/gui/CmdTarget.h"
#include "platform/gui/SystemParameters.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/ProgressWnd.h"

namespace {

// The application-wide wait cursor does not depend on the object that asks for it.
CCmdTarget& CursorTarget()
{
    // Made at the first use and then kept, so begin, end and restore all reach the same object.
    static CCmdTarget target;
    return target;
}

} // namespace

int CDialogUiServices::ShowMessage(LPCTSTR text, UINT style, UINT helpContext)
{
    return ShowMessageBox(text, nullptr, style, helpContext, 0, 0, nullptr);
}

int CDialogUiServices::ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT answerSet)
{
    // The answer set and the returned button ids pass through untranslated, which works only while
    // both sides use equal values; a change on one side stops the build here.
    static_assert(kAnswerSetYesNoAll == MBX_YES_NO_ALL && kAnswerSetYesYesAllNo == MBX_YES_YESALL_NO &&
                  kAnswerYesToAll == IDC_MB_YES_TO_ALL && kAnswerNoToAll == IDC_MB_NO_TO_ALL);
    return ShowMessageBox(text, nullptr, style, 0, answerSet, 0, nullptr);
}

std::unique_ptr<CProgressDisplay> CDialogUiServices::CreateProgressDisplay()
{
    // The caller owns the window object.
    return std::make_unique<CProgressWnd>();
}

int CDialogUiServices::GetWorkAreaWidth()
{
    return GetWorkArea().Width();
}

void CDialogUiServices::BeginWaitCursor()
{
    CursorTarget().BeginWaitCursor();
}

void CDialogUiServices::EndWaitCursor()
{
    CursorTarget().EndWaitCursor();
}

void CDialogUiServices::RestoreWaitCursor()
{
    CursorTarget().RestoreWaitCursor();
}
