#pragma once
// Values that the application shell fixes once at start-up and that the layers below it only
// read. Until the shell sets them they hold what a present-day Linux machine gives.

#include "platform/base/Types.h"

// The machine's speed class, 0 (slowest) to 4. Until the shell sets it, it comes from the physical
// memory Linux reports; Linux has no slow-machine flag.
int MachineSpeedLevel();
// The class of a machine with `megabytes` of memory (0: unknown, taken as 4,096) and without the
// slow-machine flag: 2, raised to 3 above 256 MB and to 4 above 512 MB, lowered to 1 at 64 MB or
// less and to 0 at 32 MB or less.
int SpeedLevelForMemory(ULONGLONG megabytes);
void SetMachineSpeedLevel(int level);

// The display's bits per pixel times its colour planes, at most 24.
extern int DisplayColourDepth;

// The "AmericanEnglish" preference: American spellings in the names the program builds.
extern BOOL AmericanEnglish;
