#include "persist/DoubleZeroText.h"

#include <cstring>

// Leaves either no buffer and size 0, or an owned copy whose size counts both closing zeros: "abc"
// gives 5.
void CDoubleZeroText::Set(LPCTSTR text)
{
    Clear();
    const size_t length = text == nullptr ? 0 : std::strlen(text);
    if (length == 0) return;
    m_buffer = std::make_unique<char[]>(length + 2); // value-initialised: both trailing bytes are zero
    std::memcpy(m_buffer.get(), text, length);
    m_nSize = static_cast<DWORD>(length + 2);
}

void CDoubleZeroText::Clear()
{
    m_buffer.reset();
    m_nSize = 0;
}
