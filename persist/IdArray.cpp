#include "persist/IdArray.h"

#include <algorithm>

int CIdArray::IndexOf(int id) const
{
    if (m_bReverseValid && m_pReverse) return id >= 0 && id <= kMaxFieldId ? m_pReverse[size_t(id)] : -1;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        if (GetAt(i) == DWORD(id)) return int(i);
    }
    return -1;
}

void CIdArray::BuildReverseLookup()
{
    if (!m_pReverse) m_pReverse = std::make_unique<int32_t[]>(kMaxFieldId + 1);
    std::fill_n(m_pReverse.get(), kMaxFieldId + 1, -1);
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const DWORD id = GetAt(i);
        if (id <= DWORD(kMaxFieldId) && m_pReverse[id] < 0) m_pReverse[id] = int32_t(i);
    }
    m_bReverseValid = TRUE;
}
