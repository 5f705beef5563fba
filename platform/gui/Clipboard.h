#pragma once
// The clipboard's text. The program writes and reads texts with CR LF line ends; other programs
// here see LF.

#include "platform/base/String.h"

BOOL SetClipboardText(const CString& text);
// Empty when the clipboard holds no text.
CString GetClipboardText();
