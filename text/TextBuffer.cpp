/*
 * Keeps a growing text inside the object or in one heap block. SetLength does the moving and
 * growing, and the Append methods write into the room it opens; AssignText and InitLength replace
 * the text instead. While the length is at most kInline, m_pHeap is null, so a method that brings
 * a text down to that size must free the block.
 */
#include "text/TextBuffer.h"

#include "platform/base/Exception.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Blocks come from the C run-time heap so that they can grow in place through realloc.
char* AllocateBlock(UINT capacity)
{
    char* block = static_cast<char*>(std::malloc(size_t(capacity) + 1));
    if (!block) AfxThrowMemoryException();
    return block;
}

void CheckLength(UINT n, UINT maxLength)
{
    // The limit keeps doubled lengths within int: 2 * 0x3FFFFFFE = 0x7FFFFFFC.
    if (n > maxLength) AfxThrowMemoryException();
}

} // namespace

template <UINT kInline, int kMinGrowth> CTextBufferT<kInline, kMinGrowth>::~CTextBufferT()
{
    std::free(m_pHeap);
}

// Leaves m_nLength alone, so the caller has to see that it is at most kInline afterwards, or
// GetText would return the null block.
template <UINT kInline, int kMinGrowth> void CTextBufferT<kInline, kMinGrowth>::Release()
{
    std::free(m_pHeap);
    m_pHeap = nullptr;
    m_nCapacity = int(kInline);
}

template <UINT kInline, int kMinGrowth> void CTextBufferT<kInline, kMinGrowth>::Assign(LPCTSTR text)
{
    AssignText(text, text ? UINT(std::strlen(text)) : 0);
}

// The new text is in place before the old block is freed, so a text taken from this buffer survives.
template <UINT kInline, int kMinGrowth>
void CTextBufferT<kInline, kMinGrowth>::AssignText(LPCTSTR text, UINT length)
{
    if (!text || length == 0) {
        Release();
        m_nLength = 0;
        m_inline[0] = '\0';
        return;
    }
    if (length <= kInline) {
        // memmove, since the text may overlap the inline characters it is copied to.
        std::memmove(m_inline, text, length);
        m_inline[length] = '\0';
        Release();
        m_nLength = length;
        return;
    }
    CheckLength(length, kMaxLength);
    char* block = AllocateBlock(2 * length);
    std::memcpy(block, text, length);
    block[length] = '\0';
    std::free(m_pHeap);
    m_pHeap = block;
    m_nCapacity = int(2 * length);
    m_nLength = length;
}

// The fields change only once a needed block is had: after a memory exception the buffer still
// holds its old text.
template <UINT kInline, int kMinGrowth> LPTSTR CTextBufferT<kInline, kMinGrowth>::SetLength(UINT n)
{
    if (n <= kInline) {
        if (m_nLength > kInline) {
            if (n > 0) std::memcpy(m_inline, m_pHeap, n);
            Release();
        }
        m_nLength = n;
        m_inline[n] = '\0';
        return m_inline;
    }
    CheckLength(n, kMaxLength);
    // The first block takes 2n, with no older one to free. In CTextBuilder, length 2001 gets 4002
    // characters; at 4003 the block grows to max(8006, 10000) = 10000.
    if (m_nLength <= kInline) {
        char* block = AllocateBlock(2 * n);
        if (m_nLength > 0) std::memcpy(block, m_inline, m_nLength);
        m_pHeap = block;
        m_nCapacity = int(2 * n);
    } else if (int(n) > m_nCapacity) {
        // Only a block that already exists grows by the minimum step; the first move takes 2n.
        const int capacity = std::max(int(2 * n), kMinGrowth);
        // The result is held apart because a failed realloc leaves the old block valid, and
        // m_pHeap must still point to it.
        char* block = static_cast<char*>(std::realloc(m_pHeap, size_t(capacity) + 1));
        if (!block) AfxThrowMemoryException();
        m_pHeap = block;
        m_nCapacity = capacity;
    }
    m_nLength = n;
    m_pHeap[n] = '\0';
    return m_pHeap;
}

template <UINT kInline, int kMinGrowth> void CTextBufferT<kInline, kMinGrowth>::Append(LPCTSTR text)
{
    if (text) Append(text, UINT(std::strlen(text)));
}

template <UINT kInline, int kMinGrowth>
void CTextBufferT<kInline, kMinGrowth>::Append(LPCTSTR text, UINT count)
{
    if (!text || count == 0) return;
    const UINT oldLength = m_nLength;
    // Compared by subtraction, as the sum of the lengths could wrap around: 200 + 0xFFFFFFFF gives
    // 199.
    CheckLength(count, kMaxLength - oldLength);
    std::memcpy(SetLength(oldLength + count) + oldLength, text, count);
}

template <UINT kInline, int kMinGrowth> void CTextBufferT<kInline, kMinGrowth>::Append(char ch)
{
    const UINT oldLength = m_nLength;
    SetLength(oldLength + 1)[oldLength] = ch;
}

// The member bodies are visible only here, so another buffer size needs its own instantiation
// beside these.
template class CTextBufferT<100, 0>;
template class CTextBufferT<2000, 10000>;

// Unlike SetLength, this does not carry the old text over. A new block is had before the old one
// is freed, so a memory exception leaves the buffer as it was.
LPTSTR CShortTextBuffer::InitLength(UINT n)
{
    if (n <= kInlineLength) {
        Release();
        m_nLength = n;
        m_inline[n] = '\0';
        return m_inline;
    }
    CheckLength(n, kMaxLength);
    char* block = AllocateBlock(2 * n);
    block[n] = '\0';
    std::free(m_pHeap);
    m_pHeap = block;
    m_nCapacity = int(2 * n);
    m_nLength = n;
    return block;
}

CString CShortTextBuffer::Mid(int first) const
{
    const UINT start = first > 0 ? UINT(first) : 0;
    if (start >= m_nLength) return CString();
    return CString(GetText() + start, int(m_nLength - start));
}

CString CShortTextBuffer::Left(int count) const
{
    // Tested before the cast, where a negative count would turn into a huge one and return the
    // whole text.
    if (count <= 0) return CString();
    return CString(GetText(), int(std::min(UINT(count), m_nLength)));
}
