#pragma once
// Sorting records by several sort items at once, as an index rebuild does: each item's keys are loaded
// into its key buffer first, then record positions are put in the items' order, the first item deciding
// first and each further item only among positions the earlier ones hold equal.

#include "store/schema/FieldType.h"

#include <span>

// One item of a sort and the buffer its keys were loaded into.
struct CKeySortColumn
{
    const CFieldItem* m_pItem;
    const CSortKeyBuffer* m_pKeys;
};

// Puts `positions` (each below every buffer's count) in the order of the columns' CompareKeys.
// Positions whose keys are equal in every column come in increasing order.
void SortByKeys(std::span<const CKeySortColumn> columns, std::span<int> positions);
