/*
 * Supplies default user interface services that need no desktop, and the pointer through which the
 * current ones are reached. Messages go to the error stream and are answered with OK, the
 * clipboard lives in memory, and printer settings and opening by the desktop are declined.
 * SetUiServices swaps in another object, which ShowWarningText then uses too.
 */
#include "persist/UiServices.h"

#include "platform/base/WinIni.h"
#include "text/TextEdits.h"
#include "text/Trim.h"

#include <cstdio>

namespace {

// The work area without a desktop to ask.
constexpr int kSmallScreenWidth = 1024;

CUiServices g_defaultServices;
CUiServices* g_services = &g_defaultServices;

} // namespace

int CUiServices::ShowMessage(LPCTSTR text, UINT style, UINT helpContext)
{
    std::fprintf(stderr, "%s\n", CString(text).ToUtf8().c_str());
    return kAnswerOk;
}

int CUiServices::ShowMessageWithAnswers(LPCTSTR text, UINT style, UINT /*answerSet*/)
{
    return ShowMessage(text, style, 0);
}

std::unique_ptr<CProgressDisplay> CUiServices::CreateProgressDisplay()
{
    return nullptr;
}

int CUiServices::GetWorkAreaWidth()
{
    return kSmallScreenWidth;
}

void CUiServices::BeginWaitCursor() {}

void CUiServices::EndWaitCursor() {}

void CUiServices::RestoreWaitCursor() {}

int CUiServices::OpenWithDesktop(LPCTSTR target, BOOL isAddress)
{
    return kOpenNoAssociation;
}

int CUiServices::SetClipboardData(CWnd* window, UINT format, const void* data, size_t size)
{
    // One format is held at a time, and new data replace the old. The explicit size keeps zero
    // bytes in the data.
    m_nClipboardFormat = format;
    m_clipboard.assign(static_cast<const char*>(data), size);
    return ClipboardDone;
}

BOOL CUiServices::GetClipboardData(UINT format, std::string& data, BOOL& present)
{
    // The result is TRUE even when the format is not held; present tells the difference, and data
    // is then left alone.
    present = m_nClipboardFormat != 0 && format == m_nClipboardFormat;
    if (present) data = m_clipboard;
    return TRUE;
}

BOOL CUiServices::GetDefaultPrinterEntry(CString& entry)
{
    return ReadWinIniValue("windows", "device", entry);
}

BOOL CUiServices::GetPrinterDevMode(LPCTSTR printerName, std::string& devMode)
{
    return FALSE;
}

BOOL CUiServices::EditPrinterDevMode(CWnd* owner, LPCTSTR printerName, std::string& devMode)
{
    return FALSE;
}

CUiServices& GetUiServices()
{
    return *g_services;
}

void SetUiServices(CUiServices* services)
{
    // The object is not owned and must outlive its use; null restores the defaults, so g_services
    // is never null.
    g_services = services ? services : &g_defaultServices;
}

void ShowWarningText(const CString& text)
{
    CString sentence = text;
    FinishSentence(sentence);
    TrimRightText(sentence); // the blank that follows a finished sentence has nothing after it here
    if (!sentence.IsEmpty()) GetUiServices().ShowMessage(sentence, kMessageBoxWarning, 0);
}
