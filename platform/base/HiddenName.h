#pragma once
// The names of the hidden files that belong to a file beside it (its lock file, the new file of a
// save, a rotation of its versions): "." and the file's name and a suffix of the hidden file's own.
// A name too long to take the suffix within a file name's 255 bytes is cut short and followed by a
// hash of the whole name, so that every name, however long, has hidden files that are its own and
// that can be told apart from another file's.

#include "platform/base/String.h"

// The hidden name for the file of the given name (no folder) with the given suffix.
CString GetHiddenNameOf(const CString& fileName, const CString& suffix);
// Whether name is the hidden name of the file of the given name with a suffix of the given length.
// The suffix, when it is: what it is is the caller's to check.
BOOL IsHiddenNameOf(const CString& fileName, const CString& name, int suffixLength);
