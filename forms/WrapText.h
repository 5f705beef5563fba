#pragma once
// A text between two marker characters, as the form designer writes its angle fields ("<Name>").

#include "platform/base/String.h"

// The opening character, the text and the closing character; a zero character and a null or empty
// text add nothing.
CString WrapText(char open, LPCTSTR text, char close);
