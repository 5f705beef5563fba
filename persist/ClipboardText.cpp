/*
 * Copies text into a global block, passes its bytes to the desktop's clipboard service and frees
 * the block. Single-byte and UTF-8 text travel in separate formats. Reading UTF-8 tries its own
 * format first and falls back to single-byte text, converted from code page 1252.
 */
#include "persist/ClipboardText.h"

#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"
#include "persist/UiServices.h"
#include "platform/base/Codepage.h"

#include <cstring>

void CopyTextToClipboard(CWnd* window, LPCTSTR text)
{
    if (!text) return;
    const HGLOBAL block = CopyToGlobalBlock(text, std::strlen(text) + 1);
    if (block) SetClipboardBlock(window, block, kClipboardAnsiText);
}

void CopyUtf8TextToClipboard(CWnd* window, const std::string& text)
{
    const HGLOBAL block = CopyToGlobalBlock(text.c_str(), text.size() + 1);
    if (block) SetClipboardBlock(window, block, kClipboardUtf8Text);
}

void SetClipboardBlock(CWnd* window, HGLOBAL block, UINT format)
{
    if (!block) return;
    const void* bytes = GlobalLock(block);
    // The size is that of the whole block, terminating zero included. A block that cannot be
    // locked counts as a failed copy and never reaches the service.
    const int failedStep = bytes ? GetUiServices().SetClipboardData(window, format, bytes, GlobalSize(block))
                                 : ClipboardSetFailed;
    GlobalUnlock(block);
    // The clipboard keeps its own copy of the bytes.
    HGLOBAL owned = block;
    // Freed before the result is looked at, so no outcome below has to release it.
    FreeGlobalBlock(owned);
    switch (failedStep) {
    case ClipboardDone:
        break;
    case ClipboardOpenFailed:
        ShowWarningText("Unable to open Clipboard");
        break;
    case ClipboardEmptyFailed:
        ShowWarningText("Unable to empty Clipboard");
        break;
    default:
        ShowWarningText("Unable to copy to clipboard");
        break;
    }
}

BOOL GetClipboardText(CString& text)
{
    text.Empty();
    std::string data;
    BOOL present = FALSE;
    if (!GetUiServices().GetClipboardData(kClipboardAnsiText, data, present) || !present) return FALSE;
    text = CString(data.c_str()); // up to the first zero
    return TRUE;
}

BOOL GetClipboardUtf8Text(std::string& text)
{
    text.clear();
    std::string data;
    BOOL present = FALSE;
    // A failed call and a missing format are treated alike: both lead on to the single-byte
    // attempt, whose result then decides.
    if (GetUiServices().GetClipboardData(kClipboardUtf8Text, data, present) && present) {
        text.assign(data.c_str()); // up to the first zero
        return TRUE;
    }
    CString single;
    if (!GetClipboardText(single)) return FALSE;
    text = Cp1252ToUtf8(single.GetString());
    return TRUE;
}
