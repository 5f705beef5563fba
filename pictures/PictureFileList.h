#pragma once
// The picture files of one folder, as the picture chooser shows them.

#include "platform/base/Array.h"
#include "platform/base/String.h"

// The names (without folder) of the folder's picture files, grouped by kind in the order of the file
// dialogs' picture types (BMP, JPEG, enhanced and Windows metafiles, the program's graphics files,
// PDF), each kind's extensions in turn and, within one, in the order the file system gives them.
// Extensions match without regard to case; hidden files (names beginning with a dot) are left out.
// A folder that cannot be read gives no names.
void ListPictureFiles(const CString& folder, CStringArray& names);
