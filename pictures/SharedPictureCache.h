#pragma once
// The process-wide cache of pictures loaded from files, so that a picture several form boxes, borders,
// thumbnails or pages show at once is loaded and held once. A handle holds at most one entry and one
// reference on it. Entries are keyed by the normalised file name and the loading parameters that matter
// for the picture's kind; unreferenced entries stay until the memory of all cached pictures reaches the
// limit, when every unreferenced one is freed. Only the user-interface thread uses it.

#include "pictures/PictureObject.h"

#include <cstdint>

class CSharedGdiCache
{
public:
    CSharedGdiCache() = default;
    CSharedGdiCache(const CSharedGdiCache& other) { *this = other; }
    ~CSharedGdiCache() { ReleaseEntry(); }
    // Releases this handle's reference and takes one on the other's entry; nothing for itself.
    CSharedGdiCache& operator=(const CSharedGdiCache& other);

    // TRUE with the handle holding a reference on an entry that matches the request, found or newly
    // loaded (a reference it held before is then released); FALSE for an empty name or a picture that
    // does not load, the handle unchanged and no entry added. A bitmap matches on depth, colour flag,
    // resolution, page and transparency as well as name and scale (within 0.0005); a two-colour picture
    // on its ink colour; a bitmap or Windows metafile on its fade (within 0.005).
    BOOL LookupOrAdd(LPCTSTR fileName, int resolutionX, int resolutionY, double scale, int bitsPerPixel,
                     int colourFlag, int page, COLORREF inkColour, double fade, int transparency);
    // The held entry's picture, or null for an empty handle.
    const CPictureObject* GetEntryObject() const;
    // Drops the handle's reference; the entry is freed at once when it was the last one and the cache
    // holds at least its limit, else it stays cached for later requests.
    void ReleaseEntry();
    BOOL IsEmpty() const { return m_nSlot < 0; }

    // The limit from the machine's physical memory: megabytes / 4, at least 8, in bytes.
    static void InitLimit();
    static int64_t LimitForMemory(int64_t physicalMegabytes);
    static void SetLimitBytes(int64_t bytes);
    static int64_t GetLimitBytes();
    // Bytes all cached pictures hold, and the number of them.
    static int64_t GetTotalBytes();
    static int GetCachedCount();
    // Deletes every cached picture, held or not; at exit, when no handle is used any more.
    static void FreeAll();

private:
    int m_nSlot = -1;
};
