/*
 * Stores a resizable row of bits in 32-bit words and moves, clears, searches and saves them
 * largely a word at a time. Bit n of the vector is bit n % 32 of word n / 32. Unused bits of the
 * last word must be 0, because the run searches look at whole words; SetAll, SetSize, CopyBits and
 * Load therefore finish their writing with MaskLastWord. InsertBits and DeleteBits keep the size
 * and are built from CopyBits and ClearRange, which do not check their positions. Reading goes
 * from Serialize to Load.
 */
#include "store/records/BitVector.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

constexpr BYTE kBitVectorVersion = 1;

// Where a stored vector was found damaged, told apart in the message's sub-code.
enum EBitVectorErrorSite
{
    kBitVectorVersionUnknown = 1,
    kBitVectorTooLong = 2,
    kBitVectorCutShort = 3,
    kBitVectorCheckDiffers = 4,
};

// The bits 0 to n - 1 of a word, n from 1 to 32.
DWORD LowBits(DWORD n)
{
    // Shifting a DWORD by 32 is undefined, so a full word has its own case. n = 0 gives 0, which
    // ClearRange and the run searches use when a position starts a word.
    return n >= 32 ? 0xFFFFFFFF : (DWORD(1) << n) - 1;
}

// n bits (1 to 32) of `words` from bit `position`, in the low bits of the result; they come from
// one word or two.
DWORD GatherBits(const DWORD* words, DWORD position, DWORD n)
{
    const DWORD word = position / 32;
    const DWORD shift = position % 32;
    ULONGLONG bits = words[word];
    // The second word is read only when the bits cross into it, so a piece ending in the last word
    // does not read past the storage. Position 30 with n = 4 gives shift 30, and two bits come
    // from each word.
    if (shift + n > 32) bits |= ULONGLONG(words[word + 1]) << 32;
    return DWORD(bits >> shift) & LowBits(n);
}

} // namespace

void CBitVector::Free()
{
    m_pWords.reset();
    m_nBits = 0;
    m_nWords = 0;
    m_dwLastMask = 0xFFFFFFFF;
    m_nCapacity = 0;
}

void CBitVector::MaskLastWord()
{
    if (m_nWords) m_pWords[m_nWords - 1] &= m_dwLastMask;
}

void CBitVector::Create(DWORD bits, BOOL clear)
{
    Free();
    m_nBits = bits;
    // The sum is made in 64 bits, as bits + 31 could wrap in a DWORD. 33 bits give 2 words and a
    // last mask of 1.
    m_nWords = DWORD((ULONGLONG(bits) + 31) / 32);
    m_dwLastMask = bits % 32 ? LowBits(bits % 32) : 0xFFFFFFFF;
    if (bits == 0) return;
    m_nCapacity = m_nWords + kGrowthSlack;
    // make_unique sets every word to 0, the spare ones included.
    m_pWords = std::make_unique<DWORD[]>(m_nCapacity);
}

void CBitVector::SetSize(DWORD bits)
{
    if (!m_pWords) {
        Create(bits, TRUE);
        return;
    }
    if (bits == 0) {
        Free();
        return;
    }
    // Bits above the old count become new bits: they must read as clear.
    MaskLastWord();
    const DWORD words = DWORD((ULONGLONG(bits) + 31) / 32);
    // A shrink keeps the capacity, so later growth within it moves nothing. In a new block the
    // words above the copied ones are already 0.
    if (words > m_nCapacity) {
        auto store = std::make_unique<DWORD[]>(size_t(words) + kGrowthSlack);
        std::copy_n(m_pWords.get(), m_nWords, store.get());
        m_pWords = std::move(store);
        m_nCapacity = words + kGrowthSlack;
    } else if (words > m_nWords) {
        // Words left behind by an earlier shrink may still hold bits.
        std::fill(m_pWords.get() + m_nWords, m_pWords.get() + words, 0);
    }
    m_nBits = bits;
    m_nWords = words;
    m_dwLastMask = bits % 32 ? LowBits(bits % 32) : 0xFFFFFFFF;
    // After a shrink this drops old bits that lie above the new count in its last word.
    MaskLastWord();
}

void CBitVector::ClearAll()
{
    std::fill_n(m_pWords.get(), m_nWords, 0);
}

void CBitVector::SetAll()
{
    std::fill_n(m_pWords.get(), m_nWords, 0xFFFFFFFF);
    MaskLastWord();
}

void CBitVector::ClearRange(DWORD first, DWORD last)
{
    // Both ends are included. For 5 to 40, low excludes bits 0 to 4 and high is bits 0 to 8, so
    // word 0 keeps only bits 0 to 4 and word 1 loses bits 0 to 8.
    const DWORD firstWord = first / 32;
    const DWORD lastWord = last / 32;
    const DWORD low = ~LowBits(first % 32);
    const DWORD high = LowBits(last % 32 + 1);
    if (firstWord == lastWord) {
        m_pWords[firstWord] &= ~(low & high);
        return;
    }
    m_pWords[firstWord] &= ~low;
    std::fill(m_pWords.get() + firstWord + 1, m_pWords.get() + lastWord, 0);
    m_pWords[lastWord] &= ~high;
}

void CBitVector::CopyBits(DWORD destPos, DWORD count, const CBitVector& source, DWORD sourcePos)
{
    if (count == 0) return;
    const DWORD* from = source.m_pWords.get();
    // One destination word at a time, the source bits for it gathered before it is written; an
    // overlapping move within one vector runs away from the bits it has yet to read.
    auto copyPiece = [&](DWORD at, DWORD n) {
        const DWORD bits = GatherBits(from, sourcePos + (at - destPos), n);
        const DWORD shift = at % 32;
        const DWORD mask = LowBits(n) << shift;
        DWORD& word = m_pWords[at / 32];
        word = (word & ~mask) | (bits << shift);
    };
    const DWORD end = destPos + count;
    if (sourcePos < destPos) {
        for (DWORD stop = end; stop > destPos;) {
            // Taking 1 from stop puts a stop on a word boundary into the word below. Bits 10 to 39
            // go as 32 to 39, then 10 to 31.
            const DWORD start = std::max(destPos, (stop - 1) / 32 * 32);
            copyPiece(start, stop - start);
            stop = start;
        }
    } else {
        for (DWORD start = destPos; start < end;) {
            const DWORD n = std::min(32 - start % 32, end - start);
            copyPiece(start, n);
            start += n;
        }
    }
    MaskLastWord();
}

void CBitVector::InsertBits(DWORD position, DWORD count)
{
    if (count == 0 || position >= m_nBits) return;
    // The subtraction avoids a wrap of position + count. With 10 bits, inserting 4 at 3 moves bits
    // 3 to 5 up to 7 to 9 and clears 3 to 6; the old bits 6 to 9 are lost.
    if (count < m_nBits - position) {
        CopyBits(position + count, m_nBits - position - count, *this, position);
        ClearRange(position, position + count - 1);
    } else {
        ClearRange(position, m_nBits - 1);
    }
}

void CBitVector::DeleteBits(DWORD position, DWORD count)
{
    if (count == 0 || position >= m_nBits) return;
    // With 10 bits, deleting 4 at 3 moves bits 7 to 9 down to 3 to 5 and clears 6 to 9.
    if (count < m_nBits - position) {
        CopyBits(position, m_nBits - position - count, *this, position + count);
        ClearRange(m_nBits - count, m_nBits - 1);
    } else {
        ClearRange(position, m_nBits - 1);
    }
}

BOOL CBitVector::FindRunForward(DWORD from, DWORD& first, DWORD& last) const
{
    // This also turns away an empty vector, which has no words to read.
    if (ULONGLONG(from) >= ULONGLONG(m_nWords) * 32) return FALSE;
    DWORD w = from / 32;
    // Bits below from are hidden, so a run already under way there is reported as starting at
    // from.
    DWORD word = m_pWords[w] & ~LowBits(from % 32);
    while (word == 0) {
        if (++w == m_nWords) return FALSE;
        word = m_pWords[w];
    }
    first = w * 32 + DWORD(std::countr_zero(word));
    // The run ends before the first clear bit above its start; all-ones words are skipped whole.
    DWORD clear = ~m_pWords[w] & ~LowBits(first % 32);
    while (clear == 0) {
        if (++w == m_nWords) {
            // Reached only when the run fills the last word to its top bit.
            last = m_nWords * 32 - 1;
            return TRUE;
        }
        clear = ~m_pWords[w];
    }
    last = w * 32 + DWORD(std::countr_zero(clear)) - 1;
    return TRUE;
}

BOOL CBitVector::FindRunBackward(DWORD from, DWORD& first, DWORD& last) const
{
    if (ULONGLONG(from) >= ULONGLONG(m_nWords) * 32) return FALSE;
    DWORD w = from / 32;
    DWORD word = m_pWords[w] & LowBits(from % 32 + 1);
    while (word == 0) {
        if (w == 0) return FALSE;
        word = m_pWords[--w];
    }
    // With bits 30 to 33 set and from = 40, word 1 holds 3 and has 30 leading zeros, so last is 63
    // - 30 = 33. The clear bit found next is 29, giving first = 30.
    last = w * 32 + 31 - DWORD(std::countl_zero(word));
    DWORD clear = ~m_pWords[w] & LowBits(last % 32 + 1);
    while (clear == 0) {
        if (w == 0) {
            first = 0;
            return TRUE;
        }
        clear = ~m_pWords[--w];
    }
    first = w * 32 + 32 - DWORD(std::countl_zero(clear));
    return TRUE;
}

void CBitVector::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kBitVectorVersion;
        ar.BeginCheckRegion();
        ar << m_nBits << kGrowthSlack;
        // The bytes are taken out by shifts, lowest first, so the stored form does not depend on
        // the machine's byte order.
        std::vector<BYTE> bytes(size_t(m_nWords) * 4);
        for (DWORD i = 0; i < m_nWords; ++i) {
            for (int b = 0; b < 4; ++b)
                bytes[size_t(i) * 4 + b] = BYTE(m_pWords[i] >> (8 * b));
        }
        ar.Write(bytes.data(), UINT(bytes.size()));
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }
    Free();
    try {
        // Load fills this vector in place, so any exception empties it before passing on, and no
        // half-read bits remain.
        Load(ar);
    } catch (...) {
        Free();
        throw;
    }
}

void CBitVector::Load(CArchive& ar)
{
    BYTE version;
    ar >> version;
    if (version != kBitVectorVersion) ThrowFileFormatError(IDS_FILE_BOOL_VECTOR, kBitVectorVersionUnknown);
    ar.BeginCheckRegion();
    DWORD bits, slack;
    ar >> bits >> slack;
    // The count is tested before Create allocates for it. The slack is read only to reach the
    // bits; Create uses its own.
    if (bits > kMaxStoredBits) ThrowFileFormatError(IDS_FILE_BOOL_VECTOR, kBitVectorTooLong);
    Create(bits, FALSE);
    std::vector<BYTE> bytes(size_t(m_nWords) * 4);
    if (ar.Read(bytes.data(), UINT(bytes.size())) != bytes.size())
        ThrowFileFormatError(IDS_FILE_BOOL_VECTOR, kBitVectorCutShort);
    for (DWORD i = 0; i < m_nWords; ++i) {
        const BYTE* at = bytes.data() + size_t(i) * 4;
        m_pWords[i] = DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
    }
    // Bits above the count are 0 in every vector, also in one read from a damaged file.
    MaskLastWord();
    // The region is closed before the stored check is read, matching the writer, which puts the
    // check after the region.
    if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
        ThrowFileFormatError(IDS_FILE_BOOL_VECTOR, kBitVectorCheckDiffers);
}
