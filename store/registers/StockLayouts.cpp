/*
 * Finds a register's ready-made layouts in its schema and fills the gaps of a list from them.
 */
#include "store/registers/StockLayouts.h"

#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

const CNamedCatalogue* StockLayoutsOf(const CObject* pOwner, CNamedCatalogue CRecordSchema::*catalogue)
{
    const auto* pRegister = dynamic_cast<const CRegister*>(pOwner);
    const CRecordSchema* pSchema = pRegister ? pRegister->GetSchema() : nullptr;
    // The result points into the schema, so it must not outlive it.
    return pSchema ? &(pSchema->*catalogue) : nullptr;
}

void AddMissingStockLayouts(CNamedItemType& list, const CNamedCatalogue& stock, int itemId)
{
    // The walk is over the catalogue, so adding to the list does not disturb the position.
    for (POSITION pos = stock.m_items.GetStartPosition(); pos;) {
        CString name, text;
        stock.m_items.GetNextAssoc(pos, name, text);
        CString existing;
        if (!list.m_items.Lookup(name, existing)) list.SetItem(name, text, itemId);
    }
}
