#pragma once
// The picture files of one folder, for the thumbnail viewer and the pictures of form items' frames.

#include "platform/base/Array.h"
#include "platform/base/String.h"

// Empties `names`, then appends the names (without folder) of the folder's picture files, grouped by
// extension in the order of the "picture" file-type group's members and their extension lists, each
// group in the order the folder listing gives. Folders and hidden files (a leading dot) are left out;
// a folder that cannot be read gives no names.
void ListPictureFiles(LPCTSTR folder, CStringArray& names);
