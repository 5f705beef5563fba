#pragma once
// Work buffers for texts assembled piece by piece: short texts stay inside the object, longer ones
// move to a heap block that grows by doubling. Normally local objects on the stack.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The scheme both buffers share: `kInline` characters inside the object; beyond that a heap block
// of twice the length, which a later growth raises to at least `kMinGrowth` characters.
// The place of the text follows from its length alone: inline while it is at most `kInline`.
template <UINT kInline, int kMinGrowth> class CTextBufferT
{
public:
    static constexpr UINT kInlineLength = kInline;
    // Longest text a buffer holds: twice it, plus the terminator, still fits the signed capacity.
    static constexpr UINT kMaxLength = 0x3FFFFFFE;

    CTextBufferT() { m_inline[0] = '\0'; }
    ~CTextBufferT();
    CTextBufferT(const CTextBufferT&) = delete;
    CTextBufferT& operator=(const CTextBufferT&) = delete;

    LPCTSTR GetText() const { return m_nLength > kInline ? m_pHeap : m_inline; }
    LPTSTR GetText() { return m_nLength > kInline ? m_pHeap : m_inline; }
    UINT GetLength() const { return m_nLength; }
    // kInline while the text is inline, else the characters the heap block holds without its terminator.
    int GetCapacity() const { return m_nCapacity; }

    // A null or empty text gives the empty buffer. The text may lie in this buffer's own storage.
    void Assign(LPCTSTR text);
    void Assign(const CString& text) { AssignText(text.GetString(), UINT(text.GetLength())); }

    // Keeps the first min(old length, n) characters and returns the writable text, zero at position n;
    // the caller may write up to n characters. The memory exception when the block cannot be had.
    LPTSTR SetLength(UINT n);

    // A null or empty text changes nothing. The text must not lie in this buffer's own storage.
    void Append(LPCTSTR text);
    void Append(LPCTSTR text, UINT count);
    void Append(char ch);

protected:
    void AssignText(LPCTSTR text, UINT length);
    void Release();

    UINT m_nLength = 0;
    int m_nCapacity = int(kInline);
    char m_inline[kInline + 1];
    char* m_pHeap = nullptr;
};

extern template class CTextBufferT<100, 0>;
extern template class CTextBufferT<2000, 10000>;

// The builder of long texts (reports, exports, substitution output): 2000 characters inline, and a
// heap block that grows by at least 10000 characters so that long texts reallocate seldom.
class CTextBuilder : public CTextBufferT<2000, 10000>
{
};

// The buffer of short texts such as a term name: 100 characters inline.
class CShortTextBuffer : public CTextBufferT<100, 0>
{
public:
    // Sets the length to n and returns the place for the caller to fill, terminator already at n.
    LPTSTR InitLength(UINT n);
    // The builder's text, inline when it fits, else in a new heap block of twice its length.
    void AssignFromBuilder(const CTextBuilder& builder)
    {
        AssignText(builder.GetText(), builder.GetLength());
    }
    // The text from `first` to its end; empty when `first` lies beyond it.
    CString Mid(int first) const;
    // The first `count` characters, at most the whole text.
    CString Left(int count) const;
};
