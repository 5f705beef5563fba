/*
 * Puts up the dialogs of a print run and keeps a window disabled while it prints. DisableWindow
 * stores two handles that EnableWindow uses and then clears, so the calls go in pairs; a second
 * DisableWindow before the matching EnableWindow would overwrite the first pair.
 */
#include "print/gui/DesktopPrintWindows.h"

#include "platform/gui/WinApp.h"
#include "print/gui/LabelStartDlg.h"
#include "print/gui/PrintingDlg.h"
#include "ui/dialogs/MessageHelpers.h"

BOOL CDesktopPrintWindows::AskStartingLabel(CWnd* parent, int rows, int columns, int& row, int& column)
{
    CLabelStartDlg dialog(parent, rows, columns);
    // On Cancel the caller's row and column stay as they were.
    if (dialog.DoModal() != IDOK) return FALSE;
    row = dialog.m_nStartRow;
    column = dialog.m_nStartColumn;
    return TRUE;
}

void CDesktopPrintWindows::ShowMessage(CWnd*, LPCTSTR text)
{
    // The text is passed as an argument, so a percent sign in it is not read as a format.
    ShowWarningMsg(nullptr, 0, "%s", text);
}

CWnd* CDesktopPrintWindows::DisableWindow(CWnd* parent)
{
    m_hParent = parent ? parent->m_hWnd : nullptr;
    // A null or destroyed parent gives way to the main window.
    CWnd* disabled = IsWindow(m_hParent) ? parent : AfxGetMainWnd();
    m_hDisabled = disabled ? disabled->m_hWnd : nullptr;
    if (IsWindow(m_hDisabled)) disabled->EnableWindow(FALSE);
    // Disabling a window disables the windows it owns too: the Printing window over it, opened first,
    // stays usable and is drawn so, with its Cancel.
    if (CPrintingDlg* printing = CPrintingDlg::GetCurrent(); printing && printing->m_hWnd)
        printing->EnableWindow(TRUE);
    return disabled;
}

void CDesktopPrintWindows::EnableWindow(CWnd*, CWnd*)
{
    // Enabled before the focus moves, since a disabled window cannot take the keyboard.
    if (IsWindow(m_hDisabled)) CWnd::FromHandle(m_hDisabled)->EnableWindow(TRUE);
    if (IsWindow(m_hParent)) CWnd::FromHandle(m_hParent)->SetFocus();
    m_hDisabled = m_hParent = nullptr;
}

std::unique_ptr<CPrintProgress> CDesktopPrintWindows::OpenProgress(CWnd* parent, LPCTSTR documentName,
                                                                   LPCTSTR printer, BOOL labelMode,
                                                                   BOOL withBar)
{
    auto window = std::make_unique<CPrintingDlg>(labelMode, withBar);
    window->Open(parent, documentName, printer);
    return window;
}
