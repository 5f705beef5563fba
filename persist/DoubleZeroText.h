#pragma once
// A text followed by two zero bytes: the form of the name lists that file operations take, whose end
// is an empty name after the last one.

#include "platform/base/Types.h"

#include <memory>

class CDoubleZeroText
{
public:
    // A non-empty text is copied with two zeros after it; null or an empty text leaves it empty.
    void Set(LPCTSTR text);
    void Clear();

    // The text's length plus 2, or 0 when empty.
    DWORD GetSize() const { return m_nSize; }
    // Null when empty.
    const char* GetBuffer() const { return m_buffer.get(); }

private:
    DWORD m_nSize = 0;
    std::unique_ptr<char[]> m_buffer;
};
