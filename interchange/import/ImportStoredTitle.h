#pragma once
// An animal's title is one value held in three fields: the full title, the short title and the style
// they are shown in. Preferring the existing data, an import fills only the empty fields of a record;
// a record holding another title keeps it whole, so that none ends with the full title of one and the
// short title or style of another.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFieldType;
class CRecord;

// Whether the field is one of an animal's title fields.
BOOL IsTitleField(int fieldId);
// Preferring the existing data, whether the record keeps its title whole against the file's full and
// short titles (null or empty where the file gives none): TRUE when a title field it fills is one the
// file leaves empty or gives otherwise (ignoring case).
BOOL KeepsStoredTitle(const CRecord& record, const CFieldType* fullTitle, const CFieldType* shortTitle);
// The title the record holds, as the summary names what it kept: its full title, else its short one.
CString StoredTitleText(const CRecord& record);
