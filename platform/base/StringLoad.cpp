// Loading string resources, with term placeholders substituted by the layer that owns the terms.

#include "platform/base/Resource.h"
#include "platform/base/String.h"

#include <cstring>
#include <vector>

namespace {

LoadedTextSubstituter g_substituter = nullptr;

} // namespace

void SetLoadedTextSubstituter(LoadedTextSubstituter substituter)
{
    g_substituter = substituter;
}

LoadedTextSubstituter GetLoadedTextSubstituter()
{
    return g_substituter;
}

int AfxLoadString(UINT id, LPTSTR buffer, UINT bufferSize)
{
    if (bufferSize == 0) return 0;
    const int length = LoadStringRaw(id, buffer, int(bufferSize));
    if (length == 0 || !g_substituter || !std::strchr(buffer, '~')) return length;
    const CString substituted = g_substituter(CString(buffer));
    const size_t kept = std::min(size_t(substituted.GetLength()), size_t(bufferSize) - 1);
    std::memcpy(buffer, substituted.GetString(), kept);
    buffer[kept] = '\0';
    return int(kept);
}

BOOL CString::LoadString(UINT id)
{
    // The whole resource first, then its terms: whether a buffer held the whole text cannot be told
    // after substitution, which may shorten a cut text below the buffer's size.
    for (UINT size = 256;; size += 256) {
        std::vector<char> buffer(size);
        const int length = LoadStringRaw(id, buffer.data(), int(size));
        if (length == 0) return FALSE;
        if (UINT(length) < size - 1) {
            m_str.assign(buffer.data(), size_t(length));
            if (g_substituter && m_str.find('~') != std::string::npos) *this = g_substituter(*this);
            return TRUE;
        }
    }
}

CString LoadedString(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}
