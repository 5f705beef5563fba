#pragma once
// Two paged arrays read as one list of record numbers: the hooks that run after records change
// get the changed records this way. The pages belong to whoever fills the arrays.

#include "platform/base/Types.h"

#include <utility>

struct CPagedArray
{
    UINT m_nPerPage = 0;     // elements per page
    UINT m_nElementSize = 0; // bytes per element; the first 32-bit word is the record number
    UINT m_nCount = 0;       // elements in use
    BYTE** m_ppPages = nullptr;
    int m_nFullPages = 0;
    int m_nPartialCount = 0; // elements in the last, partial page
    int m_nAllocatedPages = 0;

    const BYTE* ElementAt(UINT j) const;
    BYTE* ElementAt(UINT j) { return const_cast<BYTE*>(std::as_const(*this).ElementAt(j)); }
    // Grows the array by exactly one element, whose bytes the caller then writes: a page (and a
    // larger page table) is allocated when the new element needs one; with zeroFill the bytes between
    // the old and the new end, and every new page, are zeroed. The pages allocated here belong to the
    // array until FreePages.
    void SetSize(BOOL zeroFill);
    // Frees the pages and the page table SetSize allocated; the array is empty afterwards.
    void FreePages();
};

class CPagedArray2
{
public:
    // The record number of element i of the joined list: the first array's elements come first.
    DWORD GetAt(UINT i) const;

    CPagedArray m_first;
    CPagedArray m_second;
};
