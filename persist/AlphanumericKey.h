#pragma once
// A key that compares texts by their letters and digits alone ("U.K." and "UK" meet), as the text
// import compares country names.

#include "platform/base/String.h"

// The text's ASCII letters and digits, upper-cased, in order; every other byte is dropped. Null gives
// an empty text.
CString MakeAlphanumericKey(LPCTSTR text);
