#pragma once
// The print run's windows on the desktop: the "Starting Row and Column" dialog, the message box, the
// "Printing" window, and the parent (or the main window) disabled while a document prints.

#include "platform/gui/Wnd.h"
#include "print/PrintRunWindows.h"

class CDesktopPrintWindows : public CPrintRunWindows
{
public:
    BOOL AskStartingLabel(CWnd* parent, int rows, int columns, int& row, int& column) override;
    void ShowMessage(CWnd* parent, LPCTSTR text) override;
    CWnd* DisableWindow(CWnd* parent) override;
    void EnableWindow(CWnd* disabled, CWnd* parent) override;
    std::unique_ptr<CPrintProgress> OpenProgress(CWnd* parent, LPCTSTR documentName, LPCTSTR printer,
                                                 BOOL labelMode, BOOL withBar) override;

private:
    // Windows may be destroyed while the document prints: they are found again by their handles.
    HWND m_hDisabled = nullptr;
    HWND m_hParent = nullptr;
};
