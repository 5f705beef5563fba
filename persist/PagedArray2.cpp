/*
 * Stores fixed-size elements in separately allocated pages, grows such an array by one element at
 * a time, and reads two arrays as one list. An index is divided by the page size to find the page,
 * and the remainder gives the slot inside it, so both sizes must be set before an element is added
 * or read. Growth replaces the page table but keeps the existing pages, so element addresses stay
 * valid until FreePages.
 */
#include "persist/PagedArray2.h"

#include <cassert>
#include <cstring>
#include <memory>

const BYTE* CPagedArray::ElementAt(UINT j) const
{
    assert(j < m_nCount && m_nPerPage > 0 && m_nElementSize >= sizeof(DWORD));
    return m_ppPages[j / m_nPerPage] + size_t(j % m_nPerPage) * m_nElementSize;
}

void CPagedArray::SetSize(BOOL zeroFill)
{
    assert(m_nPerPage > 0 && m_nElementSize > 0);
    const UINT oldCount = m_nCount;
    const UINT newCount = oldCount + 1;
    // Rounds up: with 4 elements per page, a ninth element needs (9 + 3) / 4 = 3 pages.
    const int pagesNeeded = int((newCount + m_nPerPage - 1) / m_nPerPage);
    if (pagesNeeded > m_nAllocatedPages) {
        auto table = std::make_unique<BYTE*[]>(size_t(pagesNeeded));
        for (int page = 0; page < m_nAllocatedPages; ++page)
            table[size_t(page)] = m_ppPages[page];
        const size_t pageBytes = size_t(m_nPerPage) * m_nElementSize;
        // If this allocation throws, the unique_ptr frees the new table and the array keeps its
        // old state.
        table[size_t(pagesNeeded - 1)] = new BYTE[pageBytes];
        if (zeroFill) std::memset(table[size_t(pagesNeeded - 1)], 0, pageBytes);
        delete[] m_ppPages;
        m_ppPages = table.release();
        m_nAllocatedPages = pagesNeeded;
    } else if (zeroFill) {
        // The bytes of the new element in its page, between the old end and the new one.
        std::memset(m_ppPages[oldCount / m_nPerPage] + size_t(oldCount % m_nPerPage) * m_nElementSize, 0,
                    m_nElementSize);
    }
    m_nCount = newCount;
    m_nFullPages = int(newCount / m_nPerPage);
    // Zero when the last page is exactly full: 8 elements at 4 per page give 2 full pages and 0
    // here.
    m_nPartialCount = int(newCount % m_nPerPage);
}

void CPagedArray::FreePages()
{
    for (int page = 0; page < m_nAllocatedPages; ++page)
        delete[] m_ppPages[page];
    delete[] m_ppPages;
    m_ppPages = nullptr;
    m_nAllocatedPages = 0;
    m_nCount = 0;
    m_nFullPages = 0;
    m_nPartialCount = 0;
}

DWORD CPagedArray2::GetAt(UINT i) const
{
    const BYTE* element =
        i < m_first.m_nCount ? m_first.ElementAt(i) : m_second.ElementAt(i - m_first.m_nCount);
    DWORD recordNumber;
    // Copied as bytes because an element in a page need not be aligned for a DWORD.
    std::memcpy(&recordNumber, element, sizeof recordNumber);
    return recordNumber;
}
