#include "persist/ToolbarCommands.h"

#include "platform/base/Resource.h"

namespace {

constexpr WORD kToolbarVersion = 1;
// Version, image width, image height and button count, 16 bits each.
constexpr size_t kToolbarHeaderSize = 8;

} // namespace

BOOL LoadToolbarCommands(CUIntArray& ids, LPCTSTR name, BOOL bSkipSeparators, HINSTANCE hModule)
{
    ids.RemoveAll();
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, name, RT_TOOLBAR);
    if (!resource) return FALSE;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    return ReadToolbarCommands(ids, bytes, SizeofResource(module, resource), bSkipSeparators);
}

BOOL ReadToolbarCommands(CUIntArray& ids, const BYTE* bytes, size_t size, BOOL bSkipSeparators)
{
    ids.RemoveAll();
    if (!bytes || size < kToolbarHeaderSize || ResourceWordAt(bytes, 0) != kToolbarVersion) return FALSE;
    const size_t count = ResourceWordAt(bytes, 6);
    // A count that runs past the resource is refused rather than read beyond it.
    if (kToolbarHeaderSize + 2 * count > size) return FALSE;
    for (size_t i = 0; i < count; ++i) {
        const UINT id = ResourceWordAt(bytes, kToolbarHeaderSize + 2 * i);
        if (id != 0 || !bSkipSeparators) ids.Add(id);
    }
    return TRUE;
}
