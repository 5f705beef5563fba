/*
 * Gathers bits in a pending byte and emits each full byte to the current storage, which starts
 * inline and is copied to a larger heap block when full. Ending a section flushes the pending
 * bits, hands over the bytes and resets the writer.
 */
#include "persist/BitWriter.h"

#include "persist/ByteBuffer.h"
#include "platform/base/Exception.h"

#include <cstring>
#include <new>

void CBitWriter::ResetStorage()
{
    m_pHeap.reset();
    m_nCapacity = kInlineSize;
    m_pData = m_pWrite = m_inline;
    m_nByteCount = m_nBitCount = m_nBitPos = 0;
    m_nPending = 0;
}

void CBitWriter::GrowStorage()
{
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[size_t(m_nCapacity) + kGrowStep]);
    if (!block) AfxThrowMemoryException();
    // Must come before the move below, which frees the old heap block that `m_pData` may still
    // point into.
    std::memcpy(block.get(), m_pData, size_t(m_nByteCount));
    m_pHeap = std::move(block);
    m_nCapacity += kGrowStep;
    m_pData = m_pHeap.get();
    m_pWrite = m_pData + m_nByteCount;
}

void CBitWriter::EmitByte(BYTE b)
{
    if (m_nByteCount == m_nCapacity) GrowStorage();
    *m_pWrite++ = b;
    ++m_nByteCount;
}

void CBitWriter::WriteBits(int nBits, DWORD value)
{
    for (int bit = nBits - 1; bit >= 0; --bit) {
        m_nPending = BYTE(m_nPending << 1 | (value >> bit & 1));
        ++m_nBitCount;
        if (++m_nBitPos == 8) {
            EmitByte(m_nPending);
            m_nPending = 0;
            m_nBitPos = 0;
        }
    }
}

void CBitWriter::WriteBits16(int nBits, DWORD value)
{
    // For 11 bits the top 3 come from `value >> 8`, then the low 8 follow.
    if (nBits > 8) WriteBits(nBits - 8, value >> 8);
    WriteBits(nBits > 8 ? 8 : nBits, value);
}

void CBitWriter::EndSection(CByteBuffer& out)
{
    // Pending bits 101 are shifted by 5 and go out as 10100000.
    if (m_nBitPos != 0) EmitByte(BYTE(m_nPending << (8 - m_nBitPos)));
    out.Append(m_pData, DWORD(m_nByteCount));
    ResetStorage();
}
