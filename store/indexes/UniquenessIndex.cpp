// The uniqueness index of a record type: records with equal values in the unique-key fields lie next to
// each other in it, which the unique-field check and the find-or-add operations search.

#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <memory>

CRecordIndex* CreateUniquenessIndex(CRegister& reg, const CColumnList& leadingColumns, BOOL build)
{
    const CIdArray& fields = reg.GetSchema()->m_uniqueKeyFields;
    CIndexItemList keys;
    CColumnList columns;
    columns.CloneFrom(leadingColumns);
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) {
        const int fieldId = int(fields[i]);
        const CFieldType* value = reg.GetPrototype()->GetTypedFieldValue(fieldId, CFieldType::kCurrentValues);
        if (CFieldItem* key = value ? value->CreateItem(fieldId) : nullptr) keys.m_items.Add(key);
        columns.Add(new CCustomColumn(fieldId));
    }
    // Without conditions the mark decides: set, every record is selected.
    auto* index = new CRecordIndex("d-uniq", "", &reg, keys, CIndexConditionList(TRUE), CRecordIndex::kPicker,
                                   &columns, FALSE, -1);
    reg.AddIndex(index);
    if (build) index->RebuildFrom(nullptr, nullptr);
    reg.m_bModified = TRUE;
    return index;
}
