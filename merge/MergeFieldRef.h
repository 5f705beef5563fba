#pragma once
// The merge-field reference: the two field ids a merge field takes its value through, kept as one
// number in saved forms (so its bit layout is part of the stored format). Bits 0-9 hold the link field
// id (0 when the value is the record's own), bits 10-19 the value field id; bits 20-31 are 0 in a
// reference made from ids in range and are ignored when one is split.

#include "platform/base/Types.h"

// The reference of the pair; the caller keeps both ids within 0 to 1023 (nothing is masked).
DWORD PackMergeFieldRef(int valueField, int linkField);
// The two ids of the reference; a destination that is null is left out.
void UnpackMergeFieldRef(DWORD reference, int* valueField, int* linkField);
