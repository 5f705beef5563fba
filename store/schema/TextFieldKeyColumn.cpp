#include "store/schema/TextFieldKeyColumn.h"

#include "persist/TextCompare.h"
#include "platform/base/Exception.h"
#include "text/Fold.h"

#include <algorithm>
#include <cstdlib>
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

// A key as the sort holds it: its folded first codes beside it, so that most comparisons read no text.
struct CPrefixedKey
{
    ULONGLONG prefix;
    // The next eight folded codes, 0 for a text that ends within the first eight: names in a herd
    // share long beginnings (kennel names, colours), and texts are compared only where both agree.
    ULONGLONG next;
    DWORD offset;
    int position;
};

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

void CKeyColumn::CAreaFree::operator()(BYTE* area) const
{
    std::free(area);
}

void CKeyColumn::Reserve(DWORD wanted)
{
    if (wanted <= m_nCapacity) return;
    if (wanted > kLargestArea) AfxThrowMemoryException();
    const DWORD step = std::max(wanted - m_nCapacity, std::clamp(m_nCapacity, kMinGrowStep, kMaxGrowStep));
    const DWORD capacity = DWORD(std::min<unsigned long long>(0ull + m_nCapacity + step, kLargestArea));
    // The old area stays as it was when the new one cannot be had.
    void* area = std::realloc(m_pArea.get(), capacity);
    if (!area) AfxThrowMemoryException();
    (void)m_pArea.release();
    m_pArea.reset(static_cast<BYTE*>(area));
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
        const DWORD length = m_pArea.get()[offset];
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
        m_pArea.reset(static_cast<BYTE*>(std::malloc(kFirstCapacity)));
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

void CKeyColumn::SortPositions(int* positions, size_t count, int flags, BOOL ascending) const
{
    // The folded prefix orders only whole texts compared from their starts.
    const bool prefixed = (flags & (COMPARE_FROMEND | COMPARE_PREFIXA | COMPARE_PREFIXB)) == 0;
    const BOOL noCase = (flags & COMPARE_NOCASE) != 0;
    std::vector<CPrefixedKey> keys;
    keys.reserve(count);
    std::vector<int> empties;
    for (size_t n = 0; n < count; ++n) {
        DWORD length = 0;
        const char* key = GetKey(positions[n], length);
        if (length == 0)
            empties.push_back(positions[n]);
        else if (prefixed)
            keys.push_back({FoldedPrefix(key, noCase), length > 8 ? FoldedPrefix(key + 8, noCase) : 0,
                            GetOffset(positions[n]), positions[n]});
        else
            keys.push_back({0, 0, GetOffset(positions[n]), positions[n]});
    }
    const BYTE* area = m_pArea.get();
    const DWORD header = m_bShortLengths ? kShortKeyHeader : kLongKeyHeader;
    // The ascending order of two keys' texts.
    const auto compare = [=](const CPrefixedKey& a, const CPrefixedKey& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
        if (a.next != b.next) return a.next < b.next ? -1 : 1;
        const BYTE* pa = area + a.offset;
        const BYTE* pb = area + b.offset;
        const DWORD lengthA = header == kShortKeyHeader ? pa[0] : ReadLongLength(pa);
        const DWORD lengthB = header == kShortKeyHeader ? pb[0] : ReadLongLength(pb);
        // The same bytes compare equal under every option; many keys repeat (surnames, colours).
        if (lengthA == lengthB && std::memcmp(pa + header, pb + header, lengthA) == 0) return 0;
        return CompareTextEx(reinterpret_cast<const char*>(pa + header),
                             reinterpret_cast<const char*>(pb + header), flags, int(lengthA), int(lengthB));
    };
    const int direction = ascending ? 1 : -1;
    std::sort(keys.begin(), keys.end(), [&](const CPrefixedKey& a, const CPrefixedKey& b) {
        const int order = compare(a, b) * direction;
        return order != 0 ? order < 0 : a.position < b.position;
    });
    // Empty keys follow every other key in both directions.
    std::sort(empties.begin(), empties.end());
    int* out = positions;
    for (const CPrefixedKey& key : keys)
        *out++ = key.position;
    std::copy(empties.begin(), empties.end(), out);
}

void CKeyColumn::Compact()
{
    if (!m_pArea || m_nUsed == m_nCapacity) return;
    void* area = std::realloc(m_pArea.get(), m_nUsed);
    if (!area) return; // the larger area stays usable
    (void)m_pArea.release();
    m_pArea.reset(static_cast<BYTE*>(area));
    m_nCapacity = m_nUsed;
}
