#pragma once
// Where pictures given by a relative name are looked for.

#include "platform/base/String.h"

// The picture search folder list: the "DefaultPictureFolder" preference followed by ";" when it is set,
// then the program's folder (the term "InstDir").
CString GetPictureSearchFolders();
