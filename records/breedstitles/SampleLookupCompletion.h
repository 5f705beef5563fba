#pragma once
// A sample record's breed and title completed from the loaded breeds and titles databases.

#include "platform/base/String.h"

class CRecord;

// After a sample text went into field 64 (full breed) or 82 (full title): the breed's other fields, or
// the title's short form and highlight style, copied into the record when the loaded database has
// that breed or title. Other fields, and texts neither database knows, are left alone.
void CompleteSampleFromLookup(CRecord& record, int fieldId, const CString& text);
