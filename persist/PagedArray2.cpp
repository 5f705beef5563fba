#include "persist/PagedArray2.h"

#include <cassert>
#include <cstring>

const BYTE* CPagedArray::ElementAt(UINT j) const
{
    assert(j < m_nCount && m_nPerPage > 0 && m_nElementSize >= sizeof(DWORD));
    return m_ppPages[j / m_nPerPage] + size_t(j % m_nPerPage) * m_nElementSize;
}

DWORD CPagedArray2::GetAt(UINT i) const
{
    const BYTE* element =
        i < m_first.m_nCount ? m_first.ElementAt(i) : m_second.ElementAt(i - m_first.m_nCount);
    DWORD recordNumber;
    std::memcpy(&recordNumber, element, sizeof recordNumber);
    return recordNumber;
}
