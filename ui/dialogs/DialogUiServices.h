#pragma once
// The desktop services of the code below the user interface, as far as the dialog framework gives
// them: the message box, the progress window and the work area. The application derives from it for
// the rest (clipboard, printers, opening documents) and installs its object with SetUiServices.

#include "persist/UiServices.h"

class CDialogUiServices : public CUiServices
{
public:
    // The text as it is, through the program's message box.
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override;
    // The same box with the program's own answer set.
    int ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT answerSet) override;
    // A CProgressWnd.
    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override;
    // The desktop's work area (GetWorkArea).
    int GetWorkAreaWidth() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void RestoreWaitCursor() override;
};
