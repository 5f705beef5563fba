#pragma once
// Whether a drive letter names a drive the folder functions may offer.

#include "platform/base/Types.h"

// Drive letters do not exist on this system: a path such as "C:/data" is plain text, so no letter
// names a usable drive and the answer is always FALSE.
BOOL IsUsableDrive(char letter);
