#pragma once
// The selection conditions of an index or the criteria of a search: conditions of mixed kinds in the
// order they were given, owned by the list.

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldType.h"

class CArchive;

class CFieldConditionList : public CObjectOwnerArray
{
public:
    CFieldCondition* GetCondition(INT_PTR n) const { return static_cast<CFieldCondition*>(GetAt(n)); }
    // The position of the first condition on the field, or -1.
    int IndexOfField(int fieldId) const;

    // Stored form ("field match data array"): marker 0x8C, version 0, a 16-bit count and that many
    // condition entries, none of them empty. Reading replaces the list's conditions; a list that fails
    // while reading keeps what it read so far, for its owner discards it with the document.
    void Serialize(CArchive& ar);
};
