#pragma once
// CFolderBrowser: asks the user for a folder, starting at a given one, with the folder under the
// cursor shown shortened in a status line.
//
// Differs from Windows: the browser is Qt's own file dialog in folder mode, never the desktop's
// native one, so its status line and tests behave alike everywhere; every folder it offers is a
// folder of the file system.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CWnd;
class QFileDialog;
class QLabel;

// Only folders of the file system are returned; the browser always adds the status line.
inline constexpr UINT BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr UINT BIF_STATUSTEXT = 0x0004;

// A text longer than 35 characters as its first 35 and "..."; a shorter one whole.
CString ShortenFolderStatus(const CString& text);

class CFolderBrowser
{
public:
    CFolderBrowser(LPCTSTR lpszInitialFolder, CWnd* pOwner, UINT nFlags);
    virtual ~CFolderBrowser() = default;

    // IDOK with m_strResult the chosen folder, or IDCANCEL.
    virtual INT_PTR Browse();

    CString m_strInitialFolder;
    // The chosen folder; starts as the initial folder and follows the selection.
    CString m_strResult;
    CString m_strTitle = "Please select a folder";
    UINT m_nFlags;
    CWnd* m_pOwner;

private:
    void ShowStatus(QLabel* status, const CString& folder);
};
