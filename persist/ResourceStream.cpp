/*
 * Presents a chain of resources as one seekable stream. Open reads the index into two parallel
 * arrays, sizes and ids, and checks each part without loading it; Read then finds the part under
 * the position and loads it on demand. The index and the parts share a single memory block, so
 * each LoadPart discards what was held before.
 */
#include "persist/ResourceStream.h"

#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"
#include "platform/base/Resource.h"

#include <algorithm>
#include <cstring>

CResourceStream::~CResourceStream()
{
    ReleasePart();
}

BOOL CResourceStream::Open(HINSTANCE hModule, UINT indexId)
{
    Close();
    // Kept because Read loads parts from the module long after Open, so the module must stay
    // loaded as long as the stream is read.
    m_hModule = hModule;

    if (!LoadPart(indexId)) return FALSE;
    const UINT indexSize = m_nLoadedSize;
    const UINT count = indexSize >= 2 ? ResourceWordAt(m_pLoadedData, 0) : 0;
    // An index of 2 parts needs 2 + 4 * 2 = 10 bytes. This check must come before the loop, which
    // reads the entries without further tests.
    if (indexSize % 2 != 0 || indexSize < 6 || indexSize < 2 + 4 * count) {
        ReleasePart();
        return FALSE;
    }
    for (UINT i = 0; i < count; ++i) {
        m_partSizes.Add(ResourceWordAt(m_pLoadedData, 2 + 4 * i));
        m_partIds.Add(ResourceWordAt(m_pLoadedData, 4 + 4 * i));
    }
    // The entries are copied by now; m_pLoadedData is invalid from here on.
    ReleasePart();

    if (m_partIds.IsEmpty()) {
        Close();
        return FALSE;
    }
    LONG length = 0;
    for (INT_PTR i = 0; i < m_partIds.GetSize(); ++i) {
        const HRSRC part = FindResource(m_hModule, MAKEINTRESOURCE(m_partIds[i]), RT_RCDATA);
        const DWORD actual = part ? SizeofResource(m_hModule, part) : 0;
        if (actual == 0 || actual < m_partSizes[i]) {
            Close();
            return FALSE;
        }
        // At most 65,535 parts of at most 65,535 bytes: the sum fits.
        length += LONG(m_partSizes[i]);
    }
    m_nLength = length;
    m_nPosition = 0;
    return TRUE;
}

UINT CResourceStream::Read(void* buffer, UINT count)
{
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count && m_nPosition < m_nLength) {
        INT_PTR part = 0;
        LONG start = 0;
        // Walks from the first part to the one holding the position. With sizes 100 and 50,
        // position 120 gives part 1, start 100 and offset 20. A part of declared size 0 is stepped
        // over.
        while (part < m_partSizes.GetSize() && m_nPosition >= start + LONG(m_partSizes[part]))
            start += LONG(m_partSizes[part++]);
        if (part == m_partSizes.GetSize()) break;
        if (m_nLoadedId != m_partIds[part] || !m_pLoadedData) {
            if (!LoadPart(m_partIds[part])) break;
        }
        const UINT offset = UINT(m_nPosition - start);
        // The declared size counts, but never beyond what the part really holds.
        const UINT available = std::min<UINT>(m_partSizes[part], m_nLoadedSize);
        // Stops with a short count; going on would copy nothing and loop for ever.
        if (offset >= available) break;
        const UINT n = std::min(count - done, available - offset);
        std::memcpy(out + done, m_pLoadedData + offset, n);
        done += n;
        m_nPosition += LONG(n);
    }
    return done;
}

ULONGLONG CResourceStream::Seek(LONGLONG offset, UINT from)
{
    LONGLONG target = 0;
    switch (from) {
    case begin:
        target = offset;
        break;
    case current:
        target = LONGLONG(m_nPosition) + offset;
        break;
    case end:
        target = LONGLONG(m_nLength) - offset;
        break;
    default:
        target = 0;
        break;
    }
    // The end itself is no valid target: with a length of 150, seeking from the end by 1 gives
    // 149, by 0 is refused.
    if (target < 0 || target >= m_nLength) return ULONGLONG(-1);
    m_nPosition = LONG(target);
    return ULONGLONG(m_nPosition);
}

void CResourceStream::Close()
{
    ReleasePart();
    m_partIds.RemoveAll();
    m_partSizes.RemoveAll();
    m_nLength = 0;
    m_nPosition = 0;
}

BOOL CResourceStream::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    return FALSE;
}

BOOL CResourceStream::LoadPart(UINT resourceId)
{
    ReleasePart();
    const HRSRC resource = FindResource(m_hModule, MAKEINTRESOURCE(resourceId), RT_RCDATA);
    if (!resource) return FALSE;
    const HGLOBAL loaded = LoadResource(m_hModule, resource);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return FALSE;
    const DWORD size = SizeofResource(m_hModule, resource);
    // The stream owns this copy, which ReleasePart unlocks and frees; the resource's own memory is
    // never freed here.
    m_hLoadedBlock = CopyToGlobalBlock(bytes, size);
    if (!m_hLoadedBlock) return FALSE;
    m_pLoadedData = static_cast<const BYTE*>(GlobalLock(m_hLoadedBlock));
    m_nLoadedId = resourceId;
    m_nLoadedSize = size;
    return TRUE;
}

// Works with nothing held too, so Close, LoadPart and the destructor may call it at any time.
void CResourceStream::ReleasePart()
{
    if (m_hLoadedBlock) {
        GlobalUnlock(m_hLoadedBlock);
        FreeGlobalBlock(m_hLoadedBlock);
    }
    m_pLoadedData = nullptr;
    m_nLoadedId = 0;
    m_nLoadedSize = 0;
}
