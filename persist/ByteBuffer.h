#pragma once
// CByteBuffer: the growable byte block that packed record values are written to and read from (a
// cluster's packed buffer, a record's back-reference list). It grows in large steps because a
// cluster appends many small packed blocks one after another.

#include "platform/base/Types.h"

#include <memory>

class CByteBuffer
{
public:
    // The smallest step by which the capacity grows, and the largest step taken without being asked.
    static constexpr DWORD kMinGrowStep = 128;
    static constexpr DWORD kMaxGrowStep = 65536;

    CByteBuffer() = default;
    CByteBuffer(const CByteBuffer& other);
    CByteBuffer& operator=(const CByteBuffer& other);

    BYTE* GetData() { return m_pData.get(); }
    const BYTE* GetData() const { return m_pData.get(); }
    DWORD GetSize() const { return m_nSize; }
    DWORD GetCapacity() const { return m_nCapacity; }

    // Makes room for `nWanted` more bytes: the capacity grows by the larger of 128 and
    // min(capacity, 65,536) bytes, or by exactly the shortfall when more is wanted. Contents kept;
    // the memory exception when there is no memory.
    void Grow(DWORD nWanted);
    void Append(const BYTE* pBytes, DWORD nCount);
    void AppendByte(BYTE b);
    // The word little-endian, as every packed number is stored.
    void AppendDword(DWORD dw);
    // Replaces the first 32-bit word equal to `dwOld` by `dwNew`; FALSE when there is none (a buffer
    // of fewer than 4 bytes holds no words).
    BOOL ReplaceDword(DWORD dwOld, DWORD dwNew);
    void Swap(CByteBuffer& other) noexcept;

private:
    std::unique_ptr<BYTE[]> m_pData;
    DWORD m_nSize = 0;
    DWORD m_nCapacity = 0;
};
