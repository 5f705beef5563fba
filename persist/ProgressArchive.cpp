/*
 * Drives a progress window from the archive's progress hooks. OnBeginProgress creates the window
 * and keeps it in m_pProgressWnd; the update and status calls do nothing while that pointer is
 * null, and OnEndProgress or the destructor closes the window. The message is handed over when the
 * window is shown, so SetMessageF or SetMessageIdF has to be called before progress begins;
 * afterwards SetStatusId and SetStatusText change the visible text.
 */
#include "persist/ProgressArchive.h"

#include "persist/LoadSaveTexts.h"

#include <cstdarg>

namespace {

constexpr UINT kArchiveProgressFlags = ProgressBar | ProgressIcon | ProgressSmoothBar | ProgressMessageLine;

// With no substituter installed the text comes back unchanged.
CString SubstituteTermsIn(const CString& text)
{
    LoadedTextSubstituter substitute = GetLoadedTextSubstituter();
    return substitute ? substitute(text) : text;
}

} // namespace

CProgressArchive::CProgressArchive(CFile* file, UINT mode, int bufferSize, void* buffer)
    : CArchive(file, mode, bufferSize, buffer)
{
    m_pDocument = nullptr;
    m_bForceFlat = FALSE;
}

CProgressArchive::~CProgressArchive()
{
    m_pProgressWnd.reset();
}

void CProgressArchive::RestoreWaitCursor()
{
    if (m_bRestoreWaitCursor) GetUiServices().RestoreWaitCursor();
}

void CProgressArchive::SetStatusId(UINT id)
{
    if (!m_pProgressWnd) return;
    // Used as a format without arguments: only "%%" means anything in it.
    CString text = LoadLoadSaveText(id);
    text.Replace("%%", "%");
    m_pProgressWnd->SetMessage(SubstituteTermsIn(text));
}

void CProgressArchive::SetStatusText(LPCTSTR text)
{
    if (m_pProgressWnd) m_pProgressWnd->SetMessage(text);
}

void CProgressArchive::OnBeginProgress(int position, int total)
{
    if (total < 1 || m_bNoProgress) return;
    std::unique_ptr<CProgressDisplay> window = GetUiServices().CreateProgressDisplay();
    if (!window) return;
    // An icon set by the caller wins; otherwise the archive's direction decides.
    const UINT icon = m_nIconId != 0 ? UINT(m_nIconId) : IsLoading() ? kIconLoading : kIconSaving;
    if (!window->Show(m_pOwnerWnd, icon, nullptr, m_strMessage, kArchiveProgressFlags)) return;
    window->SetRange(position, total);
    // The member is set only once the window is showing, so the other hooks need to test nothing
    // but the pointer.
    m_pProgressWnd = std::move(window);
    RestoreWaitCursor();
}

void CProgressArchive::OnUpdateProgress(int position, int total)
{
    if (!m_pProgressWnd) return;
    m_pProgressWnd->SetRange(position, total);
    m_pProgressWnd->PumpMessages();
    // Handling messages can change the cursor, so the wait cursor is put back after the pump, not
    // before.
    RestoreWaitCursor();
}

void CProgressArchive::OnEndProgress()
{
    m_pProgressWnd.reset();
}

void CProgressArchive::SetMessageF(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    m_strMessage.FormatV(format, args);
    va_end(args);
}

void CProgressArchive::SetMessageIdF(UINT id, ...)
{
    // The program's own string is the format; terms are substituted in the result, so that a "%"
    // in a user's term never reaches the formatting.
    const CString format = LoadLoadSaveText(id);
    va_list args;
    va_start(args, id);
    m_strMessage.FormatV(format, args);
    va_end(args);
    m_strMessage = SubstituteTermsIn(m_strMessage);
}
