#pragma once
// The folder a file chooser starts in when its caller names none: the folder of the file last chosen
// in a chooser, or of the database last opened or saved, whichever came later in this run. Without
// it a chooser would start in the program's working folder, which holds nothing of the breeder's.

#include "platform/base/String.h"

// Empty before any file was chosen or database opened.
CString GetFileChooserFolder();
// Remembers the folder holding the file `path` (a full path); a name without a folder changes nothing.
void RememberFileChooserFolder(LPCTSTR path);
