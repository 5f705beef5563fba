#pragma once
// The program's map from a name to a text: the term table, database term sets, the field-definition
// texts of record schemas and the stored collections of named configuration items.

#include "platform/base/Map.h"
#include "platform/base/String.h"

// A type of its own so that name-to-text maps are recognisable as such; it adds no data. Names are
// compared byte for byte. The order of iteration shows in stored files (count, then name and text pairs).
class CNamedStringMap : public CMapEx<CString, LPCTSTR, CString, LPCTSTR>
{
public:
    CNamedStringMap() = default;
    CNamedStringMap(const CNamedStringMap& other) = default;
    CNamedStringMap& operator=(const CNamedStringMap& other) = default;
    ~CNamedStringMap() override;
};
