#pragma once
// Names of files and folders from outside the program. The desktop, the command line, the environment
// and folder listings spell names in UTF-8; the program keeps every text, names included, in
// Windows-1252. A name holding a letter the code page lacks is refused where it comes in, with one
// message, and never turned into another name: "Łódź.vdb" read as "?ód?.vdb" would open, save over or
// remove a different file.

#include "platform/base/String.h"

#include <string_view>

// The refusal's text, naming the name as it came with each letter that cannot be kept as '?'.
CString GetUnspellableNameText(const CString& shown);
// The refusal as a warning in the program's message box.
void ShowUnspellableName(const CString& shown);

// A path from outside (UTF-8 bytes) as the program spells it (CString::TryFromUtf8), with the refusal
// shown when it holds a letter Windows-1252 lacks or bytes that are not UTF-8.
bool PathFromUtf8OrWarn(std::string_view utf8, CString* path);

// The environment variable's value as a path: TRUE when it is set, not empty and spelled. A value the
// program cannot spell gives FALSE like an unset one, with *unspellable (when given) set to it with '?'
// for such letters, so that each place chooses what to do in place of another folder.
bool GetEnvironmentPath(const char* variable, CString* path, CString* unspellable = nullptr);

// The process's current folder, where a relative name given on the command line or typed in a path
// box names its file: TRUE when the system can tell it (a folder removed since cannot) and the program
// can spell it. One it cannot spell gives FALSE, with *unspellable (when given) set to it with '?' for
// such letters.
bool GetCurrentFolderPath(CString* folder, CString* unspellable = nullptr);
