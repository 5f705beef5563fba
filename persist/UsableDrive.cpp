/*
 * Turns down each letter alike, without looking at the argument or the disk.
 */
#include "persist/UsableDrive.h"

BOOL IsUsableDrive(char letter)
{
    return FALSE;
}
