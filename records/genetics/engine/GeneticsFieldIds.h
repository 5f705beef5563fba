#pragma once
// The animal record fields that usefor and implies lines name, by the names breeders write.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// The field id of a name (trimmed, any case); 0 for a name that is no such field.
UINT GetGeneticsFieldId(const CString& name);
