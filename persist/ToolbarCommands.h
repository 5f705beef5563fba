#pragma once
// The command ids of a toolbar resource, in the order of its button images.

#include "platform/base/Array.h"
#include "platform/base/Types.h"

#include <cstddef>

// Fills `ids` from the toolbar resource `name` of the application's resources, or of hModule when
// given (without the separators' zeros when asked). FALSE, with `ids` empty, when the resource is
// missing, is not of version 1, or claims more buttons than it holds.
BOOL LoadToolbarCommands(CUIntArray& ids, LPCTSTR name, BOOL bSkipSeparators, HINSTANCE hModule = nullptr);
// The same from the bytes of a toolbar resource.
BOOL ReadToolbarCommands(CUIntArray& ids, const BYTE* bytes, size_t size, BOOL bSkipSeparators);
