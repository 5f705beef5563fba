#pragma once
// The texts the program's menus show for the contact commands, registered once at start-up.

#include "platform/base/Types.h"

// Registers the texts of the contact menu resource; FALSE when the resource is missing or damaged.
BOOL InstallContactMenuTexts();
