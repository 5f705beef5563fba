#pragma once
// The ordered list of field ids of a record type or a record, with an optional reverse table that
// answers an id's position without a search, and its stored form.

#include "platform/base/Array.h"

#include <initializer_list>
#include <memory>

class CArchive;

class CIdArray : public CDWordArray
{
public:
    // The reverse table covers the field ids 0 to kMaxFieldId.
    static constexpr int kMaxFieldId = 480;
    // Lists grow by this many ids at a time.
    static constexpr INT_PTR kGrowStep = 32;

    // Empty, growing by 32 ids at a time, no reverse table.
    CIdArray() { SetSize(0, kGrowStep); }
    // The ids of the list up to its first 0 (0 ends an id list, as it ends the argument lists of the
    // record types' field sets); a list that starts with 0 gives an empty array.
    CIdArray(std::initializer_list<int> ids);
    // The same ids in the same order, without a reverse table.
    CIdArray(const CIdArray& other);
    // Copies the ids and drops the reverse table; the grow step stays.
    CIdArray& operator=(const CIdArray& other);

    // The one empty list of the process, for a kind of field set that a record type does not have.
    static const CIdArray& Empty();

    // The position of `id`, or -1. With a valid reverse table the table answers, and an id outside
    // 0..kMaxFieldId is absent; otherwise the first equal element from position 0.
    int IndexOf(int id) const;
    // The first position of `id` by a search from position 0, whatever the reverse table says.
    int Find(int id) const;

    // Builds the reverse table from the present ids and marks it valid; it holds the first position
    // of each id, as a search would find it.
    void BuildReverseLookup();
    BOOL IsReverseLookupValid() const { return m_bReverseValid; }

    // Appends the ids of the list up to its first 0, without looking for ones already held.
    void AddIds(std::initializer_list<int> ids);
    // Empties the array, then as AddIds.
    void SetIds(std::initializer_list<int> ids);
    // Appends each id of `other`, in its order, that the array does not hold yet.
    void AddMissing(const CIdArray& other);
    // Removes the first copy of `id`; FALSE when the array does not hold it.
    BOOL Remove(int id);
    // Removes one copy of an id for each time `other` names it; the number removed.
    int RemoveIds(const CIdArray& other);

    // Every operation above that changes the ids drops the reverse table, which would otherwise
    // answer for ids that moved or are gone; the owner builds it again when it needs one.

    // Stored form: byte version 1, word count, one word per id, word 1 when the reverse table was
    // valid (else 0). Loading refuses another version, and a list stored with its table whose ids
    // are not distinct field ids, as a damaged field id list; a failed load leaves the array empty.
    void Serialize(CArchive& ar) override;

private:
    void DropReverseLookup();

    BOOL m_bReverseValid = FALSE;
    std::unique_ptr<int32_t[]> m_pReverse;
};
