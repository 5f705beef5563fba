#pragma once
// What a print run shows the user: the starting label of a label sheet, a refusal, the "Printing"
// window with its Cancel, and the parent window disabled meanwhile. The desktop installs the windows
// (print/gui); until then a run starts on the first label, reports through the desktop services'
// message and cannot be cancelled.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CWnd;

// The "Printing" window of one run.
class CPrintProgress
{
public:
    virtual ~CPrintProgress() = default;
    virtual void SetStatusText(LPCTSTR text) = 0;
    virtual void SetProgress(LPCTSTR text, int position, int maximum) = 0;
    virtual void SetPageCount(int pages) = 0;
    virtual void SetLabelCount(int labels) = 0;
    // Between pages: processes the pending messages, so that Cancel works; FALSE once cancelled.
    virtual BOOL Continue() = 0;
};

class CPrintRunWindows
{
public:
    virtual ~CPrintRunWindows() = default;
    // The starting row and column (0-based) of a sheet; FALSE when the user cancels.
    virtual BOOL AskStartingLabel(CWnd* parent, int rows, int columns, int& row, int& column);
    virtual void ShowMessage(CWnd* parent, LPCTSTR text);
    // Disables the parent, or the main window without one; the window disabled, for EnableWindow.
    virtual CWnd* DisableWindow(CWnd* parent) { return nullptr; }
    // Enables the disabled window again and brings the parent to the top when it is still a window.
    virtual void EnableWindow(CWnd* disabled, CWnd* parent) {}
    // Shows the "Printing" window; with a bar when the total pages are known.
    virtual std::unique_ptr<CPrintProgress> OpenProgress(CWnd* parent, LPCTSTR documentName, LPCTSTR printer,
                                                         BOOL labelMode, BOOL withBar);
};

// The windows in force; never null. The caller keeps installed windows alive; null restores the
// headless ones. Returns the previous windows.
CPrintRunWindows& GetPrintRunWindows();
CPrintRunWindows* SetPrintRunWindows(CPrintRunWindows* windows);
