#pragma once
// What the layout lists of a register share: the record type's ready-made layouts of one kind and
// their coming into a list that lacks them.

#include "store/schema/BuiltInItems.h"

class CNamedItemType;
class CObject;
class CRecordSchema;

// The catalogue of the owning register's record type; null for an owner that is no register.
const CNamedCatalogue* StockLayoutsOf(const CObject* pOwner, CNamedCatalogue CRecordSchema::*catalogue);
// Each ready-made layout whose exact name the list lacks, with its text as registered and the item id;
// a name the list has keeps the user's text.
void AddMissingStockLayouts(CNamedItemType& list, const CNamedCatalogue& stock, int itemId);
