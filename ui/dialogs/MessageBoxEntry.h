#pragma once
// The road of every message to the program's message box: ShowMessageBox hands it to the
// application's message-box entry point, which prepares the box's surroundings and runs
// ShowMyMessageBox. The application may put in an entry point of its own.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>

// Text, caption, type flags, help id, extended flags, icon (always 0) and prompt name; answers the
// button chosen or the remembered answer.
typedef int (*MessageBoxEntryPoint)(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelpId,
                                    UINT nExtFlags, UINT nIcon, LPCTSTR lpszPrompt);

// -1 without showing anything for a null or empty text; otherwise the entry point's answer. It never
// ends the process, whatever the type: fatal errors end it in ShowFatalErrorMsg.
int ShowMessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelpId, UINT nExtFlags,
                   UINT nIcon, LPCTSTR lpszPrompt);

// The same for a text in UTF-8, which may hold letters Windows-1252 lacks (names as a file wrote them):
// the default entry point's box shows it whole; an entry point put in by the application is handed its
// Windows-1252 form, letters the code page lacks in their plain forms.
int ShowMessageBoxUtf8(const std::string& text, LPCTSTR lpszCaption, UINT nType, UINT nHelpId, UINT nExtFlags,
                       UINT nIcon, LPCTSTR lpszPrompt);

// Null puts the default back.
void SetMessageBoxEntryPoint(MessageBoxEntryPoint pfn);

// The default entry point: the popups registered for message boxes are closed (unless the prompt
// will not be shown); the owner is the application's active window, else its main window; a box of a standard
// button set without an icon gets the exclamation icon; an empty caption becomes the application's title.
int DefaultMessageBoxEntry(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nHelpId, UINT nExtFlags,
                           UINT nIcon, LPCTSTR lpszPrompt);

// The title of the application: the caption of a box that has none.
CString GetApplicationTitle();
