#pragma once
// Packed long texts: the form in which the property texts of configuration items (form templates,
// layouts, lists) reach the database file. A text of 100 characters or more that compresses well
// becomes "c", the compressed and unpacked sizes and the zlib bytes in printable groups; any other
// text is written plainly behind "u".

#include "platform/base/String.h"
#include "platform/base/Types.h"

CString PackText(LPCTSTR text);

// The text, or the empty text when the packed text is malformed.
CString UnpackText(LPCTSTR packed);
