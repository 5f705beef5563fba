#include "ui/dialogs/MessageBoxEntry.h"

#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/MyMessageBoxDlg.h"

#include <cerrno>

namespace {

MessageBoxEntryPoint g_entryPoint = nullptr;

// A box belongs to the window the user is working in, so that a warning raised by a dialog stays over
// that dialog; with none active, to the main window.
CWnd* SafeMessageBoxOwner()
{
    CWnd* active = CWnd::GetActiveWindow();
    if (active && active->IsWindowVisible()) return active;
    return AfxGetMainWnd();
}

// The default entry point's work, for a text in Windows-1252 or, when `textUtf8` is not empty, in UTF-8.
int ShowInDefaultBox(LPCTSTR lpszText, const std::string& textUtf8, LPCTSTR lpszCaption, UINT nType,
                     UINT nExtFlags, UINT nIcon, LPCTSTR lpszPrompt)
{
    if (!lpszPrompt || !*lpszPrompt || ShouldShowMessagePrompt(lpszPrompt))
        CMyMessageBoxDlg::DestroyRegisteredPopups();
    const UINT buttons = nType & MB_TYPEMASK;
    if ((nType & MB_ICONMASK) == 0 &&
        (buttons == MB_OK || buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL || buttons == MB_YESNO))
        nType |= MB_ICONEXCLAMATION;
    const CString caption = lpszCaption && *lpszCaption ? CString(lpszCaption) : GetApplicationTitle();
    if (!textUtf8.empty())
        return ShowMyMessageBoxUtf8(SafeMessageBoxOwner(), textUtf8, caption, nType, nExtFlags, nIcon,
                                    lpszPrompt);
    return ShowMyMessageBox(SafeMessageBoxOwner(), lpszText, caption, nType, nExtFlags, nIcon, lpszPrompt);
}

} // namespace

int ShowMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelpId, UINT nExtFlags,
                   UINT nIcon, LPCTSTR lpszPrompt)
{
    if (!lpszText || !*lpszText) return -1;
    MessageBoxEntryPoint entry = g_entryPoint ? g_entryPoint : DefaultMessageBoxEntry;
    return entry(lpszText, lpszCaption, nType, nHelpId, nExtFlags, nIcon, lpszPrompt);
}

int ShowMessageBoxUtf8(const std::string& text, LPCTSTR lpszCaption, UINT nType, UINT nHelpId, UINT nExtFlags,
                       UINT nIcon, LPCTSTR lpszPrompt)
{
    if (text.empty()) return -1;
    const std::string plain = Utf8ToCp1252Plain(text);
    if (g_entryPoint)
        return g_entryPoint(plain.c_str(), lpszCaption, nType, nHelpId, nExtFlags, nIcon, lpszPrompt);
    return ShowInDefaultBox(plain.c_str(), text, lpszCaption, nType, nExtFlags, nIcon, lpszPrompt);
}

void SetMessageBoxEntryPoint(MessageBoxEntryPoint pfn)
{
    g_entryPoint = pfn;
}

int DefaultMessageBoxEntry(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT, UINT nExtFlags,
                           UINT nIcon, LPCTSTR lpszPrompt)
{
    return ShowInDefaultBox(lpszText, std::string(), lpszCaption, nType, nExtFlags, nIcon, lpszPrompt);
}

CString GetApplicationTitle()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pszAppName && *app->m_pszAppName) return app->m_pszAppName;
    // Without an application object, the program's file name, as the system box would show.
    return program_invocation_short_name;
}
