/*
 * Membership bits and a running count change together, so GetCount needs no bit scan.
 */
#include "store/records/FieldIdBits.h"

#include <algorithm>
#include <iterator>

void CFieldIdBits::Clear()
{
    m_nCount = 0;
    std::fill(std::begin(m_words), std::end(m_words), 0);
}

int CFieldIdBits::AddIds(std::initializer_list<int> ids)
{
    int added = 0;
    for (int id : ids) {
        if (id == 0) break;
        // Skipping an id already held keeps m_nCount equal to the number of set bits.
        if (id < 1 || id > kMaxFieldId || Contains(id)) continue;
        // Id 33 is bit 0 of word 1.
        m_words[(id - 1) / 32] |= DWORD(1) << ((id - 1) % 32);
        ++m_nCount;
        ++added;
    }
    return added;
}

BOOL CFieldIdBits::Contains(int id) const
{
    if (id < 1 || id > kMaxFieldId) return FALSE;
    return (m_words[(id - 1) / 32] >> ((id - 1) % 32)) & 1;
}
