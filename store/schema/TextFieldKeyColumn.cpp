#include "store/schema/TextFieldKeyColumn.h"

#include "persist/TextCompare.h"
#include "platform/base/Exception.h"

#include <algorithm>
#include <cstring>

namespace {
// A key of this length or longer needs the four-byte length.
constexpr DWORD kShortLengthLimit = 256;
constexpr DWORD kShortKeyHeader = 1;
constexpr DWORD kLongKeyHeader = 4;
// Growth of each stored key when its one-byte length becomes four bytes.
constexpr DWORD kConversionGrowth = kLongKeyHeader - kShortKeyHeader;
constexpr DWORD kLargestArea = 0xFFFFFFF0;

DWORD ReadLongLength(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

void WriteLongLength(BYTE* p, DWORD length)
{
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(length >> (8 * i));
}
} // namespace

DWORD CKeyColumn::GetOffset(int entry) const
{
    if (entry < 0 || entry >= m_nCount) return 0;
    if (!m_wideOffsets.empty()) return m_wideOffsets[size_t(entry)];
    return m_shortOffsets.empty() ? 0 : m_shortOffsets[size_t(entry)];
}

void CKeyColumn::SetOffset(int entry, DWORD offset)
{
    if (!m_wideOffsets.empty())
        m_wideOffsets[size_t(entry)] = offset;
    else
        m_shortOffsets[size_t(entry)] = WORD(offset);
}

void CKeyColumn::WidenOffsets()
{
    m_wideOffsets.assign(m_shortOffsets.begin(), m_shortOffsets.end());
    std::vector<WORD>().swap(m_shortOffsets);
}

void CKeyColumn::Reserve(DWORD wanted)
{
    if (wanted <= m_nCapacity) return;
    if (wanted > kLargestArea) AfxThrowMemoryException();
    const DWORD step = std::max(wanted - m_nCapacity, std::clamp(m_nCapacity, kMinGrowStep, kMaxGrowStep));
    const DWORD capacity = DWORD(std::min<unsigned long long>(0ull + m_nCapacity + step, kLargestArea));
    std::unique_ptr<BYTE[]> area(new (std::nothrow) BYTE[capacity]);
    if (!area) AfxThrowMemoryException();
    if (m_nUsed > 0) std::memcpy(area.get(), m_pArea.get(), m_nUsed);
    m_pArea = std::move(area);
    m_nCapacity = capacity;
}

void CKeyColumn::ConvertToLongLengths()
{
    std::vector<int> entries;
    entries.reserve(size_t(m_nStored));
    for (int entry = 0; entry < m_nCount; ++entry) {
        if (GetOffset(entry) != 0) entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end(), [&](int a, int b) { return GetOffset(a) > GetOffset(b); });
    // Each key moves up by the growth of every key below it; the highest moves first, into the room
    // above the used size, so that no key is overwritten before it has moved.
    DWORD shift = DWORD(entries.size()) * kConversionGrowth;
    for (int entry : entries) {
        shift -= kConversionGrowth;
        const DWORD offset = GetOffset(entry);
        const DWORD length = m_pArea[offset];
        BYTE* target = m_pArea.get() + offset + shift;
        std::memmove(target + kLongKeyHeader, m_pArea.get() + offset + kShortKeyHeader, length + 1);
        WriteLongLength(target, length);
        SetOffset(entry, offset + shift);
    }
    m_nUsed += DWORD(entries.size()) * kConversionGrowth;
    m_bShortLengths = FALSE;
}

void CKeyColumn::StoreKey(int entry, const char* key, DWORD length)
{
    if (entry < 0 || entry >= m_nCount) return;
    if (!m_pArea) {
        m_pArea.reset(new (std::nothrow) BYTE[kFirstCapacity]);
        if (!m_pArea) AfxThrowMemoryException();
        m_nCapacity = kFirstCapacity;
        m_nUsed = 1;
        m_shortOffsets.assign(size_t(m_nCount), 0);
    }
    const bool tooLong = length >= kShortLengthLimit;
    const bool convert = m_bShortLengths && tooLong && m_nStored > 0;
    if (m_bShortLengths && tooLong && m_nStored == 0) m_bShortLengths = FALSE;
    const DWORD growth = convert ? DWORD(m_nStored) * kConversionGrowth : 0;
    const bool shortForm = m_bShortLengths && !tooLong;
    const DWORD header = shortForm ? kShortKeyHeader : kLongKeyHeader;
    const unsigned long long needed = 0ull + m_nUsed + growth + header + length + 1;
    if (needed > kLargestArea) AfxThrowMemoryException();
    if (m_wideOffsets.empty() && needed > kMaxShortOffset) WidenOffsets();
    Reserve(DWORD(needed));
    if (convert) ConvertToLongLengths();

    const DWORD offset = m_nUsed;
    BYTE* p = m_pArea.get() + offset;
    if (shortForm)
        p[0] = BYTE(length);
    else
        WriteLongLength(p, length);
    if (length > 0) std::memcpy(p + header, key, length);
    p[header + length] = 0;
    if (GetOffset(entry) == 0) ++m_nStored;
    SetOffset(entry, offset);
    m_nUsed = offset + header + length + 1;
    m_nLastEntry = entry;
}

const char* CKeyColumn::GetKey(int entry, DWORD& length) const
{
    const DWORD offset = GetOffset(entry);
    if (offset == 0) {
        length = 0;
        return nullptr;
    }
    const BYTE* p = m_pArea.get() + offset;
    length = m_bShortLengths ? p[0] : ReadLongLength(p);
    return reinterpret_cast<const char*>(p + (m_bShortLengths ? kShortKeyHeader : kLongKeyHeader));
}

int CKeyColumn::CompareKeys(int i, int j, int flags, BOOL ascending) const
{
    DWORD lengthA = 0, lengthB = 0;
    const char* a = GetKey(i, lengthA);
    const char* b = GetKey(j, lengthB);
    const bool emptyA = lengthA == 0;
    const bool emptyB = lengthB == 0;
    if (emptyA || emptyB) return emptyA == emptyB ? 0 : emptyA ? 1 : -1;
    const int result = CompareTextEx(a, b, flags, int(lengthA), int(lengthB));
    return ascending ? result : -result;
}

void CKeyColumn::Compact()
{
    if (!m_pArea || m_nUsed == m_nCapacity) return;
    std::unique_ptr<BYTE[]> area(new (std::nothrow) BYTE[m_nUsed]);
    if (!area) return; // the larger area stays usable
    std::memcpy(area.get(), m_pArea.get(), m_nUsed);
    m_pArea = std::move(area);
    m_nCapacity = m_nUsed;
}
