#pragma once
// The texts the program's menus show for the mating and trial-mating commands, registered once at
// start-up.

#include "platform/base/Types.h"

// Registers the texts of the two types' menu resources; FALSE when either is missing or damaged.
BOOL InstallMatingMenuTexts();
