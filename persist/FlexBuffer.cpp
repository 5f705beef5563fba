#include "persist/FlexBuffer.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>

namespace {

constexpr WORD kTag = 0xFD04;
constexpr WORD kVersion = 0;
constexpr DWORD kMaxGrowStep = 65536;
constexpr DWORD kMinGrowStep = 128;

} // namespace

void CFlexBuffer::SetSize(DWORD size)
{
    assert(size <= m_nCapacity);
    m_nSize = std::min(size, m_nCapacity);
}

void CFlexBuffer::Free()
{
    m_pData.reset();
    m_nSize = m_nCapacity = 0;
}

void CFlexBuffer::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kTag << kVersion;
        ar.BeginCheckRegion();
        ar << m_nSize;
        if (m_nSize > 0) ar.Write(m_pData.get(), m_nSize);
        ar << ar.EndCheckRegion();
        return;
    }

    Free();
    WORD tag, version;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_FLEX_MEMORY_BUFFER_EXPECTED, 15);
    ar >> version;
    if (version != kVersion) ThrowFileFormatError(IDS_FILE_UNSUPPORTED_FLEX_MEMORY_BUFFER_DATA_FORMAT, 16);
    ar.BeginCheckRegion();
    DWORD n;
    ar >> n;
    // A file that ends inside the bytes fails when the check word is read.
    DWORD read;
    CMallocBlock block = ReadArchiveBlock(ar, n, read);
    if (!ar.ReadMatchingCheck(ar.EndCheckRegion())) ThrowFileFormatError(IDS_FILE_DATA_BUFFER, 19);
    m_pData = std::move(block);
    m_nSize = m_nCapacity = n;
}

void CFlexBuffer::CopyFrom(const CFlexBuffer& other)
{
    if (&other == this) return;
    CMallocBlock copy;
    if (other.m_pData) {
        copy = AllocateBlock(other.m_nSize);
        std::memcpy(copy.get(), other.m_pData.get(), other.m_nSize);
    }
    m_pData = std::move(copy);
    m_nSize = m_nCapacity = other.m_pData ? other.m_nSize : 0;
}

void CFlexBuffer::Reserve(DWORD extra)
{
    ULONGLONG increment = std::min(m_nCapacity, kMaxGrowStep);
    if (increment < extra) increment = ULONGLONG(m_nSize) + extra - m_nCapacity;
    increment = std::max<ULONGLONG>(increment, kMinGrowStep);
    const ULONGLONG capacity = m_nCapacity + increment;
    if (capacity > std::numeric_limits<DWORD>::max()) AfxThrowMemoryException();
    ReallocateBlock(m_pData, size_t(capacity));
    m_nCapacity = DWORD(capacity);
}

BOOL CFlexBuffer::ReplaceDword(DWORD key, DWORD value)
{
    BYTE* bytes = m_pData.get();
    for (DWORD at = 0; at + 4 <= m_nSize; at += 4) {
        DWORD word;
        std::memcpy(&word, bytes + at, 4);
        if (word == key) {
            std::memcpy(bytes + at, &value, 4);
            return TRUE;
        }
    }
    return FALSE;
}

void CFlexBuffer::CopyRangeTo(CFlexBuffer& target, DWORD offset, DWORD length) const
{
    assert(ULONGLONG(offset) + length <= m_nSize && &target != this);
    target.Free();
    if (length == 0) return;
    target.Reserve(length);
    std::memcpy(target.m_pData.get(), m_pData.get() + offset, length);
    target.m_nSize = length;
}

void CFlexBuffer::TakeOver(CFlexBuffer& other)
{
    if (&other == this) return;
    m_pData = std::move(other.m_pData);
    m_nSize = other.m_nSize;
    m_nCapacity = other.m_nCapacity;
    other.m_nSize = other.m_nCapacity = 0;
}
