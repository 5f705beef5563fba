#pragma once
// The storage of the record packer's bit writer: packed bytes go to a 64-byte area inside the
// writer and move to the heap, in steps of 1024 bytes, only for records that need more. The
// bit-level writing belongs to the record store.

#include "platform/base/Types.h"

#include <memory>

class CBitWriter
{
public:
    static constexpr int kInlineSize = 64;
    static constexpr int kGrowStep = 1024;

    CBitWriter() { ResetStorage(); }
    CBitWriter(const CBitWriter&) = delete;
    CBitWriter& operator=(const CBitWriter&) = delete;

    // Back to the empty inline area, freeing a heap block.
    void ResetStorage();
    // Moves the bytes written to a block 1024 bytes larger; the memory exception when there is none.
    void GrowStorage();

    BYTE* m_pData = nullptr;
    BYTE* m_pWrite = nullptr;
    int m_nBitCount = 0;
    BYTE m_inline[kInlineSize] = {};
    int m_nByteCount = 0;
    int m_nCapacity = 0;
    int m_nBitPos = 0;
    BYTE m_nPending = 0;

private:
    // Owns the block while the bytes live on the heap (capacity above 64).
    std::unique_ptr<BYTE[]> m_pHeap;
};
