#pragma once
// The standard indexes of the contact register: the lists the 'View' list offers, the search results,
// the pickers of contact links ("d-" names) and the look-ups other parts find by name ("s-" names).

#include "store/indexes/CustomColumn.h"

class CRegister;

// Adds every standard index the register lacks (names compared without regard to case), in their
// order, each built at once; an index already there keeps its definition. The captions of "d-uniq",
// "subset" and the five role pickers are set again on every run, in the terms of the moment.
void CreateContactIndexes(CRegister& contacts);

// The columns of the first index, "By name": every visible field a user may want to see.
void BuildContactListColumns(CColumnList& columns);
