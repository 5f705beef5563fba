#pragma once
// The record packer's bit writer: bits go most significant first into whole bytes, kept in a 64-byte
// area inside the writer that moves to the heap, in steps of 1024 bytes, only for records that need
// more. One section of a packed value block is written at a time and then appended to the block.

#include "platform/base/Types.h"

class CByteBuffer;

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

    // The low `nBits` (1 to 8) bits of `value`, most significant first.
    void WriteBits(int nBits, DWORD value);
    // The low `nBits` (up to 16) bits of `value`, the high byte's bits first.
    void WriteBits16(int nBits, DWORD value);
    // Pads a partly filled byte with zero bits, appends the section's bytes to `out` in one piece
    // and starts the next section empty.
    void EndSection(CByteBuffer& out);

    BYTE* m_pData = nullptr;
    BYTE* m_pWrite = nullptr;
    int m_nBitCount = 0;
    BYTE m_inline[kInlineSize] = {};
    int m_nByteCount = 0;
    int m_nCapacity = 0;
    int m_nBitPos = 0;
    BYTE m_nPending = 0;

private:
    void EmitByte(BYTE b);

    // Owns the block while the bytes live on the heap (capacity above 64).
    std::unique_ptr<BYTE[]> m_pHeap;
};
