#pragma once
// The standard indexes of the animal register: the lists the 'View' list offers, the search results,
// the father and mother pickers ("d-" names), the uniqueness index and the hidden look-ups the
// related-record commands find by name ("s-" names).

#include "store/indexes/CustomColumn.h"

class CIndexItemList;

// Appends an ascending key on the animal's own Name.
void AddNameSortKey(CIndexItemList& keys);
// Appends an ascending key on the Name of the animal that link field `linkFieldId` points to (the
// father and mother links).
void AddLinkNameSortKey(CIndexItemList& keys, int linkFieldId);

// The columns of the first index, "By name": every field a user may want to see in the list.
void BuildAnimalListColumns(CColumnList& columns);
