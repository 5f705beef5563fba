#pragma once
// The picture of each of the program's record types, by register number. The record-type bar draws it
// from the shared strip of small pictures (bitmap 1351) by its image value; menus show the picture of
// the record type's Go To command, which has the same shape.

#include "platform/base/Types.h"

// The Go To menu's command of the record type; 0 for a register number the program does not have.
UINT GoToRegisterCommand(int registerNumber);
// The record type's image value (its picture's index in the strip times 256); -1 for none.
int RegisterImageValue(int registerNumber);
