#pragma once
// A low folder that reaches up: the include the check in TopFolderPairs.cmake must name.
#include "high/High.h"
