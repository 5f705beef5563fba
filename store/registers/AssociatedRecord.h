#pragma once
// Adding a record associated with a record: a new record of another (or the same) record type whose
// link field already points to it, entered through the new record's entry window.

#include "platform/base/Types.h"

class CRecord;

// Adds, through the Add Record road of the register at `typeIndex` of the record's register table, a
// record whose link field `linkFieldId` points to `record`; `mode`, `presetFlags` and `pContext` (the
// entry window's parent; null leaves the road's own) go to the road. The update lock the road hands back
// is released at once. Nothing happens for a record that is not stored, a type that is missing or a
// field that is no link of that type. A second link, `otherFieldId` to record `otherRecord`, is preset
// as well when both are given and it is a link of that type.
void AddAssociatedRecord(CRecord& record, int typeIndex, int linkFieldId, int mode, DWORD presetFlags,
                         void* pContext, int otherFieldId = 0, int otherRecord = -1);
// Whether the register at `typeIndex` of the record's register table exists and has `linkFieldId` as a
// link field, so that AddAssociatedRecord can add to it.
BOOL CanAddAssociatedRecord(const CRecord& record, int typeIndex, int linkFieldId);
