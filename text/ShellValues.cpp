#include "text/ShellValues.h"

namespace {

// Any machine with more than 512 MB of memory and no slow-machine flag is of the fastest class.
int g_nMachineSpeedLevel = 4;

} // namespace

int DisplayColourDepth = 24;
BOOL AmericanEnglish = FALSE;

int MachineSpeedLevel()
{
    return g_nMachineSpeedLevel;
}

void SetMachineSpeedLevel(int level)
{
    g_nMachineSpeedLevel = level;
}
