#pragma once
// CCodedText: a short text of a record (a name, a colour, a few words of description) kept as the
// dictionary numbers of its words, packed 8, 12 or 16 bits each, or as plain text when it cannot be
// coded. Up to seven bytes of packed numbers stay inside the value; longer data and plain texts are
// held in a block of their own.
//
// Stored form in a record buffer: the header byte (bits 7-5 the kind, bits 4-0 the word count;
// 0 for the empty text), then for a coded kind its packed data, for the plain kind (0xA0) the
// 16-bit length, least significant byte first, and the characters.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>

class CWordDictionary;

// Kinds: the header with a word count of 0.
enum : BYTE
{
    CODED_8BIT = 0x00,
    CODED_8BIT_SPACED = 0x20, // a byte after each number but the last: the spaces before the next word
    CODED_16BIT = 0x40,
    CODED_16BIT_SPACED = 0x60,
    CODED_12BIT = 0x80,
    CODED_PLAIN = 0xA0,
};

class CCodedText
{
public:
    // Texts of this length or longer are stored plain; a plain text keeps at most kMaxPlainLength.
    static constexpr int kCodedLengthLimit = 256;
    static constexpr int kMaxPlainLength = 32766;
    static constexpr int kMaxWords = 31;
    static constexpr int kInlineBytes = 7;

    CCodedText() = default;
    CCodedText(const CCodedText& other);
    CCodedText& operator=(const CCodedText& other);
    CCodedText(CCodedText&&) noexcept = default;
    CCodedText& operator=(CCodedText&&) noexcept = default;

    // Replaces the value by the coding of the text (trimmed), adding new words to the dictionary.
    // Texts that cannot be coded are stored plain, so encoding never fails.
    void Encode(LPCTSTR text, CWordDictionary& dictionary);
    // TRUE with the text; FALSE with the empty text when a word number is not in the dictionary.
    BOOL Decode(CString& text, const CWordDictionary& dictionary) const;

    // Reads the stored form from `available` bytes at buffer + position: the bytes used, or 0 for
    // invalid data (the value is then empty).
    int Load(const BYTE* buffer, int position, int available);
    // The bytes the stored form there occupies, or 0 when it is invalid.
    static int Measure(const BYTE* buffer, int position, int available);
    // The stored form: GetStoredSize() bytes written to `out`.
    int GetStoredSize() const;
    void Store(BYTE* out) const;

    // Word count, index width (8, 12 or 16; 0 for plain and empty texts) and whether spaces are stored.
    void GetLayout(int& count, int& width, BOOL& separators) const;
    BYTE GetHeader() const { return m_header; }
    BYTE GetKind() const { return BYTE(m_header & 0xE0); }
    // The packed data of a coded kind, or the characters of a plain text.
    const BYTE* GetData() const { return m_block ? m_block.get() : m_inline; }
    // Bytes of packed data, or the length of a plain text.
    int GetDataSize() const;
    BOOL IsEmpty() const { return m_header == 0; }
    void Empty();

private:
    void SetPlain(const char* text, int length);
    void SetData(BYTE header, const BYTE* data, int size);

    BYTE m_header = 0;
    // Coded kinds: the packed data when at most 7 bytes. Plain kind: bytes 0-1 the text length.
    BYTE m_inline[kInlineBytes] = {};
    // Longer packed data, or the plain text with a terminating zero.
    std::unique_ptr<BYTE[]> m_block;
};
