#pragma once
// Text to and from the clipboard. The clipboard itself is the desktop's (CUiServices); the text
// travels as single-byte text with a terminating zero.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>

class CWnd;

// Puts the text, with its terminating zero, on the clipboard; a null text does nothing. An empty
// text puts an empty text there.
void CopyTextToClipboard(CWnd* window, LPCTSTR text);
// The same for a text in UTF-8, every letter as it stands.
void CopyUtf8TextToClipboard(CWnd* window, const std::string& text);
// Replaces the clipboard's contents by the block's bytes in the format, and frees the block on
// every path; a null block does nothing. A failure is told to the user as "Unable to open
// Clipboard", "Unable to empty Clipboard" or "Unable to copy to clipboard", the clipboard unchanged.
void SetClipboardBlock(CWnd* window, HGLOBAL block, UINT format);
// TRUE and the clipboard's text up to its first zero; FALSE, with the text emptied, when the
// clipboard cannot be reached or holds no text.
BOOL GetClipboardText(CString& text);
// The same in UTF-8, every letter as the desktop holds it; single-byte text put there by the program
// comes back converted.
BOOL GetClipboardUtf8Text(std::string& text);
