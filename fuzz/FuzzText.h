#pragma once
// Fuzz input read as a text, as the readers of texts get them: up to the first zero byte.

#include "fuzz/FuzzTarget.h"
#include "platform/base/String.h"

#include <cstring>

inline CString FuzzText(const BYTE* data, size_t size)
{
    const void* end = std::memchr(data, 0, size);
    const size_t length = end ? size_t(static_cast<const BYTE*>(end) - data) : size;
    return CString(reinterpret_cast<const char*>(data), int(length));
}

inline FuzzBytes FuzzTextBytes(const CString& text)
{
    return FuzzBytes(LPCTSTR(text), LPCTSTR(text) + text.GetLength());
}
