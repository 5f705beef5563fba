#pragma once
// The clipboard's text. The program writes and reads texts with CR LF line ends; other programs
// here see LF.

#include "platform/base/String.h"

#include <string>

BOOL SetClipboardText(const CString& text);
// The same for a text in UTF-8, every letter as it stands.
BOOL SetClipboardUtf8Text(const std::string& text);
// Empty when the clipboard holds no text.
CString GetClipboardText();
// The same in UTF-8, with the letters the program cannot keep as they stand.
std::string GetClipboardUtf8Text();
