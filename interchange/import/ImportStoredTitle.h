#pragma once
// An animal's title is one value held in three fields: the full title, the short title and the style
// they are shown in. Preferring the existing data, an import fills only the empty fields of a record;
// a record holding another title keeps it whole, so that none ends with the full title of one and the
// short title or style of another, and a record that held no title takes the file's, with its style
// where the record's style is none: a style the breeder chose stays.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFieldType;
class CRecord;

// Whether the record holds a full or a short title.
BOOL HoldsTitle(const CRecord& record);
// Preferring the existing data, whether the file's value of the field stays out of the record, given
// the file's full and short titles (null or empty where the file gives none): where the field holds a
// value (`storedEmpty` FALSE), but for a style that is none (empty, or the word a new record's style
// starts with) in a record that held no title before the import record's values were written
// (`heldTitle`), which comes with the file's title; and in an empty title field of a record holding a
// title other than the file's, compared ignoring case.
BOOL KeepsStoredValue(const CRecord& record, int fieldId, BOOL storedEmpty, BOOL heldTitle,
                      const CFieldType* fullTitle, const CFieldType* shortTitle);
// The title the record holds, as the summary names what it kept: its full title, else its short one.
CString StoredTitleText(const CRecord& record);
