#include "store/schema/DateKeyBuffer.h"

namespace {

// Months take 13 steps (0 for unknown) and days 32 (0 for unknown) in a 16-bit key.
constexpr int kMonthSteps = 13;
constexpr int kDaySteps = 32;
// Keys up to these read as no date: 0 a key not loaded, 1 (32-bit keys only) an empty date.
constexpr DWORD kLastEmptyLongKey = 1;
constexpr DWORD kLastEmptyShortKey = 0;

DWORD LongKey(const CPartialDate& date)
{
    return (DWORD(date.m_nYear) << 16 | DWORD(date.m_nMonth) << 8 | DWORD(date.m_nDay)) + 1;
}

CPartialDate DecodeLongKey(DWORD key)
{
    if (key == 0) return CPartialDate();
    const DWORD v = key - 1;
    return CPartialDate(int(v >> 16), int(v >> 8 & 0xFF), int(v & 0xFF));
}

// The stored keys grow with year, month and day, so they serve as order keys once empties are marked;
// order keys take one bit more than stored keys, for an empty date.
template <typename Key>
void AppendDateOrderKeys(const Key* keys, DWORD lastEmptyKey, const int* positions, int count, BOOL ascending,
                         ULONGLONG* orderKeys)
{
    constexpr int kBits = 8 * sizeof(Key) + 1;
    constexpr ULONGLONG kLargestKey = Key(~Key(0));
    for (int n = 0; n < count; ++n) {
        const Key key = keys[positions[n]];
        const ULONGLONG orderKey = key <= lastEmptyKey
                                       ? CSortKeyBuffer::EmptyOrderKey(kBits)
                                       : CSortKeyBuffer::DirectedOrderKey(key, kLargestKey, ascending);
        orderKeys[n] = orderKeys[n] << kBits | orderKey;
    }
}

} // namespace

CPartialDate CDateKeyBuffer::DecodeShortKey(WORD key) const
{
    if (key == 0) return CPartialDate();
    int v = key - 1;
    const int day = v % kDaySteps;
    v /= kDaySteps;
    return CPartialDate(m_nBaseYear + v / kMonthSteps, v % kMonthSteps, day);
}

void CDateKeyBuffer::ConvertToLongKeys()
{
    m_pLongKeys = std::make_unique<DWORD[]>(size_t(m_nCount));
    if (m_pShortKeys) {
        for (int i = 0; i < m_nCount; ++i) {
            if (m_pShortKeys[i] != 0) m_pLongKeys[i] = LongKey(DecodeShortKey(m_pShortKeys[i]));
        }
    }
    m_pShortKeys.reset();
}

void CDateKeyBuffer::SetKey(int index, const CPartialDate& date)
{
    const int offset = date.m_nYear - m_nBaseYear;
    if (!m_pLongKeys && offset >= 0 && offset <= kShortKeyYears) {
        if (!m_pShortKeys) m_pShortKeys = std::make_unique<WORD[]>(size_t(m_nCount));
        m_pShortKeys[index] = WORD((offset * kMonthSteps + date.m_nMonth) * kDaySteps + date.m_nDay + 1);
        return;
    }
    if (!m_pLongKeys) ConvertToLongKeys();
    m_pLongKeys[index] = LongKey(date);
}

CPartialDate CDateKeyBuffer::GetKeyDate(int index) const
{
    if (m_pLongKeys) return DecodeLongKey(m_pLongKeys[index]);
    return m_pShortKeys ? DecodeShortKey(m_pShortKeys[index]) : CPartialDate();
}

int CDateKeyBuffer::Compare(int i, int j, BOOL ascending) const
{
    // Both key forms grow with year, month and day, so the keys compare as numbers. An empty date
    // has a key of 1 (32-bit keys only), a key not loaded 0; both read as no date.
    DWORD a, b, lastEmptyKey;
    if (m_pLongKeys) {
        a = m_pLongKeys[i];
        b = m_pLongKeys[j];
        lastEmptyKey = kLastEmptyLongKey;
    } else if (m_pShortKeys) {
        a = m_pShortKeys[i];
        b = m_pShortKeys[j];
        lastEmptyKey = kLastEmptyShortKey;
    } else {
        return 0;
    }
    const bool aEmpty = a <= lastEmptyKey;
    const bool bEmpty = b <= lastEmptyKey;
    if (aEmpty || bEmpty) return aEmpty == bEmpty ? 0 : aEmpty ? 1 : -1;
    const int result = a < b ? -1 : a > b ? 1 : 0;
    return ascending ? result : -result;
}

int CDateKeyBuffer::GetOrderKeyBits() const
{
    return 8 * int(m_pLongKeys ? sizeof(DWORD) : sizeof(WORD)) + 1;
}

void CDateKeyBuffer::AppendOrderKeys(const int* positions, int count, BOOL ascending,
                                     ULONGLONG* orderKeys) const
{
    if (m_pLongKeys) {
        AppendDateOrderKeys(m_pLongKeys.get(), kLastEmptyLongKey, positions, count, ascending, orderKeys);
    } else if (m_pShortKeys) {
        AppendDateOrderKeys(m_pShortKeys.get(), kLastEmptyShortKey, positions, count, ascending, orderKeys);
    } else {
        // Nothing loaded: every key reads as no date.
        const int bits = GetOrderKeyBits();
        for (int n = 0; n < count; ++n)
            orderKeys[n] = orderKeys[n] << bits | EmptyOrderKey(bits);
    }
}
