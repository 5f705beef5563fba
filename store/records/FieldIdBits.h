#pragma once
// CFieldIdBits: a fixed set of field ids, with which entry pages declare the fields they edit.

#include "platform/base/Types.h"

#include <initializer_list>

class CFieldIdBits
{
public:
    static constexpr int kMaxFieldId = 480;
    static constexpr int kWordCount = 15;

    CFieldIdBits() = default;

    // No ids.
    void Clear();
    // Adds the ids of the list up to its first 0; the number of ids that were not held before (an id
    // given twice counts once). Id 0 cannot be held (it ends the list), and ids outside 1 to 480 are
    // not added: the set does not grow.
    int AddIds(std::initializer_list<int> ids);
    BOOL Contains(int id) const;
    int GetCount() const { return m_nCount; }

private:
    // Id n is bit (n - 1) % 32 of word (n - 1) / 32.
    int m_nCount = 0;
    DWORD m_words[kWordCount] = {};
};
