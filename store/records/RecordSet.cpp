#include "store/records/RecordSet.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/Exception.h"
#include "resources/resource.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

IMPLEMENT_SERIAL(CRecordSet, CObject, 1)

namespace {

constexpr BYTE kRecordSetTag = 0x8E;
constexpr BYTE kRecordSetFormat = 0;

enum ERecordSetFault
{
    kWrongTag = 1,
    kUnknownFormat = 2,
    kCountTooLarge = 3,
    kHintTooLarge = 4,
    kHighestWordBelowNone = 5,
    kHighestWordTooLarge = 6,
    kHighestMemberBelowNone = 7,
    kHighestMemberTooLarge = 8,
    kCheckValueDiffers = 9,
    kInconsistent = 10,
};

// Zeroed words; the framework's memory exception when the heap has none.
std::unique_ptr<DWORD[]> NewRecordSetWords(int count)
{
    DWORD* words = new (std::nothrow) DWORD[size_t(count)]();
    if (!words) AfxThrowMemoryException();
    return std::unique_ptr<DWORD[]>(words);
}

bool IsRecordNumber(int n)
{
    return n >= 0 && n <= CRecordSet::kMaxRecordNumber;
}

} // namespace

CRecordSet::CRecordSet()
{
    Clear(TRUE);
}

CRecordSet::CRecordSet(const CRecordSet& other)
{
    CopyFrom(other);
}

CRecordSet& CRecordSet::operator=(const CRecordSet& other)
{
    CopyFrom(other);
    return *this;
}

CRecordSet::~CRecordSet() = default;

void CRecordSet::Clear(BOOL freeWords)
{
    if (freeWords) {
        m_pWords.reset();
        m_nCapacity = -1;
    } else if (m_nHighestWord >= 0) {
        std::memset(m_pWords.get(), 0, size_t(m_nHighestWord + 1) * sizeof(DWORD));
    }
    m_nHint = 0;
    m_nCount = 0;
    m_nHighestWord = -1;
    m_nHighestMember = -1;
}

void CRecordSet::CopyFrom(const CRecordSet& other)
{
    if (this == &other) return;
    Reserve(other.m_nHighestWord);
    // Words above the highest word stay zero, which the bit operations rely on.
    if (m_nHighestWord > other.m_nHighestWord)
        std::memset(m_pWords.get() + other.m_nHighestWord + 1, 0,
                    size_t(m_nHighestWord - other.m_nHighestWord) * sizeof(DWORD));
    if (other.m_nHighestWord >= 0)
        std::memcpy(m_pWords.get(), other.m_pWords.get(), size_t(other.m_nHighestWord + 1) * sizeof(DWORD));
    m_nHighestWord = other.m_nHighestWord;
    m_nHighestMember = other.m_nHighestMember;
    m_nHint = other.m_nHint;
    m_nCount = other.m_nCount;
}

BOOL CRecordSet::Add(int n)
{
    if (!IsRecordNumber(n)) return FALSE;
    if (n / 32 > m_nCapacity) Reserve(n / 32);
    if (IsBitSet(n)) return FALSE;
    NoteMember(n);
    if (m_nCount != -1) ++m_nCount;
    return TRUE;
}

BOOL CRecordSet::Remove(int n)
{
    if (!Contains(n)) return FALSE;
    m_pWords[n / 32] &= ~(DWORD(1) << (n % 32));
    m_nHint = n;
    if (m_nCount > 0) --m_nCount;
    return TRUE;
}

int CRecordSet::AllocateNumber()
{
    if (m_nCount == -1) Recount();
    if (m_nCount >= kNoRecord) return -1;
    // One round of every number at most: a count that disagrees with the bits must not loop forever.
    for (int tries = 0; tries < kNoRecord; ++tries) {
        const int r = m_nHint;
        m_nHint = r == kMaxRecordNumber ? 0 : r + 1;
        Reserve(r / 32);
        if (!IsBitSet(r)) {
            NoteMember(r);
            ++m_nCount;
            return r;
        }
    }
    Recount();
    return -1;
}

int CRecordSet::NextMember(int n) const
{
    n = std::max(n, 0);
    const int last = std::min(m_nHighestMember, (m_nHighestWord + 1) * 32 - 1);
    while (n <= last) {
        const DWORD bits = m_pWords[n / 32] >> (n % 32);
        if (bits) return n + std::countr_zero(bits);
        n = (n / 32 + 1) * 32;
    }
    return kNoRecord;
}

void CRecordSet::Reserve(int w)
{
    if (w <= m_nCapacity || w < 0 || w >= kMaxWords) return;
    const int capacity = std::min(m_nCapacity + std::max(kGrowthWords, w - m_nCapacity), kMaxWords - 1);
    std::unique_ptr<DWORD[]> words = NewRecordSetWords(capacity + 1);
    if (m_nCapacity >= 0) std::memcpy(words.get(), m_pWords.get(), size_t(m_nCapacity + 1) * sizeof(DWORD));
    m_pWords = std::move(words);
    m_nCapacity = capacity;
}

int CRecordSet::CountBits() const
{
    int count = 0;
    for (int w = 0; w <= m_nHighestWord; ++w)
        count += std::popcount(m_pWords[w]);
    return count;
}

void CRecordSet::Recount()
{
    m_nCount = CountBits();
}

int CRecordSet::GetCount() const
{
    if (m_nCount == -1) m_nCount = CountBits();
    return m_nCount;
}

void CRecordSet::Combine(const CRecordSet& other, bool intersect)
{
    if (this == &other) return;
    Reserve(other.m_nHighestWord);
    m_nHighestWord = std::max(m_nHighestWord, other.m_nHighestWord);
    m_nHighestMember = std::max(m_nHighestMember, other.m_nHighestMember);
    for (int w = 0; w <= m_nHighestWord; ++w) {
        const DWORD theirs = w <= other.m_nHighestWord ? other.m_pWords[w] : 0;
        m_pWords[w] = intersect ? m_pWords[w] & theirs : m_pWords[w] | theirs;
    }
    m_nHint = 0;
    m_nCount = -1;
}

void CRecordSet::IntersectWith(const CRecordSet& other)
{
    Combine(other, true);
}

void CRecordSet::UnionWith(const CRecordSet& other)
{
    Combine(other, false);
}

BOOL CRecordSet::IsConsistent() const
{
    if (m_nCount > kNoRecord || !IsRecordNumber(m_nHint)) return FALSE;
    if (m_nHighestWord < -1 || m_nHighestWord >= kMaxWords) return FALSE;
    if (m_nHighestMember < -1 || m_nHighestMember > kMaxRecordNumber) return FALSE;
    if (m_nCapacity < m_nHighestWord) return FALSE;
    // No bit above the highest member: the look-ups stop there, so such a member could be neither
    // found nor removed, nor allocated again.
    if (m_nHighestWord >= 0 && LargestSetBit() > m_nHighestMember) return FALSE;
    return m_nCount == -1 || m_nCount == CountBits();
}

int CRecordSet::LargestSetBit() const
{
    for (int w = m_nHighestWord; w >= 0; --w) {
        if (m_pWords[w]) return w * 32 + 31 - std::countl_zero(m_pWords[w]);
    }
    return -1;
}

void CRecordSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        if (m_nCount == -1) Recount();
        ar << kRecordSetTag << kRecordSetFormat;
        ar.BeginCheckRegion();
        ar << LONG(m_nCount) << LONG(m_nHint) << LONG(m_nHighestWord) << LONG(m_nHighestMember);
        for (int w = 0; w <= m_nHighestWord; ++w)
            ar << m_pWords[w];
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }
    Clear(TRUE);
    try {
        Load(ar);
    } catch (...) {
        Clear(TRUE);
        throw;
    }
}

void CRecordSet::Load(CArchive& ar)
{
    BYTE tag, format;
    ar >> tag;
    if (tag != kRecordSetTag) ThrowFileFormatError(IDS_FILE_REGISTER_ALLOCATION_MAP_EXPECTED, kWrongTag);
    ar >> format;
    if (format != kRecordSetFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REGISTER_ALLOCATION_MAP_FORMAT, kUnknownFormat);
    ar.BeginCheckRegion();
    LONG count, hint, highestWord, highestMember;
    ar >> count;
    if (count > kNoRecord) ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, kCountTooLarge);
    ar >> hint;
    if (hint > kMaxRecordNumber)
        ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, kHintTooLarge);
    ar >> highestWord;
    if (highestWord < -1)
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, kHighestWordBelowNone);
    if (highestWord >= kMaxWords)
        ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, kHighestWordTooLarge);
    ar >> highestMember;
    if (highestMember < -1)
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, kHighestMemberBelowNone);
    if (highestMember > kMaxRecordNumber)
        ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP, kHighestMemberTooLarge);

    if (highestWord >= 0) {
        m_pWords = NewRecordSetWords(highestWord + 1);
        m_nCapacity = highestWord;
        for (int w = 0; w <= highestWord; ++w)
            ar >> m_pWords[w];
    }
    if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, kCheckValueDiffers);
    m_nCount = count;
    m_nHint = hint;
    m_nHighestWord = highestWord;
    m_nHighestMember = highestMember;
    if (!IsConsistent())
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS, kInconsistent);
}
