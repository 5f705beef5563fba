#pragma once
// The texts the program's menus show for the appointment/task commands, registered once at start-up.

#include "platform/base/Types.h"

// Registers the texts of the appointment menu resource; FALSE when the resource is missing or damaged.
BOOL InstallDiaryMenuTexts();
