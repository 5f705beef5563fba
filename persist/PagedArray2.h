#pragma once
// Two paged arrays read as one list of record numbers: the hooks that run after records change
// get the changed records this way. The pages belong to whoever fills the arrays.

#include "platform/base/Types.h"

struct CPagedArray
{
    UINT m_nPerPage = 0;     // elements per page
    UINT m_nElementSize = 0; // bytes per element; the first 32-bit word is the record number
    UINT m_nCount = 0;       // elements in use
    BYTE** m_ppPages = nullptr;

    const BYTE* ElementAt(UINT j) const;
};

class CPagedArray2
{
public:
    // The record number of element i of the joined list: the first array's elements come first.
    DWORD GetAt(UINT i) const;

    CPagedArray m_first;
    CPagedArray m_second;
};
