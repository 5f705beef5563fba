#pragma once
// The text styles every database has: the general styles of forms, reports and certificates, and the
// label, name and details styles of each size of pedigree and circular pedigree.

#include "platform/base/Array.h"
#include "text/NamedStringMap.h"

inline constexpr int kDefaultTextStyleCount = 197;

// The default styles as one text of "name,description" entries separated by ";".
const CString& GetDefaultTextStyleList();
// The default names in list order.
void GetDefaultTextStyleNames(CStringArray& names);
// Adds every default style whose name the database lacks; a style it has keeps its own description.
void AddMissingDefaultTextStyles(CNamedStringMap& styles);
