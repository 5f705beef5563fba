#pragma once
// The archive with its progress hooks filled in: while a file is loaded or saved a progress window
// shows an icon, a message such as "Loading <path>" and a bar that follows the archive's position.

#include "persist/UiServices.h"
#include "platform/base/Archive.h"

#include <memory>

class CWnd;

// Icons of the progress window.
inline constexpr int kIconLoading = 1506;
inline constexpr int kIconSaving = 1509;

class CProgressArchive : public CArchive
{
public:
    // The archive's arguments; no document, not forced flat, no window, no message.
    CProgressArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    // Closes the window if one is shown.
    ~CProgressArchive() override;

    // When the window is shown: its message becomes string `id` (a "%%" in it shows as "%").
    void SetStatusId(UINT id) override;
    // When the window is shown: its message becomes the text.
    void SetStatusText(LPCTSTR text) override;
    // Shows the window unless the total is below 1 or m_bNoProgress is set.
    void OnBeginProgress(int position, int total) override;
    // Moves the bar and lets the program repaint.
    void OnUpdateProgress(int position, int total) override;
    void OnEndProgress() override;

    // m_strMessage formatted printf-style.
    void SetMessageF(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    // m_strMessage from string `id` formatted printf-style with the arguments, then its term
    // placeholders substituted.
    void SetMessageIdF(UINT id, ...);

    // While set, the wait cursor is put back after each progress step.
    BOOL m_bRestoreWaitCursor = FALSE;
    // Owner of the progress window; none places it over the main window.
    CWnd* m_pOwnerWnd = nullptr;
    // The window while it is shown.
    std::unique_ptr<CProgressDisplay> m_pProgressWnd;
    CString m_strMessage;
    // Never show a window.
    BOOL m_bNoProgress = FALSE;
    // Icon of the window; 0 gives kIconLoading or kIconSaving.
    int m_nIconId = 0;

private:
    void RestoreWaitCursor();
};
