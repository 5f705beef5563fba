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
    // A substituted text may be longer than the resource: grow the buffer until it fits with room to spare.
    for (UINT size = 256;; size += 256) {
        std::vector<char> buffer(size);
        const int length = AfxLoadString(id, buffer.data(), size);
        if (length == 0) return FALSE;
        if (UINT(length) < size - 2) {
            m_str.assign(buffer.data(), size_t(length));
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
