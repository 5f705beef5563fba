#pragma once
// Values that the application shell fixes once at start-up and that the layers below it only
// read. Until the shell sets them they hold what a present-day Linux machine gives.

#include "platform/base/Types.h"

// The machine's speed class, 0 (slowest) to 4.
int MachineSpeedLevel();
void SetMachineSpeedLevel(int level);

// The display's bits per pixel times its colour planes, at most 24.
extern int DisplayColourDepth;

// The "AmericanEnglish" preference: American spellings in the names the program builds.
extern BOOL AmericanEnglish;
