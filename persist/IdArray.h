#pragma once
// The ordered list of field ids of a record type or a record, with an optional reverse table that
// answers an id's position without a search.

#include "platform/base/Array.h"

#include <memory>

class CIdArray : public CDWordArray
{
public:
    // The reverse table covers the field ids 0 to kMaxFieldId.
    static constexpr int kMaxFieldId = 480;

    // Empty, growing by 32 ids at a time, no reverse table.
    CIdArray() { SetSize(0, 32); }
    CIdArray(const CIdArray&) = delete;
    CIdArray& operator=(const CIdArray&) = delete;

    // The position of `id`, or -1. With a valid reverse table the table answers, and an id outside
    // 0..kMaxFieldId is absent; otherwise the first equal element from position 0.
    int IndexOf(int id) const;

    // Builds the reverse table from the present ids and marks it valid; it holds the first position
    // of each id. Whoever changes the ids afterwards rebuilds it.
    void BuildReverseLookup();
    BOOL IsReverseLookupValid() const { return m_bReverseValid; }

private:
    BOOL m_bReverseValid = FALSE;
    std::unique_ptr<int32_t[]> m_pReverse;
};
