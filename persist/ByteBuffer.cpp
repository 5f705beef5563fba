/*
 * Appends bytes to a heap block and grows it first when the free part is too small; single bytes
 * and dwords take the same path. Assignment builds a full second buffer and swaps it in, so a
 * failed allocation leaves the target unchanged.
 */
#include "persist/ByteBuffer.h"

#include "platform/base/Exception.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

DWORD ReadLittleEndianDword(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

void WriteLittleEndianDword(BYTE* p, DWORD dw)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(dw >> (8 * i));
}

} // namespace

CByteBuffer::CByteBuffer(const CByteBuffer& other)
{
    *this = other;
}

CByteBuffer& CByteBuffer::operator=(const CByteBuffer& other)
{
    if (this == &other) return *this;
    CByteBuffer copy;
    if (other.m_nSize != 0) {
        copy.Grow(other.m_nSize);
        std::memcpy(copy.m_pData.get(), other.m_pData.get(), other.m_nSize);
        copy.m_nSize = other.m_nSize;
    }
    Swap(copy);
    return *this;
}

void CByteBuffer::Grow(DWORD nWanted)
{
    const DWORD nFree = m_nCapacity - m_nSize;
    // With capacity 1000, size 900 and 300 wanted, the shortfall is 200 but the step is 1000, so
    // the capacity doubles to 2000. An empty buffer asked for 300 gets exactly 300.
    const DWORD nStep =
        std::max({nWanted > nFree ? nWanted - nFree : 0, std::min(m_nCapacity, kMaxGrowStep), kMinGrowStep});
    // The new capacity must fit the DWORD member, where a larger sum would wrap to a small number.
    if (nStep > 0xFFFFFFFFu - m_nCapacity) AfxThrowMemoryException();
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[size_t(m_nCapacity) + nStep]);
    if (!block) AfxThrowMemoryException();
    if (m_nSize != 0) std::memcpy(block.get(), m_pData.get(), m_nSize);
    m_pData = std::move(block);
    m_nCapacity += nStep;
}

// `pBytes` must not point into this buffer, since growing frees the old block before the bytes are
// copied.
void CByteBuffer::Append(const BYTE* pBytes, DWORD nCount)
{
    if (nCount == 0) return;
    // The size never exceeds the capacity, so this subtraction cannot wrap, as a sum of size and
    // count could.
    if (m_nCapacity - m_nSize < nCount) Grow(nCount);
    std::memcpy(m_pData.get() + m_nSize, pBytes, nCount);
    m_nSize += nCount;
}

void CByteBuffer::AppendByte(BYTE b)
{
    Append(&b, 1);
}

void CByteBuffer::AppendDword(DWORD dw)
{
    BYTE bytes[4];
    WriteLittleEndianDword(bytes, dw);
    Append(bytes, 4);
}

BOOL CByteBuffer::ReplaceDword(DWORD dwOld, DWORD dwNew)
{
    // The buffer holds a list of words, so only whole words at multiples of 4 are compared.
    for (DWORD i = 0; i + 4 <= m_nSize; i += 4) {
        if (ReadLittleEndianDword(m_pData.get() + i) == dwOld) {
            WriteLittleEndianDword(m_pData.get() + i, dwNew);
            return TRUE;
        }
    }
    return FALSE;
}

void CByteBuffer::Swap(CByteBuffer& other) noexcept
{
    std::swap(m_pData, other.m_pData);
    std::swap(m_nSize, other.m_nSize);
    std::swap(m_nCapacity, other.m_nCapacity);
}
