/*
 * Serves bits from a current byte that is refilled from the range when it runs out.
 */
#include "persist/BitReader.h"

BOOL CBitReader::NextByte()
{
    if (m_nBytesLeft == 0) return FALSE;
    m_current = *m_pNext++;
    --m_nBytesLeft;
    ++m_nBytesUsed;
    m_nBitsLeft = 8;
    return TRUE;
}

// On failure `value` holds the bits read before the end.
BOOL CBitReader::ReadBits(int nBits, DWORD& value)
{
    value = 0;
    for (int i = 0; i < nBits; ++i) {
        if (m_nBitsLeft == 0 && !NextByte()) return FALSE;
        --m_nBitsLeft;
        value = value << 1 | (m_current >> m_nBitsLeft & 1);
    }
    return TRUE;
}
