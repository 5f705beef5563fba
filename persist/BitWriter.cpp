#include "persist/BitWriter.h"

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
    std::memcpy(block.get(), m_pData, size_t(m_nByteCount));
    m_pHeap = std::move(block);
    m_nCapacity += kGrowStep;
    m_pData = m_pHeap.get();
    m_pWrite = m_pData + m_nByteCount;
}
