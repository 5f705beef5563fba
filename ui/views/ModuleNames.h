#pragma once
// Names the loaded modules of the program for the crash report.

#include "platform/base/Types.h"

// Differs from Windows: the names come from the objects the dynamic loader has mapped into this
// process, so only the calling process can be asked and there is no process argument. A module is
// the lowest address its object is mapped at (what dladdr reports as the object's base); a null
// module is the program itself.
// Copies the base name of the module's file (without folders) into the buffer, cut to size - 1 bytes
// and ended with a zero, and answers the number of bytes copied. 0, with errno set, when the module
// is not loaded (ENOENT), the buffer is missing or empty (EINVAL) or the loader gives no file name.
DWORD GetModuleBaseNameSafe(HMODULE hModule, LPSTR lpBaseName, DWORD nSize);
