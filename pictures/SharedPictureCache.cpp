/*
 * Keeps loaded pictures in one process-wide table of slots and hands out counted references to
 * them by slot index. A lookup describes what is wanted as an entry without a picture, scans the
 * slots for a match and otherwise loads the picture and puts it into a slot. Memory is given back
 * once the total reaches the limit: a miss then frees the unreferenced entries, and the release of
 * a last reference frees that entry. Handles keep bare indices, so freed slots are emptied in
 * place rather than erased, and the swaps move just entries whose index no handle holds yet.
 */
#include "pictures/SharedPictureCache.h"

#include "text/Path.h"
#include "text/PhysicalMemory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int64_t kMinimumLimitMegabytes = 8;
constexpr double kScaleTolerance = 0.0005;
constexpr double kFadeTolerance = 0.005;

// One slot of the table, and also the form a request takes. A null picture marks the slot as
// empty.
struct CCacheEntry
{
    std::unique_ptr<CPictureObject> m_picture;
    CString m_strName;
    // The cost measured at loading. The same figure is taken off the total when the entry is
    // freed.
    int64_t m_nBytes = 0;
    int m_nDepth = 0;
    int m_nColourFlag = 0;
    int m_nResolutionX = 0, m_nResolutionY = 0;
    double m_scale = 1.0;
    int m_nPage = 0;
    COLORREF m_inkColour = 0;
    double m_fade = 0.0;
    int m_nReferences = 0;
    int m_nTransparency = 0;
};

// Held in 64 bits: from 8 GB of memory a 32-bit limit would overflow and the cache stop caching.
struct CCacheState
{
    std::vector<CCacheEntry> m_slots;
    int64_t m_nLimit = kMinimumLimitMegabytes << 20;
    int64_t m_nTotal = 0;
};

// Never destroyed: a handle held by an object that outlives this file's statics still finds the table
// when it releases at exit; FreeAll empties it.
CCacheState& Cache()
{
    static CCacheState* const state = new CCacheState;
    return *state;
}

bool MatchesRequest(const CCacheEntry& entry, const CCacheEntry& request)
{
    if (!entry.m_picture || entry.m_strName != request.m_strName) return false;
    if (std::fabs(entry.m_scale - request.m_scale) > kScaleTolerance) return false;
    const CPictureObject& picture = *entry.m_picture;
    if (picture.HasBitmap() &&
        (entry.m_nDepth != request.m_nDepth || (entry.m_nColourFlag != 0) != (request.m_nColourFlag != 0) ||
         entry.m_nResolutionX != request.m_nResolutionX || entry.m_nResolutionY != request.m_nResolutionY ||
         entry.m_nPage != request.m_nPage || (entry.m_nTransparency != 0) != (request.m_nTransparency != 0)))
        return false;
    if (picture.IsTwoColour() && entry.m_inkColour != request.m_inkColour) return false;
    return !picture.CanFade() || std::fabs(entry.m_fade - request.m_fade) <= kFadeTolerance;
}

// Gives the slot its free values; its reference count is left as it is.
void FreeEntry(CCacheEntry& entry)
{
    // Must come before the reset, which sets the entry's byte count to 0.
    Cache().m_nTotal -= entry.m_nBytes;
    const int references = entry.m_nReferences;
    entry = CCacheEntry();
    entry.m_nReferences = references;
}

void TrimToLimit()
{
    CCacheState& cache = Cache();
    // Referenced entries stay, so the total can remain above the limit after a trim.
    if (cache.m_nTotal < cache.m_nLimit) return;
    for (CCacheEntry& entry : cache.m_slots)
        if (entry.m_picture && entry.m_nReferences <= 0) FreeEntry(entry);
}

} // namespace

CSharedGdiCache& CSharedGdiCache::operator=(const CSharedGdiCache& other)
{
    if (this == &other) return *this;
    // When both handles hold the same slot, the other's reference keeps the entry alive through
    // this release.
    ReleaseEntry();
    m_nSlot = other.m_nSlot;
    if (m_nSlot >= 0) ++Cache().m_slots[size_t(m_nSlot)].m_nReferences;
    return *this;
}

BOOL CSharedGdiCache::LookupOrAdd(LPCTSTR fileName, int resolutionX, int resolutionY, double scale,
                                  int bitsPerPixel, int colourFlag, int page, COLORREF inkColour, double fade,
                                  int transparency)
{
    if (!fileName || !*fileName) return FALSE;
    CCacheEntry request;
    request.m_strName = NormalisePath(fileName);
    request.m_nResolutionX = resolutionX;
    request.m_nResolutionY = resolutionY;
    request.m_scale = scale;
    request.m_nDepth = bitsPerPixel;
    request.m_nColourFlag = colourFlag ? 1 : 0;
    request.m_nPage = page;
    request.m_inkColour = inkColour;
    request.m_fade = fade;
    request.m_nTransparency = transparency;

    CCacheState& cache = Cache();
    std::vector<CCacheEntry>& slots = cache.m_slots;
    // The scan ends at a match, so a reusable slot, if one was seen, lies before the found one.
    int reusable = -1, found = -1;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (MatchesRequest(slots[slot], request)) {
            found = int(slot);
            break;
        }
        if (reusable < 0 && (!slots[slot].m_picture || slots[slot].m_nReferences <= 0)) reusable = int(slot);
    }
    if (found < 0) {
        // Trimming before the load keeps unreferenced pictures from taking up memory beside the
        // new one.
        TrimToLimit();
        auto picture = std::make_unique<CPictureObject>();
        if (!picture->Load(request.m_strName, resolutionX, resolutionY, scale, bitsPerPixel, colourFlag, page,
                           inkColour, fade, transparency))
            return FALSE;
        request.m_nBytes = picture->GetMemoryCost();
        request.m_picture = std::move(picture);
        request.m_nReferences = 1;
        // The trim may have emptied slots, so the first empty one is looked up afresh; the table
        // grows when there is none.
        size_t slot = 0;
        while (slot < slots.size() && slots[slot].m_picture)
            ++slot;
        if (slot == slots.size()) slots.emplace_back();
        cache.m_nTotal += request.m_nBytes;
        slots[slot] = std::move(request);
        found = int(slot);
        // Moves the new entry forward. With slot 0 held, slot 1 unreferenced and slot 2 empty, the
        // picture goes into 2 and is swapped into 1, and the older one stays cached in 2.
        if (reusable >= 0 && reusable != found) {
            std::swap(slots[size_t(reusable)], slots[size_t(found)]);
            found = reusable;
        }
        // The new picture may have brought the total to the limit; its reference of 1 keeps it
        // from being freed here.
        TrimToLimit();
    } else {
        // A referenced entry must stay where it is, since handles hold its index.
        if (reusable >= 0 && slots[size_t(found)].m_nReferences <= 0) {
            std::swap(slots[size_t(reusable)], slots[size_t(found)]);
            found = reusable;
        }
        ++slots[size_t(found)].m_nReferences;
    }
    // A reference held before is released only now, so a failed lookup leaves it held and a lookup of
    // the same entry keeps it alive.
    ReleaseEntry();
    m_nSlot = found;
    return TRUE;
}

// The cache keeps ownership of the picture, so the pointer must not outlive the handle's
// reference.
const CPictureObject* CSharedGdiCache::GetEntryObject() const
{
    const std::vector<CCacheEntry>& slots = Cache().m_slots;
    return m_nSlot < 0 || size_t(m_nSlot) >= slots.size() ? nullptr : slots[size_t(m_nSlot)].m_picture.get();
}

void CSharedGdiCache::ReleaseEntry()
{
    CCacheState& cache = Cache();
    // After FreeAll the table is gone: a handle left over holds nothing.
    if (m_nSlot < 0 || size_t(m_nSlot) >= cache.m_slots.size()) {
        m_nSlot = -1;
        return;
    }
    CCacheEntry& entry = cache.m_slots[size_t(m_nSlot)];
    m_nSlot = -1;
    if (--entry.m_nReferences > 0) return;
    if (cache.m_nTotal >= cache.m_nLimit) FreeEntry(entry);
}

int64_t CSharedGdiCache::LimitForMemory(int64_t physicalMegabytes)
{
    // 16384 megabytes give 4096, or 4294967296 bytes; 20 megabytes give 5, raised to 8, or 8388608
    // bytes.
    return std::max(physicalMegabytes / 4, kMinimumLimitMegabytes) * (int64_t(1) << 20);
}

void CSharedGdiCache::InitLimit()
{
    SetLimitBytes(LimitForMemory(GetPhysicalMemoryMegabytes()));
}

void CSharedGdiCache::SetLimitBytes(int64_t bytes)
{
    // Frees nothing by itself: a lower limit takes effect at the next miss or last release.
    Cache().m_nLimit = bytes;
}

int64_t CSharedGdiCache::GetLimitBytes()
{
    return Cache().m_nLimit;
}

int64_t CSharedGdiCache::GetTotalBytes()
{
    return Cache().m_nTotal;
}

int CSharedGdiCache::GetCachedCount()
{
    int count = 0;
    // Emptied slots remain in the table, so its size would count too many.
    for (const CCacheEntry& entry : Cache().m_slots)
        count += entry.m_picture ? 1 : 0;
    return count;
}

void CSharedGdiCache::FreeAll()
{
    CCacheState& cache = Cache();
    cache.m_slots.clear();
    cache.m_nTotal = 0;
}
