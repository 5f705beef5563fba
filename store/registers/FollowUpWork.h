#pragma once
// The work lists of a register hook's follow-ups. The records a batch adds or changes are told to the
// hook once when the update is committed and then in each pass of the follow-up loop; the hook collects
// them here and works through them in each pass: the added ones in their order, then the changed ones,
// each with the watched values that changed (read when collected, while the record still carries the
// values it had before the change).

#include "platform/base/Types.h"
#include "values/CurrencyAmount.h"

#include <vector>

class CRecordSet;
class CRegister;

// One record waiting for its follow-ups. `changedValues` holds one bit per watched value that differs
// between before and after the change; an added record has none.
struct CFollowUpItem
{
    int r;
    BOOL added;
    DWORD changedValues;
};

class CFollowUpWork
{
public:
    // Which watched values of changed record r differ from the values it had before the change.
    using CChangeReader = DWORD (*)(CRegister& reg, int r);

    // Appends the added records, then the changed ones with their bits, in ascending order.
    void Collect(CRegister& reg, const CRecordSet& added, const CRecordSet& changed, CChangeReader reader);
    // The records collected so far, added ones first; the lists are empty afterwards.
    std::vector<CFollowUpItem> Take();

private:
    std::vector<CFollowUpItem> m_added;
    std::vector<CFollowUpItem> m_changed;
};

// An amount field of record r in a value set (the current values, or the second set: the values before
// the change); empty for a field without a value.
CCurrencyAmount ReadFollowUpAmount(CRegister& reg, int r, int fieldId, int valueSet);
// Whether two amounts differ: both empty, or both present with the same amount, are equal; a present
// amount of zero differs from an empty one.
BOOL FollowUpAmountsDiffer(const CCurrencyAmount& before, const CCurrencyAmount& after);
// Whether the amount field of changed record r differs from what it was before the change.
BOOL FollowUpAmountChanged(CRegister& reg, int r, int fieldId);
